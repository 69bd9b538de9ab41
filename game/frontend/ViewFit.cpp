/*
 * Derives the camera's orthographic size from the canvas height at every LateUpdate.
 */
#include "game/frontend/ViewFit.h"

#include "engine/render/Camera.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace game {

void ViewFit::LateUpdate() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera || !canvas) return;
    // Worked out from the field, not from the camera's last size, so it does not build up: at
    // twice the reference height, 5 becomes 10.
    camera->orthographicSize = orthographicSize * canvas->size().y / engine::Canvas::kReferenceResolution.y;
}

void ViewFit::Reflect(engine::Reflection<ViewFit>& r) {
    r.Field("canvas", &ViewFit::canvas).Field("orthographicSize", &ViewFit::orthographicSize);
}

}  // namespace game

using game::ViewFit;
ENGINE_REFLECT(ViewFit);
