/*
 * Starts the social SDK from Awake, activates the app from the SDK's callback and forwards app
 * events to it.
 */
#include "game/analytics/SocialAnalytics.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/sdk/SocialSdk.h"

namespace game {

void SocialAnalytics::Awake() {
    engine::World::Current().DontDestroyOnLoad(&gameObject());
    engine::SocialSdk::Init(&SocialAnalytics::SocialInitCallback);
}

void SocialAnalytics::SocialInitCallback() {
    // The callback alone is not taken as success: the app is activated only if the SDK says it is
    // initialised.
    if (engine::SocialSdk::IsInitialized()) engine::SocialSdk::ActivateApp();
}

void SocialAnalytics::LogAppEvent(const std::string& name, const engine::EventLog::Params& parameters) {
    engine::SocialSdk::LogAppEvent(name, std::nullopt, parameters);
}

void SocialAnalytics::Reflect(engine::Reflection<SocialAnalytics>&) {}

}  // namespace game

using game::SocialAnalytics;
ENGINE_REFLECT(SocialAnalytics);
