#pragma once
#include <vector>
#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"
#include "engine/ui/OperationCall.h"

namespace engine {

class Graphic;

/// Runs `onClick` when a press that began on it is released over it. Its state tints the
/// target graphic (the graphic on its own object unless `targetGraphic` names one): the colour
/// multipliers for normal, pressed (held with the pointer over it) and disabled (not
/// interactable, here or through a canvas group above).
class Button : public Behaviour {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<OperationCall> onClick;

    bool IsInteractable() const;
    /// What a completed press does: every onClick entry in order.
    void Click();
    bool pressed() const { return pressed_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    static void Reflect(Reflection<Button>& r);

private:
    friend class UiSystem;
    Graphic* Target() const;

    bool pressed_ = false;
};

}  // namespace engine
