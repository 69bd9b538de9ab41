/*
 * Keeps the social SDK's start-up flag and activation count, and forwards app events to the event
 * log. Init leaves the flag alone until its posted call runs.
 */
#include "engine/sdk/SocialSdk.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/sdk/SdkCallbacks.h"

namespace engine {
namespace {

struct State {
    bool initialized = false;
    int activations = 0;
};

State state;
const bool social_reset [[maybe_unused]] = (World::AddStaticReset([] { state = State{}; }), true);

}  // namespace

void SocialSdk::Init(std::function<void()> done) {
    SdkCallbacks::Post([done = std::move(done)] {
        // Set before done runs, so the callback can already read the outcome through
        // IsInitialized.
        state.initialized = EventLog::Writable();
        done();
    });
}

bool SocialSdk::IsInitialized() { return state.initialized; }

void SocialSdk::ActivateApp() {
    ++state.activations;
    Log("social: app activated");
}

int SocialSdk::activations() { return state.activations; }

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventLog::Params& parameters) {
    EventLog::Params params = parameters;
    // Comes after the caller's parameters, so in the logged JSON object it replaces one of the
    // same name.
    if (valueToSum) params.emplace_back("valueToSum", *valueToSum);
    EventLog::Append("social", name, params);
}

}  // namespace engine
