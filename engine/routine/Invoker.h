#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Behaviour;

/// By-name calls after a delay or at a repeat interval, run after Update each frame.
class Invoker {
public:
    void Schedule(Behaviour& target, std::string_view operation, double at, float repeatRate);
    void Cancel(const Behaviour& target);
    void Cancel(const Behaviour& target, std::string_view operation);
    bool IsScheduled(const Behaviour& target, std::string_view operation) const;
    /// Calls everything due at `time`; calls scheduled meanwhile wait for a later frame.
    void RunDue(double time);

private:
    struct Call {
        Ref<Behaviour> target;
        std::string operation;
        double at = 0.0;
        float repeatRate = 0.0f;  // 0: once
        bool cancelled = false;
    };
    std::vector<Call> calls_;
};

}  // namespace engine
