/*
 * Builds the ads' screens from ordinary scene and UI objects: a full-screen view for interstitial
 * and rewarded ads, and a strip for banners. Both hang their elements under a root canvas that
 * survives scene loads and is destroyed with its owner. The full-screen view changes only when
 * Advance is given time, which reveals the close button and, for a rewarded ad, moves the
 * countdown and bar. It answers whether a point hits the button but does not close itself. The
 * strip also reserves its height at the bottom of the screen through Screen::bottomInset.
 */
#include "engine/sdk/ads/AdScreens.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Texture.h"  // a Text made here owns its glyph texture
#include "engine/scene/World.h"
#include "engine/sdk/ads/MobileAds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ads {
namespace {

// Over every canvas of the game, its error strip included.
constexpr int kFullScreenOrder = 30000;
// Lower than kFullScreenOrder, so a full-screen ad lies over the banner.
constexpr int kBannerOrder = 29000;

// The size is added to the area the anchors span: between stretched anchors 0 fills the parent and
// -200 leaves 200 units free, while with equal anchors it is the element's own size.
RectTransform* Element(SceneObject& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                       glm::vec2 position, glm::vec2 size) {
    SceneObject* o = World::Current().CreateObject(name, &parent.transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

// Presses are caught only on request, which the backdrop, the close button and the banner strip
// make.
Image* Fill(RectTransform& rt, glm::vec4 color, bool catchesPresses = false) {
    auto* image = rt.gameObject().AddComponent<Image>();
    image->color = color;
    image->raycastTarget = catchesPresses;
    return image;
}

Text* Label(RectTransform& rt, const std::string& text, int size, glm::vec4 color, bool bold = false) {
    auto* label = rt.gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    label->alignment = Text::Alignment::MiddleCenter;
    // Text does not take the press meant for the element behind it.
    label->raycastTarget = false;
    return label;
}

SceneObject* Root(const std::string& name, int order) {
    SceneObject* root = World::Current().CreateObject(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortOrder = order;
    canvas->coversInsets = true;
    // The ad stays up through a scene change, so it has to be removed explicitly with DestroyRoot.
    World::Current().DontDestroyOnLoad(root);
    return root;
}

// The World may already be gone when the owner is destroyed; then only the reference is cleared. A
// second call finds a null reference and does nothing.
void DestroyRoot(Ref<SceneObject>& root) {
    if (root && World::Exists()) World::Current().Destroy(root.get());
    root = nullptr;
}

const glm::vec2 kStretchMin{0.0f}, kStretchMax{1.0f}, kCentre{0.5f};
const glm::vec4 kWhite{1.0f}, kDim{0.75f, 0.78f, 0.86f, 1.0f};

}  // namespace

FullScreenAdView::FullScreenAdView(bool rewarded, const std::string& unitId, float length, float closeAfter)
    : rewarded_(rewarded), length_(length), closeAfter_(closeAfter) {
    SceneObject* root = Root(rewarded ? "RewardedAd" : "InterstitialAd", kFullScreenOrder);
    root_ = root;
    // The backdrop takes every press that misses the close button: nothing reaches the game.
    RectTransform* backdrop = Element(*root, "Backdrop", kStretchMin, kStretchMax, {0, 0}, {0, 0});
    Fill(*backdrop, {0.04f, 0.05f, 0.09f, 1.0f}, true);

    // Anchored to the top left corner with y pointing up, so -80 lies 80 units below the edge.
    RectTransform* badge = Element(*root, "Badge", {0, 1}, {0, 1}, {110, -80}, {140, 70});
    Fill(*badge, {0.98f, 0.78f, 0.2f, 1.0f});
    Label(*Element(badge->gameObject(), "Text", kStretchMin, kStretchMax, {0, 0}, {0, 0}), "Ad", 44,
          {0.1f, 0.1f, 0.1f, 1.0f}, true);

    if (rewarded) {
        Label(*Element(*root, "Title", {0.5f, 1}, {0.5f, 1}, {0, -260}, {1000, 120}), "Rewarded video", 80, kWhite,
              true);
        RectTransform* frame = Element(*root, "Video", kCentre, kCentre, {0, 80}, {920, 920});
        Fill(*frame, {0.16f, 0.42f, 0.62f, 1.0f});
        // Starts at the full length rounded up. With a centred pivot the label covers heights 160
        // to 880 of the 920-unit frame, which leaves the hint its place from 60 to 160 below it.
        countdown_ = Label(*Element(frame->gameObject(), "Countdown", kStretchMin, kStretchMax, {0, 60}, {0, -200}),
                           std::to_string(int(std::ceil(length))), 300, kWhite, true);
        Label(*Element(frame->gameObject(), "Hint", {0.5f, 0}, {0.5f, 0}, {0, 110}, {880, 100}),
              "Watch to the end to earn the reward", 44, kDim);
        RectTransform* bar = Element(*root, "Bar", {0.5f, 0}, {0.5f, 0}, {0, 300}, {920, 36});
        Fill(*bar, {0.2f, 0.22f, 0.3f, 1.0f});
        RectTransform* done = Element(bar->gameObject(), "Done", kStretchMin, kStretchMax, {0, 0}, {0, 0});
        progress_ = Fill(*done, {0.35f, 0.85f, 0.45f, 1.0f});
        // A filled image keeps its full size, so Advance only has to change fillAmount to move the
        // bar.
        progress_->type = Image::Type::Filled;
        progress_->fillMethod = Image::FillMethod::Horizontal;
        progress_->fillAmount = 0.0f;
    } else {
        RectTransform* creative = Element(*root, "Creative", kCentre, kCentre, {0, 0}, {900, 1300});
        Fill(*creative, {0.93f, 0.47f, 0.22f, 1.0f});
        Label(*Element(creative->gameObject(), "Title", kStretchMin, kStretchMax, {0, 120}, {-80, -400}),
              "Test interstitial", 100, kWhite, true);
        Label(*Element(creative->gameObject(), "Unit", {0.5f, 0}, {0.5f, 0}, {0, 140}, {860, 80}),
              unitId.empty() ? "(no ad unit)" : unitId, 38, {1.0f, 0.92f, 0.85f, 1.0f});
    }

    RectTransform* close = Element(*root, "Close", {1, 1}, {1, 1}, {-100, -100}, {120, 120});
    Fill(*close, {0.92f, 0.92f, 0.95f, 1.0f}, true);
    Label(*Element(close->gameObject(), "X", kStretchMin, kStretchMax, {0, 0}, {0, 0}), "X", 70,
          {0.1f, 0.1f, 0.12f, 1.0f}, true);
    closeButton_ = &close->gameObject();
    // A delay of 0 shows the button at once, before the first Advance.
    close->gameObject().SetActive(closeAfter <= 0.0f);
}

FullScreenAdView::~FullScreenAdView() { DestroyRoot(root_); }

void FullScreenAdView::Advance(float seconds) {
    elapsed_ += seconds;
    // The button is only switched on here, so once shown it stays for the rest of the ad.
    if (closeButton_ && elapsed_ >= closeAfter_) closeButton_->SetActive(true);
    // An interstitial has no countdown or bar to update.
    if (!rewarded_) return;
    if (countdown_) {
        const float left = std::max(0.0f, length_ - elapsed_);
        // Rounded up, so 0.3 seconds left still reads 1 and the final text waits until the time
        // has really run out.
        countdown_->text = left > 0.0f ? std::to_string(int(std::ceil(left))) : "Reward earned";
        // The closing words are much longer than a number and need the smaller font.
        countdown_->fontSize = left > 0.0f ? 300 : 110;
    }
    // After 2.5 of 10 seconds the bar is a quarter full. A length of 0 counts as finished, which
    // also avoids dividing by it.
    if (progress_) progress_->fillAmount = length_ > 0.0f ? std::min(1.0f, elapsed_ / length_) : 1.0f;
}

bool FullScreenAdView::closeButtonShown() const { return closeButton_ && closeButton_->activeInHierarchy(); }

bool FullScreenAdView::CloseButtonHit(glm::vec2 point) const {
    // A hidden button cannot be hit, so a press on its corner before the delay is over does not
    // count.
    if (!closeButtonShown()) return false;
    const auto* rt = closeButton_->GetComponent<RectTransform>();
    return rt && rt->ContainsScreenPoint(point);
}

// The middle of the button, taken as the average of two opposite corners; (0, 0) when there is no
// button.
glm::vec2 FullScreenAdView::closeButtonPoint() const {
    const auto* rt = closeButton_ ? closeButton_->GetComponent<RectTransform>() : nullptr;
    if (!rt) return glm::vec2(0.0f);
    const auto corners = rt->GetWorldCorners();
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

BannerStrip::~BannerStrip() { Hide(); }

// The objects are built on the first call and kept until Hide; a further call while the strip is
// up only updates the inset and the strip's height.
void BannerStrip::Show(AdSize size, const std::string& unitId) {
    // Rounded once so that inset and strip agree on whole pixels: a height of 50 at 2.625 pixels
    // per unit is 131.25 and becomes 131.
    const float pixels = std::round(float(size.height) * MobileAds::PixelsPerUnit());
    Screen::bottomInset = int(pixels);
    if (!root_) {
        SceneObject* root = Root("BannerAd", kBannerOrder);
        root_ = root;
        RectTransform* strip = Element(*root, "Strip", {0, 0}, {1, 0}, {0, 0}, {0, 0});
        // With the pivot on its lower edge the strip stays on the bottom of the screen and grows
        // upwards.
        strip->pivot = {0.5f, 0.0f};
        // Presses on the banner are the banner's, not the room's.
        Fill(*strip, {0.97f, 0.97f, 0.99f, 1.0f}, true);
        RectTransform* badge = Element(strip->gameObject(), "Badge", {0, 0.5f}, {0, 0.5f}, {70, 0}, {90, 50});
        Fill(*badge, {0.98f, 0.78f, 0.2f, 1.0f});
        Label(*Element(badge->gameObject(), "Text", kStretchMin, kStretchMax, {0, 0}, {0, 0}), "Ad", 32,
              {0.1f, 0.1f, 0.1f, 1.0f}, true);
        Label(*Element(strip->gameObject(), "Text", kStretchMin, kStretchMax, {40, 0}, {-200, 0}),
              "Test banner  " + unitId, 40, {0.2f, 0.25f, 0.4f, 1.0f});
        strip_ = strip;
    }
    const auto* canvas = root_->GetComponent<Canvas>();
    // The canvas multiplies its units by scaleFactor, so the pixels are divided by it first: 150
    // pixels at a factor of 1.5 are 100 units.
    strip_->sizeDelta = {0.0f, pixels / canvas->scaleFactor()};
}

void BannerStrip::Hide() {
    // Only a strip that is up gives the inset back, so destroying one that was never shown leaves
    // the inset as it is.
    if (root_) Screen::bottomInset = 0;
    DestroyRoot(root_);
}

}  // namespace engine::ads
