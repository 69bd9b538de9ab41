#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class KOR_Ads;

/// The cross-promotion panel: one promoted app at a time, its icon creative and name, and a tap
/// target that opens its store page through the attribution SDK. Each showing and each tap is
/// reported.
class SetNativeAd : public engine::Behaviour {
public:
    std::string screenName;
    engine::Ref<KOR_Ads> kor_Ads;
    engine::Ref<engine::SceneObject> adHolder;
    engine::Ref<engine::Image> productIcon;
    engine::Ref<engine::Text> productName;
    std::string productLink;

    void OnEnable() override;
    void OpenLink();
    void onOpenStoreLinkGenerated(const std::string& link);

    static void Reflect(engine::Reflection<SetNativeAd>& r);

private:
    engine::Routine IsAdAvailable();
    bool ShowQueuedCreative();
};

}  // namespace game
