/*
 * Builds and shows a single error strip made entirely in code. Show reuses the strip that is up or
 * builds a new one, sets its text and restarts the countdown that finally destroys it.
 */
#include "game/frontend/ErrorNotice.h"

#include "engine/render/Texture.h"  // a Text made here owns its glyph texture
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// A function-local static, so it is constructed on first use whatever the order of static
// initialisation.
engine::Ref<ErrorNotice>& Shown() {
    static engine::Ref<ErrorNotice> notice;
    return notice;
}

const bool resetShown = (engine::World::AddStaticReset([] { Shown() = nullptr; }), true);

engine::RectTransform* Element(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* o = engine::CreateObject(name, &parent.transform());
    return o->AddComponent<engine::RectTransform>();
}

// Built by code rather than from a template: the content may be what failed.
ErrorNotice* Build() {
    engine::SceneObject* root = engine::CreateObject("ErrorNotice");
    // The high order puts the strip over canvases with a lower one.
    root->AddComponent<engine::Canvas>()->sortOrder = 1000;
    auto* notice = root->AddComponent<ErrorNotice>();

    engine::RectTransform* strip = Element(*root, "Strip");
    strip->anchorMin = {0.0f, 1.0f};
    strip->anchorMax = {1.0f, 1.0f};
    strip->pivot = {0.5f, 1.0f};
    // The anchors span the parent's width, so 0 here means exactly that width; the height is a
    // fixed 260, hanging down from the top edge.
    strip->sizeDelta = {0.0f, 260.0f};
    auto* background = strip->gameObject().AddComponent<engine::Image>();
    background->color = {0.45f, 0.05f, 0.05f, 0.9f};
    background->raycastTarget = false;

    engine::RectTransform* text = Element(strip->gameObject(), "Message");
    text->anchorMin = {0.0f, 0.0f};
    text->anchorMax = {1.0f, 1.0f};
    // Anchored to all four corners, the label is sized relative to the strip: 60 narrower and 40
    // shorter, so 260 - 40 = 220 high.
    text->sizeDelta = {-60.0f, -40.0f};
    notice->label = text->gameObject().AddComponent<engine::Text>();
    notice->label->fontSize = 34;
    notice->label->alignment = engine::Text::Alignment::MiddleCenter;
    notice->label->raycastTarget = false;

    engine::DontDestroyOnLoad(root);
    return notice;
}

}  // namespace

ErrorNotice* ErrorNotice::Show(const std::string& message) {
    ErrorNotice* notice = Shown().get();
    // HideAfter destroys the notice without clearing this reference, so rebuilding relies on get()
    // giving null for a destroyed object.
    if (!notice) Shown() = notice = Build();
    notice->label->text = message;
    // Drops the earlier countdown: a second message 5 s after the first stays until 13 s, not 8.
    notice->StopAllRoutines();
    notice->StartRoutine(notice->HideAfter(kShowSeconds));
    return notice;
}

engine::Routine ErrorNotice::HideAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    engine::Destroy(&gameObject());
}

void ErrorNotice::Reflect(engine::Reflection<ErrorNotice>& r) { r.Field("label", &ErrorNotice::label); }

}  // namespace game

using game::ErrorNotice;
ENGINE_REFLECT(ErrorNotice);
