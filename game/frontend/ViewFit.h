#pragma once
#include "engine/scene/Reflection.h"

namespace engine {
class Canvas;
}

namespace game {

/// Keeps an orthographic camera's view in step with a canvas that keeps its whole reference rect
/// on screen: where the canvas grows taller than the reference, so does the view, and the 3D
/// scene stays where the buttons around it expect it.
class ViewFit : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    float orthographicSize = 5.0f;  // at the reference height

    void LateUpdate() override;

    static void Reflect(engine::Reflection<ViewFit>& r);
};

}  // namespace game
