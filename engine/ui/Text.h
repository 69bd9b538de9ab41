#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// A text label drawn with SDL_ttf. `fontSize` is in reference pixels; lines wrap at the rect's
/// width (and at '\n') and the block sits in the rect by `alignment`, overflowing it when too
/// big. The glyphs are rendered white into a cached texture, re-made only when the text, the
/// size, the boldness, the alignment or the wrap width change; the colour is applied when drawing.
class Text : public Graphic {
public:
    // The usual numbering, as scene files give it.
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    std::string text;
    int fontSize = 40;
    Alignment alignment = Alignment::UpperLeft;
    bool bold = false;

    void Populate(const UiDrawContext& ctx) override;
    /// The rendered glyphs; null until the label has been drawn with a font.
    const Texture* texture() const { return texture_.get(); }

    static void Reflect(Reflection<Text>& r);

private:
    bool Render(FontCache& fonts, int pixelSize, int wrapPixels);

    std::unique_ptr<Texture> texture_;
    std::string renderedText_;
    int renderedSize_ = 0;
    int renderedWrap_ = -1;
    bool renderedBold_ = false;
    Alignment renderedAlignment_ = Alignment::UpperLeft;
};

}  // namespace engine
