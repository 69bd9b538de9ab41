/*
 * Switches the strip between its two positions, with moveCount as the gate: a request goes through
 * only when the other environment counts as the one shown. An accepted request flips moveCount,
 * updates the menu's buttons if there is a canvas, and starts a slide that replaces any slide
 * under way.
 */
#include "game/frontend/ModeSelection.h"

#include <algorithm>

#include "engine/scene/FieldCodecs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/MainMenuCanvas.h"

namespace game {
namespace {

void SetImageAlpha(const engine::Ref<engine::Button>& button, float alpha) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->color.a = alpha;
}

}  // namespace

void ModeSelection::Start() { Modemanager(ModeType::EnvOne); }

void ModeSelection::Modemanager(ModeType modeType) {
    MainMenuCanvas* canvas = MainMenuCanvas::instance.get();
    const bool first = modeType == ModeType::EnvOne;
    // From the initial moveCount of 0, Start's EnvOne call passes and sets 1; a second EnvOne call
    // then finds 1 where it needs 0 and returns.
    if (moveCount != (first ? 0 : 1)) return;
    moveCount = first ? 1 : 0;
    if (canvas) {
        if (canvas->playButton) canvas->playButton->gameObject().SetActive(first);
        SetImageAlpha(canvas->env1btn, first ? 0.5f : 1.0f);
        SetImageAlpha(canvas->env2btn, first ? 1.0f : 0.5f);
    }
    SlideTo(first ? envOnePos : envTwoPos);
}

void ModeSelection::SlideTo(glm::vec3 position) {
    // Two slides running at once would both write envParent's position. The new one starts from
    // wherever the old one stopped, so nothing jumps.
    if (currentSlide) StopRoutine(currentSlide);
    currentSlide = 0;
    if (!envParent) return;
    currentSlide = StartRoutine(Move(envParent, envParent->transform().position(), position, 1.0f));
}

engine::Routine ModeSelection::Move(engine::Ref<engine::SceneObject> target, glm::vec3 starting, glm::vec3 ending,
                                    float completeTime) {
    float t = 0.0f;
    while (t <= 1.0f) {
        t += engine::Time::deltaTime / completeTime;
        if (!target) co_return;
        // With steps of 0.3, t runs 0.3, 0.6, 0.9, 1.2; the last is capped at 1 so the target
        // lands on ending.
        target->transform().SetPosition(glm::mix(starting, ending, std::min(t, 1.0f)));
        co_await engine::EndOfFrame{};
    }
}

void ModeSelection::Reflect(engine::Reflection<ModeSelection>& r) {
    r.Field("envOnePos", &ModeSelection::envOnePos)
        .Field("envTwoPos", &ModeSelection::envTwoPos)
        .Field("envParent", &ModeSelection::envParent)
        .Field("moveCount", &ModeSelection::moveCount);
}

}  // namespace game

using game::ModeSelection;
ENGINE_REFLECT(ModeSelection);
