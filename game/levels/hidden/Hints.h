#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/hidden/HintStates.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

/// The hint pop-up: freezes the level while open, offers a hint for a rewarded video for
/// `availTime` seconds once one is available (shown by a draining fill), and refuses to open
/// while a hint is still showing.
class Hints : public engine::Behaviour {
public:
    float availTime = 0.0f;
    engine::Ref<engine::Image> hintVideoAdImage;
    engine::Ref<engine::CanvasGroup> hintVideoAd;
    engine::Ref<engine::SceneObject> adNotAvailable;
    bool canShowHint_ = true;

    void InitHintManager();
    void ShowHintVideoAd();
    void ShowHint(HintStates hintStates);
    void Close();
    void DisablePopUp();
    void DisableHint();
    engine::Routine CheckForVideoAD();
    engine::Routine HintAvailability(engine::Image* fillBr, engine::CanvasGroup* canvasGroup);

    static void Reflect(engine::Reflection<Hints>& r);

private:
    void SetVideoOption(bool usable);
};

}  // namespace game
