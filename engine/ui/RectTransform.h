#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"

namespace engine {

/// Layout of a UI element inside its parent's rect, in reference pixels, with the usual
/// game-engine meaning: the anchors are fractions of the parent rect (equal anchors pin a point,
/// spread anchors stretch with the parent), `sizeDelta` is what the rect adds to the anchor
/// span, `pivot` is the rect's own origin (0,0 bottom-left, 1,1 top-right) and
/// `anchoredPosition` the pivot's offset from the anchor point.
///
/// Model: the Transform stays the element's pose. Each layout pass (on waking, on enabling and
/// every frame for active canvases) writes the Transform's local position from the layout
/// values. If game code moved the Transform since the last pass (`SetPosition` in screen
/// pixels, a re-parent that kept the world position), that move wins and `anchoredPosition` is
/// read back from it instead. On an element's first pass its layout values win. Rotation and
/// scale are the Transform's own; they turn and scale the element around its pivot.
class RectTransform : public Behaviour {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    /// A rect in the element's local space (reference pixels, relative to the pivot).
    struct Rect {
        glm::vec2 min{0.0f};
        glm::vec2 size{0.0f};
        glm::vec2 max() const { return min + size; }
        bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    };

    /// The rect given the parent's local rect. `rect()` asks the parents for theirs.
    Rect RectIn(const Rect& parent) const;
    Rect rect() const;
    /// Writes the Transform from the layout values (or reads them back from a moved Transform).
    void ApplyLayout(const Rect& parent);
    void ApplyLayout();

    /// Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// True when the screen point falls inside the rect as it is turned and scaled on screen.
    bool ContainsScreenPoint(glm::vec2 point) const;
    /// The same for a rect `r` in the local space of `t`.
    static bool ContainsScreenPoint(const Transform& t, const Rect& r, glm::vec2 point);

    /// The local rect of whatever `t` is as a UI parent: a canvas, an element or a plain object.
    static Rect RectOf(const Transform& t);

    void OnEnable() override;

    static void Reflect(Reflection<RectTransform>& r);

private:
    bool laidOut_ = false;
    glm::vec3 writtenLocal_{0.0f};
    glm::vec2 writtenAnchored_{0.0f};
};

}  // namespace engine
