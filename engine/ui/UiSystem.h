#pragma once
#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class SceneObject;
class World;
struct FrameData;

/// Runs the screen-space UI: lays out the active canvases, hands presses to their elements and
/// draws them on top of the scene through the renderer's overlay hook (without a renderer,
/// headless, it still lays out and takes presses).
///
/// A press (touch 0 beginning, or the left mouse button going down when there is no touch) goes
/// to the topmost element under the point (the last drawn) that is a raycast target, lies under
/// no canvas group that lets presses through (blocksRaycasts false) or is faded out (group alpha
/// 0). The press is then the UI's: game input should leave it alone (`pressTakenByUi`). The
/// nearest Button at or above that element is pressed if it is interactable and clicks when the
/// press is released over it again.
class UiSystem final : public Subsystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    void BeginFrame() override;
    void Render() override;

    /// The element a press at `point` (screen pixels) would go to, or null.
    Graphic* Raycast(glm::vec2 point);
    bool IsPointerOverUi(glm::vec2 point) { return Raycast(point) != nullptr; }
    /// True from the frame a press began on a UI element through the frame it ended.
    bool pressTakenByUi() const { return pressTaken_; }

    /// Lays out every active canvas.
    void Layout();
    /// Lays out every active canvas and appends what it draws to `frame`, canvas by canvas.
    void BuildGeometry(FrameData& frame);

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    struct Element {
        Graphic* graphic;
        RectTransform::Rect rect;
        float alpha;          // product of the canvas groups above
        bool blocksRaycasts;  // every group above blocks
        float scaleFactor;
    };
    struct GroupState {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };
    struct Press {
        bool active = false;
        bool byTouch = false;
        int fingerId = 0;
        glm::vec2 position{0.0f};
        Ref<Button> button;
    };
    enum class PointerEvent { None, Down, Held, Up, Cancel };

    /// Lays out the active canvases and, with `listElements`, lists what they draw, bottom to
    /// top, into elements_.
    void Collect(bool listElements = true);
    void Walk(SceneObject& object, const RectTransform::Rect& parentRect, GroupState state, float scaleFactor,
              bool isRoot, bool listElements);
    PointerEvent ReadPointer(glm::vec2& position) const;
    void HandlePointer();
    static Button* ButtonFor(Graphic* hit);

    std::vector<Canvas*> canvases_;  // enabled, in the order they were enabled
    std::vector<Element> elements_;
    FontCache fonts_;
    Press press_;
    bool pressTaken_ = false;
    bool pressEnded_ = false;
    uint64_t laidOutFrame_ = UINT64_MAX;
};

}  // namespace engine
