/*
 * Start launches one coroutine that walks navRow by index, recolours the lamp there and its twin
 * in navRow2, waits, puts the colour back and steps on. The index wraps at the end of navRow, so
 * the light runs round until flareActive is cleared.
 */
#include "game/levels/hidden/NavigationFlare.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldCodecs.h"

namespace game {
namespace {

void SetColor(engine::MeshRenderer* lamp, const glm::vec4& color) {
    if (lamp && lamp->material()) lamp->material()->color = color;
}

}  // namespace

void NavigationFlare::Start() { StartRoutine(Flare()); }

engine::Routine NavigationFlare::Flare() {
    size_t i = 0;
    // Tested between lamps, so clearing flareActive lets the current pair get its colour back
    // first. Setting it again later does not restart the loop, which has ended by then.
    while (flareActive && !navRow.empty()) {
        if (i >= navRow.size()) i = 0;
        engine::MeshRenderer* lamp = navRow[i];
        engine::MeshRenderer* twin = i < navRow2.size() ? navRow2[i].get() : nullptr;
        const glm::vec4 kept = lamp && lamp->material() ? lamp->material()->color : glm::vec4(1.0f);
        SetColor(lamp, transitionColor);
        SetColor(twin, transitionColor);
        co_await engine::WaitSeconds{transitionDelay};
        SetColor(navRow[i], kept);
        SetColor(i < navRow2.size() ? navRow2[i].get() : nullptr, kept);
        ++i;
    }
}

void NavigationFlare::Reflect(engine::Reflection<NavigationFlare>& r) {
    r.Field("navRow", &NavigationFlare::navRow)
        .Field("navRow2", &NavigationFlare::navRow2)
        .Field("transitionDelay", &NavigationFlare::transitionDelay)
        .Field("flareActive", &NavigationFlare::flareActive)
        .Field("transitionColor", &NavigationFlare::transitionColor);
}

}  // namespace game

using game::NavigationFlare;
ENGINE_REFLECT(NavigationFlare);
