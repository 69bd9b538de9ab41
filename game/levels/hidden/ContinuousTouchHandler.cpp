/*
 * Shows two kinds of touch feedback: a full flash of `img`, and red crosses that cost time.
 * `FadeInOutCall` starts the flash, which allows touches again and switches this object off when
 * it ends. `EnableRedCross` shows a cross at a given position, reusing hidden ones from
 * `redCrossList`, and takes 5 seconds off the level's timer. Both set `time_`, which the flash
 * uses as its alpha while fading out.
 */
#include "game/levels/hidden/ContinuousTouchHandler.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Timer.h"
#include "game/levels/hidden/TouchHandler.h"

namespace game {
namespace {

std::string ColorText(const glm::vec4& c) {
    char text[64];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return text;
}

}  // namespace

engine::Routine ContinuousTouchHandler::FadeInOut() {
    if (!img) {
        co_await engine::EndOfFrame{};  // without its image the flash only lifts the block, once set
    } else {
        engine::Log("FadeInOutFadeInOutFadeInOut----eneter" + ColorText(img->color));
        time_ = 1.0f;
        glm::vec4 color = img->color;
        while (img->color.a < 1.0f) {
            co_await engine::EndOfFrame{};
            // The image gains 3 alpha per second, about a third of a second from clear, and below
            // loses a third per second, about 3 s from full.
            color.a += 3.0f * engine::Time::deltaTime;
            img->color = color;
        }
        while (img->color.a > 0.0f) {
            co_await engine::EndOfFrame{};
            time_ -= engine::Time::deltaTime / 3.0f;
            color.a = time_;
            img->color = color;
        }
    }
    if (GameHandler::instance && GameHandler::instance->touchHandler)
        GameHandler::instance->touchHandler->canTouch = true;
    gameObject().SetActive(false);
}

void ContinuousTouchHandler::FadeInOutCall() { StartRoutine(FadeInOut()); }

void ContinuousTouchHandler::EnableRedCross(glm::vec3 pos) {
    time_ = 1.0f;
    engine::CanvasGroup* cross = nullptr;
    // An inactive cross is free for reuse, and a new one is made only when none is: with two still
    // showing, a third call adds a third.
    for (engine::CanvasGroup* made : redCrossList)
        if (made && !made->gameObject().activeSelf()) {
            cross = made;
            break;
        }
    if (!cross && crossPrefab) {
        engine::SceneObject* copy = engine::Instantiate(crossPrefab->gameObject(), &transform());
        cross = copy->GetComponent<engine::CanvasGroup>();
        redCrossList.push_back(cross);
    }
    if (cross) {
        // Placed once active: a new element's first layout would put it back where it was made.
        cross->gameObject().SetActive(true);
        cross->transform().SetPosition(pos);
        // A reused cross may still carry the alpha it was left with.
        cross->alpha = 1.0f;
    }
    // The time is taken off even when no cross could be shown.
    if (GameHandler::instance && GameHandler::instance->level_Handler && GameHandler::instance->level_Handler->timer)
        GameHandler::instance->level_Handler->timer->DeductTime(5.0f);
}

void ContinuousTouchHandler::DisableObj(engine::SceneObject* obj) {
    if (obj) obj->SetActive(false);
}

void ContinuousTouchHandler::Reflect(engine::Reflection<ContinuousTouchHandler>& r) {
    r.Field("img", &ContinuousTouchHandler::img)
        .Field("crossPrefab", &ContinuousTouchHandler::crossPrefab)
        .Operation("FadeInOutCall", &ContinuousTouchHandler::FadeInOutCall)
        .Operation("DisableObj", &ContinuousTouchHandler::DisableOwnObject);
}

}  // namespace game

using game::ContinuousTouchHandler;
ENGINE_REFLECT(ContinuousTouchHandler);
