#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The UI's fonts, opened on first use at each pixel size. The face is DejaVu Sans (its bold
/// cut for bold text), or the file named by the environment variable HIDEOUT_FONT, whose
/// "-Bold" sibling is used for bold when there is one (else its own synthetic bold).
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// Null (with one error line per missing file) when the font can't be opened.
    TTF_Font* Get(bool bold, int pixelSize);

private:
    std::string PathFor(bool bold) const;

    bool initialised_ = false;
    bool failed_ = false;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reportedMissing_;
};

}  // namespace engine
