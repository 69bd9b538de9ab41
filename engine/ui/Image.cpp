/*
 * Draws a sprite or a plain colour over a rect, whole or partly filled. Populate first settles the
 * drawing area and the sprite's uv range, then emits one quad, a cropped quad or a fan of
 * triangles. The fill shapes crop the uvs along with the geometry, so a partial fill reveals the
 * picture rather than squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RectTransform::Rect Image::DrawRect(const UiDrawContext& ctx) const {
    RectTransform::Rect r = ctx.rect;
    // These tests also keep the two ratios below from dividing by zero.
    if (!preserveAspect || !sprite || sprite->rect.z <= 0.0f || sprite->rect.w <= 0.0f || r.size.y <= 0.0f) return r;
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    const float spriteRatio = sprite->rect.z / sprite->rect.w;
    // The rect is wider than the sprite, so height decides. A square sprite in a 200 × 100 rect
    // becomes 100 wide, and the spare 100 is split by the pivot: x moves by 50 at pivot 0.5 and by
    // 0 at pivot 0.
    if (r.size.x / r.size.y > spriteRatio) {
        const float width = r.size.y * spriteRatio;
        r.min.x += (r.size.x - width) * pivot.x;
        r.size.x = width;
    } else {
        const float height = r.size.x / spriteRatio;
        r.min.y += (r.size.y - height) * pivot.y;
        r.size.y = height;
    }
    return r;
}

void Image::Populate(const UiDrawContext& ctx) {
    const RectTransform::Rect area = DrawRect(ctx);
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    // A null texture still gets a full uv range, so the later steps need no special case for plain
    // colours.
    const glm::vec4 uv = texture ? sprite->uvRect() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    const glm::vec2 uvMin(uv.x, uv.y), uvMax(uv.z, uv.w);
    if (type != Type::Filled) {
        ctx.AddQuad(texture, area, uvMin, uvMax);
        return;
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360)
        FillRadial(ctx, texture, area, amount, uvMin, uvMax);
    else
        FillLinear(ctx, texture, area, amount, uvMin, uvMax);
}

void Image::FillLinear(const UiDrawContext& ctx, const Texture* texture, const RectTransform::Rect& area, float amount,
                       glm::vec2 uvMin, glm::vec2 uvMax) const {
    // The axis indexes both position and uv, so one body serves both directions.
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    RectTransform::Rect part = area;
    part.size[axis] = area.size[axis] * amount;
    glm::vec2 partUvMin = uvMin, partUvMax = uvMax;
    if (fillOrigin == 1) {  // from the right / the top
        part.min[axis] = area.max()[axis] - part.size[axis];
        // Measured back from the far edge: with uvs 0 to 1 and an amount of 0.25, the part shows
        // 0.75 to 1.
        partUvMin[axis] = glm::mix(uvMax[axis], uvMin[axis], amount);
    } else {
        partUvMax[axis] = glm::mix(uvMin[axis], uvMax[axis], amount);
    }
    ctx.AddQuad(texture, part, partUvMin, partUvMax);
}

void Image::FillRadial(const UiDrawContext& ctx, const Texture* texture, const RectTransform::Rect& area, float amount,
                       glm::vec2 uvMin, glm::vec2 uvMax) const {
    // Swept in the rect's normalised square, where the corners sit at odd multiples of 45°, so
    // the fan splits at the corners and each triangle lies along a single edge.
    static constexpr float kStartDegrees[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStartDegrees[std::clamp(fillOrigin, 0, 3)];
    // Angles grow anticlockwise, so a clockwise sweep counts down.
    const float end = start - 360.0f * amount;
    std::vector<float> angles{start};
    // Begins at the first corner below start and stops short of end. From -90 with an amount of
    // 0.5, end is -270 and the corners are -135 and -225, giving three triangles.
    for (float corner = std::ceil((start - 45.0f) / 90.0f) * 90.0f - 45.0f; corner > end; corner -= 90.0f)
        angles.push_back(corner);
    angles.push_back(end);

    const glm::vec2 centre = area.min + area.size * 0.5f;
    const auto edgePoint = [&](float degrees) {
        const float a = glm::radians(degrees);
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Dividing by the larger component pushes the direction out to the edge of a square
        // reaching from -1 to 1; half the area's size then stretches it to the rect.
        return centre + d / std::max(std::abs(d.x), std::abs(d.y)) * area.size * 0.5f;
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        ctx.AddTriangle(texture, centre, edgePoint(angles[i]), edgePoint(angles[i + 1]), area, uvMin, uvMax);
}

void Image::Reflect(Reflection<Image>& r) {
    // Brings in the fields Graphic reflects, so an image also loads its color and raycastTarget.
    r.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component in scene files
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
}

ENGINE_REFLECT(Image);

}  // namespace engine
