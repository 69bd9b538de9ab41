/*
 * Queues completions and runs them in the order they were posted when the subsystem begins a
 * frame. A reset registered with the World empties the queue.
 */
#include "engine/sdk/SdkCallbacks.h"

#include <utility>
#include <vector>

#include "engine/scene/Subsystem.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& Posted() {
    static std::vector<std::function<void()>> posted;
    return posted;
}

const bool sdk_callbacks_reset [[maybe_unused]] = (World::AddStaticReset([] { Posted().clear(); }), true);

class SdkCallbackSystem final : public Subsystem {
public:
    explicit SdkCallbackSystem(World&) {}
    void BeginFrame() override { SdkCallbacks::RunPosted(); }
};

}  // namespace

void SdkCallbacks::Post(std::function<void()> call) { Posted().push_back(std::move(call)); }

void SdkCallbacks::RunPosted() {
    // The queue is swapped out first, so a call that posts another does not disturb this loop.
    for (auto& call : std::exchange(Posted(), {})) call();
}

ENGINE_SUBSYSTEM(SdkCallbackSystem, 6);

}  // namespace engine
