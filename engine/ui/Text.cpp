/*
 * Draws a label by turning its text into a white RGBA texture and adding one quad for it. Populate
 * works out pixel sizes from the canvas scale, has Render refresh the texture if something it
 * depends on changed, then aligns the result in the rect. Glyphs are rendered at screen size but
 * placed in reference pixels, so sizes are multiplied by scaleFactor going in and divided by it
 * coming out.
 */
#include "engine/ui/Text.h"

#include <SDL_ttf.h>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/FontCache.h"

namespace engine {

bool Text::Render(FontCache& fonts, int pixelSize, int wrapPixels) {
    if (texture_ && renderedText_ == text && renderedSize_ == pixelSize && renderedBold_ == bold &&
        renderedWrap_ == wrapPixels && renderedAlignment_ == alignment)
        return true;
    TTF_Font* font = fonts.Get(bold, pixelSize);
    if (!font) return false;
    // Alignment counts row by row in threes: MiddleRight is 5, so 5 % 3 = 2 is the right column
    // and 5 / 3 = 1 the middle row.
    const int column = int(alignment) % 3;
    TTF_SetFontWrappedAlign(font, column == 0 ? TTF_WRAPPED_ALIGN_LEFT : column == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT);
    const SDL_Color white{255, 255, 255, 255};
    // One line that fits renders tight; anything else as a block as wide as the wrap width.
    int lineWidth = 0;
    // A wrap width of 0 counts as no limit. If measuring fails, the text takes the wrapped path.
    const bool oneLine = text.find('\n') == std::string::npos && TTF_SizeUTF8(font, text.c_str(), &lineWidth, nullptr) == 0 &&
                         (wrapPixels == 0 || lineWidth <= wrapPixels);
    SDL_Surface* rendered = oneLine ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                    : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(wrapPixels));
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!rgba) {
        LogError("Text on " + gameObject().name + ": could not render \"" + text + "\": " + TTF_GetError());
        return false;
    }
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because a surface's pitch can be larger than width * 4, while
    // the texture's pixels are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[size_t(y) * size_t(rgba->w) * 4], static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    Texture made(rgba->w, rgba->h, std::move(pixels));
    made.name = "text " + gameObject().name;
    SDL_FreeSurface(rgba);
    // Assigning keeps the texture's identity and bumps its version, so the backend re-uploads it.
    if (texture_)
        *texture_ = std::move(made);
    else
        texture_ = std::make_unique<Texture>(std::move(made));
    // Recorded only after success, so a failed render is tried again on the next draw.
    renderedText_ = text;
    renderedSize_ = pixelSize;
    renderedBold_ = bold;
    renderedWrap_ = wrapPixels;
    renderedAlignment_ = alignment;
    return true;
}

void Text::Populate(const UiDrawContext& ctx) {
    if (text.empty() || fontSize <= 0) return;
    const int pixelSize = std::max(1, int(std::lround(float(fontSize) * ctx.scaleFactor)));
    const int wrapPixels = std::max(0, int(std::floor(ctx.rect.size.x * ctx.scaleFactor)));
    if (!Render(ctx.fonts, pixelSize, wrapPixels)) return;

    const glm::vec2 size = glm::vec2(texture_->width, texture_->height) / ctx.scaleFactor;
    const RectTransform::Rect& r = ctx.rect;
    const int column = int(alignment) % 3, row = int(alignment) / 3;
    glm::vec2 min;
    min.x = column == 0 ? r.min.x : column == 1 ? r.min.x + (r.size.x - size.x) * 0.5f : r.max().x - size.x;
    // y grows upwards, so the upper row hangs from the top edge and text taller than the rect
    // spills out below it.
    min.y = row == 0 ? r.max().y - size.y : row == 1 ? r.min.y + (r.size.y - size.y) * 0.5f : r.min.y;
    const glm::mat4& m = ctx.toScreen;
    if (m[0].y == 0.0f && m[1].x == 0.0f && m[0].x != 0.0f && m[1].y != 0.0f) {
        // Unrotated: start the glyphs on a whole pixel so they are not smeared across two.
        const glm::vec2 onScreen(m * glm::vec4(min, 0.0f, 1.0f));
        // The shift is found in screen pixels and divided by the axis scale to get local units: at
        // x = 10.3 with a scale of 2 it is -0.3 / 2 = -0.15, which lands on 10.
        min += (glm::round(onScreen) - onScreen) / glm::vec2(m[0].x, m[1].y);
    }
    ctx.AddQuad(texture_.get(), {min, size}, {0.0f, 0.0f}, {1.0f, 1.0f});
}

void Text::Reflect(Reflection<Text>& r) {
    r.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold);
}

ENGINE_REFLECT(Text);

}  // namespace engine
