#pragma once
#include <string>

#include "engine/scene/Reflection.h"

namespace game {

/// Starts the event analytics SDK and sends its named events.
class AnalyticsBootstrap : public engine::Behaviour {
public:
    static inline bool isAnalyticsInitialized = false;

    void Start() override;

    /// One named event with one text parameter; dropped silently until the SDK is usable.
    static void AnalyticsEvent(const std::string& name, const std::string& parameterName,
                               const std::string& parameterValue);

    static void Reflect(engine::Reflection<AnalyticsBootstrap>& r);
};

}  // namespace game
