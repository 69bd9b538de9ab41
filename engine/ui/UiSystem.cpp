/*
 * Lays out canvases, gathers their active elements bottom to top, and uses that one list both to
 * draw and to find what a pointer hits. BeginFrame handles the pointer and may click a button;
 * drawing comes through the renderer's overlay, with Render as the fallback that only lays out.
 * elements_ is rebuilt by every Collect and holds raw pointers, so it is good only right after
 * that call. A press lives in press_ from Down until Up or Cancel.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/FrameData.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

UiSystem::UiSystem(World& world) : fonts_(world.Content()) {
    // Render runs first (order 50), so it is there to take the UI as its top layer.
    if (auto* render = world.Get<RenderSystem>()) render->AddOverlay([this](FrameData& frame) { BuildGeometry(frame); });
}

UiSystem::~UiSystem() = default;

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::Collect(bool listElements) {
    elements_.clear();
    std::vector<Canvas*> order = canvases_;
    // Stable, so canvases with equal sortOrder keep the order they were enabled in, for drawing
    // and for hits alike.
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* canvas : order) {
        canvas->ApplyLayout();
        Walk(canvas->gameObject(), RectTransform::RectOf(canvas->transform()), GroupState{}, canvas->scaleFactor(), true,
             listElements);
    }
}

void UiSystem::Walk(SceneObject& object, const RectTransform::Rect& parentRect, GroupState state, float scaleFactor,
                    bool isRoot, bool listElements) {
    if (!object.activeInHierarchy()) return;
    RectTransform::Rect rect = parentRect;  // the canvas rect for the root
    if (!isRoot) {
        if (auto* rt = object.GetComponent<RectTransform>()) {
            // The position is written before the children are visited, and the rect comes from
            // parentRect rather than rect(), which would climb the parents again for every
            // element.
            rt->ApplyLayout(parentRect);
            rect = rt->RectIn(parentRect);
        } else {
            rect = {};
        }
    }
    if (listElements) {
        // state is a copy, so a group reaches this object and its descendants but not its
        // siblings: alpha 0.5 inside 0.5 gives 0.25.
        for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            state.alpha *= g->alpha;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
        // Listed before the children, which therefore draw on top and are hit first.
        for (Graphic* g : object.GetComponents<Graphic>())
            if (g->isActiveAndEnabled()) elements_.push_back(Element{g, rect, state.alpha, state.blocksRaycasts, scaleFactor});
    }
    for (Transform* child : object.transform().children()) {
        SceneObject& c = child->gameObject();
        if (const Canvas* nested = c.GetComponent<Canvas>(); nested && nested->isActiveAndEnabled()) continue;  // drawn on its own
        Walk(c, rect, state, scaleFactor, false, listElements);
    }
}

void UiSystem::Layout() {
    Collect();
    laidOutFrame_ = Time::frameCount;
}

void UiSystem::BuildGeometry(FrameData& frame) {
    Layout();
    UiMeshBuilder mesh(frame);
    for (const Element& e : elements_) {
        glm::vec4 color = e.graphic->color * e.graphic->tint;
        color.a *= e.alpha;
        // Fully transparent elements are not drawn. Raycast looks only at the group alpha, so a
        // graphic whose own colour is transparent can still take presses.
        if (color.a <= 0.0f) continue;
        const UiDrawContext ctx{mesh, fonts_, e.graphic->transform().localToWorldMatrix(), e.rect, color, e.scaleFactor};
        e.graphic->Populate(ctx);
    }
}

void UiSystem::Render() {
    // Without a renderer nothing is drawn: lay out only. A press lists the elements itself.
    if (laidOutFrame_ == Time::frameCount) return;
    Collect(false);
    laidOutFrame_ = Time::frameCount;
}

Graphic* UiSystem::Raycast(glm::vec2 point) {
    // Collected afresh, since objects may have moved or been switched off after the last drawing.
    Collect();
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts || it->alpha <= 0.0f) continue;
        if (RectTransform::ContainsScreenPoint(it->graphic->transform(), it->rect, point)) return it->graphic;
    }
    return nullptr;
}

Button* UiSystem::ButtonFor(Graphic* hit) {
    if (!hit) return nullptr;
    // The press goes to the nearest button at or above the element, as far up as its canvas.
    for (Transform* t = &hit->transform(); t; t = t->parent()) {
        for (Button* b : t->gameObject().GetComponents<Button>())
            if (b->isActiveAndEnabled()) return b;
        // Checked after the buttons, so a button on the canvas object itself still counts.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

UiSystem::PointerEvent UiSystem::ReadPointer(glm::vec2& position) const {
    const InputState& in = Input::state();
    // Touches drive the UI whenever there are any: the mouse then only mirrors the first one.
    if (press_.active ? press_.byTouch : !in.touches.empty()) {
        // With no press active only the first touch can start one; after that the press follows
        // its own finger by id, whatever its place in the list.
        if (!press_.active) {
            const Touch& t = in.touches.front();
            position = t.position;
            return t.phase == TouchPhase::Began ? PointerEvent::Down : PointerEvent::None;
        }
        for (const Touch& t : in.touches) {
            if (t.fingerId != press_.fingerId) continue;
            position = t.position;
            if (t.phase == TouchPhase::Ended) return PointerEvent::Up;
            if (t.phase == TouchPhase::Canceled) return PointerEvent::Cancel;
            return PointerEvent::Held;
        }
        // The finger is gone from the list without an Ended phase, so the press ends without a
        // click.
        return PointerEvent::Cancel;
    }
    position = in.mousePosition;
    if (!press_.active) return in.mouseDown[0] ? PointerEvent::Down : PointerEvent::None;
    if (in.mouseUp[0]) return PointerEvent::Up;
    // Neither released nor held means the release was missed; this too ends without a click.
    return in.mouseHeld[0] ? PointerEvent::Held : PointerEvent::Cancel;
}

void UiSystem::HandlePointer() {
    glm::vec2 point(0.0f);
    const PointerEvent event = ReadPointer(point);
    switch (event) {
        case PointerEvent::None: return;
        case PointerEvent::Down: {
            Graphic* hit = Raycast(point);
            if (!hit) return;
            press_ = Press{};
            press_.active = true;
            press_.byTouch = !Input::state().touches.empty();
            press_.fingerId = press_.byTouch ? Input::state().touches.front().fingerId : 0;
            press_.position = point;
            // The press is taken even when no button can react to it, so game input can tell that
            // it landed on the UI.
            pressTaken_ = true;
            Button* b = ButtonFor(hit);
            if (b && b->IsInteractable()) {
                press_.button = b;
                b->pressed_ = true;
            }
            return;
        }
        case PointerEvent::Held:
            // Sliding off the button clears pressed_ and sliding back sets it again; the raycast
            // is skipped while the pointer stands still.
            if (Button* b = press_.button; b && point != press_.position) b->pressed_ = ButtonFor(Raycast(point)) == b;
            press_.position = point;
            return;
        case PointerEvent::Up:
        case PointerEvent::Cancel: {
            Button* b = press_.button;
            // Cleared before Click, so code run by the click finds no press in progress.
            press_ = Press{};
            pressEnded_ = true;
            if (!b) return;
            b->pressed_ = false;
            if (event == PointerEvent::Up && ButtonFor(Raycast(point)) == b && b->IsInteractable()) b->Click();
            return;
        }
    }
}

void UiSystem::BeginFrame() {
    // pressTaken_ lasts through the frame of the release and is dropped here, before
    // HandlePointer, so that a new press in this frame can set it again.
    if (pressEnded_) {
        pressTaken_ = false;
        pressEnded_ = false;
    }
    HandlePointer();
}

ENGINE_SUBSYSTEM(UiSystem, 60);

}  // namespace engine
