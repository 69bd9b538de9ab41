#pragma once
#include "engine/scene/Reflection.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

/// Keeps a watch-video control usable only while a rewarded video is loaded, looking every 0.1 s
/// while enabled: a group dims to half and ignores presses, a plain button stops being
/// interactable.
class VideoAdsButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::CanvasGroup> adsGroup;
    bool isGroup = false;

    void OnEnable() override;
    void OnDisable() override;
    void HasVideoAds();

    static void Reflect(engine::Reflection<VideoAdsButton>& r);
};

}  // namespace game
