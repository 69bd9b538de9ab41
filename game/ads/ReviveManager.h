#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

/// The revive offer shown when a level's time runs out: pay cash or watch a rewarded video for
/// more time. Each option stays usable for `availTime` seconds from the moment it became usable,
/// shown by a draining fill; the level is lost when the last usable one lapses, or on Close.
class ReviveManager : public engine::Behaviour {
public:
    enum class ReviveStates : int { OnCash = 0, OnVideoAd = 1 };

    engine::Ref<engine::CanvasGroup> reviveCash;
    engine::Ref<engine::CanvasGroup> reviveVideoAd;
    engine::Ref<engine::Image> reviveCashImage;
    engine::Ref<engine::Image> reviveVideoAdImage;
    float availTime = 5.0f;
    int reviveStarCost = 50;

    virtual void InitRevive();
    void UseStarToRevive();
    void WatchAdToRevive();
    /// The player declines: the level is lost.
    void CloseRevive();
    void CloseHint();
    void RevivePlayer();

    static void Reflect(engine::Reflection<ReviveManager>& r);

private:
    void Revive(ReviveStates state);
    void SetButtonsState();
    engine::Routine ReviveAvaiablity(engine::Ref<engine::Image> fillBr, engine::Ref<engine::CanvasGroup> canvasGroup);
    engine::Routine WatchVideoBar();
    void DisablePopUp();
    void ShowCash(int cash);
};

}  // namespace game
