#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/scene/ContentFile.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class ContentFiles;

/// The UI's fonts, opened on first use at each pixel size. The face is DejaVu Sans from the
/// content's fonts/ (its bold cut for bold text), or the file on disk named by the environment
/// variable HIDEOUT_FONT, whose "-Bold" sibling is used for bold when there is one (else its own
/// synthetic bold).
class FontCache {
public:
    /// Glyphs larger than this are refused: one already fills a phone screen's width, and
    /// rasterising far larger ones costs whole frames.
    static constexpr int kMaxPixelSize = 1024;

    explicit FontCache(const ContentFiles& content) : content_(content) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// Null (with one error line per unreadable file or refused size) when the font can't be
    /// opened at that size.
    TTF_Font* Get(bool bold, int pixelSize);

private:
    struct Face {
        std::string path;
        bool onDisk = false;  // else a content path
    };
    Face FaceFor(bool bold) const;
    TTF_Font* Open(const Face& face, int pixelSize);

    const ContentFiles& content_;

    bool initialised_ = false;
    bool failed_ = false;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::map<std::string, ContentFile> files_;  // every size of a face is opened from these bytes
};

}  // namespace engine
