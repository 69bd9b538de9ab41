#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class FontCache;
class Texture;
class UiMeshBuilder;

/// What a graphic needs to put itself on screen this frame.
struct UiDrawContext {
    UiMeshBuilder& mesh;
    FontCache& fonts;
    glm::mat4 toScreen{1.0f};   // the element's local space (reference pixels) to screen pixels
    RectTransform::Rect rect;   // the element's rect in that space
    glm::vec4 color{1.0f};      // colour × button tint × canvas-group alpha
    float scaleFactor = 1.0f;   // of the canvas: screen pixels per reference pixel

    /// A quad over `area` (local space) showing `uv` of `texture`.
    void AddQuad(const Texture* texture, const RectTransform::Rect& area, glm::vec2 uvMin, glm::vec2 uvMax) const;
    /// A triangle in local space; its uvs follow from where each corner sits in `uvSpace`,
    /// which shows `uvMin`..`uvMax` of `texture`.
    void AddTriangle(const Texture* texture, glm::vec2 a, glm::vec2 b, glm::vec2 c, const RectTransform::Rect& uvSpace,
                     glm::vec2 uvMin, glm::vec2 uvMax) const;
};

/// Base of the UI elements that draw (Image, Text) and can catch presses.
class Graphic : public Behaviour {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    /// Multiplier a Button puts on its target graphic for its state; not saved.
    glm::vec4 tint{1.0f};

    virtual void Populate(const UiDrawContext& ctx) = 0;

    /// Every graphic has a RectTransform: one is added if the object has none.
    void Awake() override;

    static void Reflect(Reflection<Graphic>& r);
};

}  // namespace engine
