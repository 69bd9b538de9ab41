#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

/// A sprite (or a plain colour when there is none) over the element's rect. A filled image
/// shows the part `fillAmount` of it: horizontal (fillOrigin 0 left, 1 right), vertical
/// (0 bottom, 1 top) or radial360 (0 bottom, 1 right, 2 top, 3 left), sweeping clockwise.
/// `preserveAspect` fits the sprite inside the rect without stretching, placed by the pivot.
/// Scene files give the enums as numbers (imageType 0 simple, 1 filled; fillMethod 0
/// horizontal, 1 vertical, 2 radial360); `type` is "imageType" there, "type" naming the component.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    void Populate(const UiDrawContext& ctx) override;

    static void Reflect(Reflection<Image>& r);

private:
    RectTransform::Rect DrawRect(const UiDrawContext& ctx) const;
    void FillLinear(const UiDrawContext& ctx, const Texture* texture, const RectTransform::Rect& area, float amount,
                    glm::vec2 uvMin, glm::vec2 uvMax) const;
    void FillRadial(const UiDrawContext& ctx, const Texture* texture, const RectTransform::Rect& area, float amount,
                    glm::vec2 uvMin, glm::vec2 uvMax) const;
};

}  // namespace engine
