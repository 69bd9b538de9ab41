/*
 * Raises a marker above its start point and holds it there, with the work split between `Update`
 * and the `LineDraw` routine. `startAnim` is the request between them: `OnEnable` and
 * `ObjectFoundStartAnim` set it, and the next `Update` starts a new routine and clears it.
 * `Update` also works out `newheight_` from the camera's zoom, which the routine reads again at
 * each step of its rise and hold, so the marker follows a zoom without restarting.
 */
#include "game/levels/bomb/LinePointOnObject.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameHandler.h"

namespace game {
namespace {

bool InBombLevel() { return GameHandler::instance && GameHandler::instance->levelType == LevelType::BombLevel; }

}  // namespace

void LinePointOnObject::OnEnable() {
    startAnim = true;
    // Hidden until `LineDraw` has set both ends, so that a line from an earlier rise doesn't show.
    if (linePoint) linePoint->SetEnabled(false);
}

void LinePointOnObject::Start() {
    cam = engine::Camera::main();
    if (startPoint) transform().SetPosition(startPoint->transform().position());
    newheight_ = height_;
    // Despite its name this keeps the pointer's starting scale. `Update` multiplies from it, so
    // the zoom factor doesn't build up frame after frame.
    if (pointLocation) pointLocationPos = pointLocation->transform().localScale();
}

void LinePointOnObject::Update() {
    if (startAnim) {
        StopAllRoutines();  // a restarted rise replaces the one that holds the marker
        StartRoutine(LineDraw());
        startAnim = false;
    }
    if (!cam) return;
    const glm::vec3 camera = cam->transform().position();
    // An orthographic size of 5 gives zoom 2.5; with `height_` 2 the rise is 5 units and the
    // pointer is drawn at 2.5 times its starting scale.
    const float zoom = cam->orthographicSize * 0.5f;
    if (lookatpos) {
        // The target takes the camera's x and z but stays 0.5 above the marker, so the pointer
        // turns towards the camera without tilting up to its height.
        lookatpos->transform().SetPosition({camera.x, transform().position().y + 0.5f, camera.z});
        if (pointLocation) pointLocation->transform().LookAt(lookatpos->transform().position());
    }
    newheight_ = zoom * height_;
    if (pointLocation) pointLocation->transform().SetLocalScale(pointLocationPos * zoom);
}

void LinePointOnObject::HoldAt(float y) {
    glm::vec3 at = transform().position();
    at.y = y;
    transform().SetPosition(at);
    if (linePoint) linePoint->SetPosition(1, at);
}

engine::Routine LinePointOnObject::LineDraw() {
    co_await engine::NextFixedStep{};
    // The base height is read once per rise; a start point that moves up or down later is not
    // followed.
    const float s = startPoint ? startPoint->transform().position().y : transform().position().y;
    if (linePoint) {
        linePoint->SetPositionCount(2);
        linePoint->SetPosition(0, startPoint ? startPoint->transform().position() : transform().position());
        linePoint->SetEnabled(true);
    }
    for (float p = 0.0f; p < 1.0f;) {
        // The last step may pass 1, hence the clamp: steps of 0.3 give 0.3, 0.6, 0.9 and 1.2, and
        // the last is held at full height.
        p += engine::Time::deltaTime * speedanim;
        HoldAt(s + glm::mix(0.0f, newheight_, std::clamp(p, 0.0f, 1.0f)));
        co_await engine::EndOfFrame{};
    }
    co_await engine::NextFrame{};
    if (pointLocation) pointLocation->SetActive(true);
    if (InBombLevel()) {
        while (fillImage && fillImage->fillAmount < 1.0f) {
            // Half the image per second, so an empty one fills in about 2 s.
            fillImage->fillAmount = std::min(1.0f, fillImage->fillAmount + 0.5f * engine::Time::deltaTime);
            co_await engine::NextFrame{};
        }
        if (auto* pointer = pointLocation ? pointLocation->GetComponent<engine::SpriteRenderer>() : nullptr)
            pointer->color = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
    }
    // Runs until `StopAllRoutines` ends it, which `Update` calls before starting the next rise.
    for (;;) {
        HoldAt(s + newheight_);
        co_await engine::NextFrame{};
    }
}

void LinePointOnObject::ObjectFoundStartAnim() {
    startAnim = true;
    transform().SetParent(nullptr, true);
}

void LinePointOnObject::Reflect(engine::Reflection<LinePointOnObject>& r) {
    r.Field("linePoint", &LinePointOnObject::linePoint)
        .Field("startPoint", &LinePointOnObject::startPoint)
        .Field("height_", &LinePointOnObject::height_)
        .Field("speedanim", &LinePointOnObject::speedanim)
        .Field("pointLocation", &LinePointOnObject::pointLocation)
        .Field("lookatpos", &LinePointOnObject::lookatpos)
        .Field("fillImage", &LinePointOnObject::fillImage)
        .Operation("ObjectFoundStartAnim", &LinePointOnObject::ObjectFoundStartAnim);
}

}  // namespace game

using game::LinePointOnObject;
ENGINE_REFLECT(LinePointOnObject);
