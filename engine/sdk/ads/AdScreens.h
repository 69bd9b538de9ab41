#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace engine::ads {

/// The full-screen picture of an interstitial or a rewarded video: built from UI objects kept
/// across scene loads, over every other canvas and the banner's strip. A rewarded one counts
/// down its length with a bar; both show a close button once `closeAfter` seconds have passed.
class FullScreenAdView {
public:
    FullScreenAdView(bool rewarded, const std::string& unitId, float length, float closeAfter);
    ~FullScreenAdView();
    FullScreenAdView(const FullScreenAdView&) = delete;
    FullScreenAdView& operator=(const FullScreenAdView&) = delete;

    /// Moves the showing on by `seconds` of frame time.
    void Advance(float seconds);
    float elapsed() const { return elapsed_; }
    bool watchedToEnd() const { return elapsed_ >= length_; }
    bool closeButtonShown() const;
    /// Whether a press at `point` (screen pixels) falls on the shown close button.
    bool CloseButtonHit(glm::vec2 point) const;
    /// The close button's centre in screen pixels.
    glm::vec2 closeButtonPoint() const;

private:
    bool rewarded_;
    float length_;
    float closeAfter_;
    float elapsed_ = 0.0f;
    Ref<SceneObject> root_;
    Ref<SceneObject> closeButton_;
    Ref<Text> countdown_;
    Ref<Image> progress_;
};

/// The banner's strip at the bottom of the screen: while it shows, `Screen::bottomInset` holds
/// its height, so the game's canvases lay themselves out above it.
class BannerStrip {
public:
    ~BannerStrip();
    /// Shows (or keeps showing) a banner of `size` for `unitId`, at the screen's current size.
    void Show(AdSize size, const std::string& unitId);
    void Hide();
    bool shown() const { return bool(root_); }

private:
    Ref<SceneObject> root_;
    Ref<RectTransform> strip_;
};

}  // namespace engine::ads
