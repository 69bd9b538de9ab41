#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"

namespace engine {

/// The root of a screen-space UI tree. Elements are laid out in reference pixels of a
/// 1080 × 1920 portrait screen and scaled to the real screen by one factor, chosen the usual
/// "scale with screen size" way: the geometric mean between matching the width and matching
/// the height, weighted by `matchWidthOrHeight` (0 width, 1 height, 0.5 halfway in log space),
/// or, in `Expand` mode, the smaller of the two, so the whole reference rect stays on any screen
/// (scene files give the mode as a number: 0 match width or height, 1 expand).
///
/// The canvas drives its own Transform: world position at the screen centre, no rotation and a
/// world scale equal to the scale factor, whatever its parent. So the world position of any
/// element below it is its position in screen pixels (origin bottom-left, y up).
///
/// The canvas covers the screen above `Screen::bottomInset` (a banner's strip), or all of it
/// with `coversInsets` (what draws the strip itself).
///
/// Canvases draw in `sortOrder` (higher on top), equal orders in the order they were enabled.
/// A canvas below another one draws as its own tree with its own order.
class Canvas : public Behaviour {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    int sortOrder = 0;
    float matchWidthOrHeight = 0.5f;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    bool coversInsets = false;

    /// Screen pixels per reference pixel.
    float scaleFactor() const;
    /// The screen area it covers, in reference pixels: the size of the canvas rect.
    glm::vec2 size() const;
    /// Puts the canvas over its screen area (done every frame, so a resized screen follows).
    void ApplyLayout();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Reflection<Canvas>& r);

private:
    float InsetPixels() const;
};

}  // namespace engine
