/*
 * Opens SDL_ttf fonts on demand and keeps them, one per pair of boldness and pixel size. A request
 * goes from the font map to the choice of face, then to the file bytes, which are read once per
 * path and shared by all sizes. Failures are remembered as well, so text asking for the same font
 * every frame does not log every frame.
 */
#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>
#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/platform/ContentFiles.h"

namespace engine {
namespace {

constexpr const char* kRegular = "fonts/DejaVuSans.ttf";
constexpr const char* kBold = "fonts/DejaVuSans-Bold.ttf";

}  // namespace

FontCache::~FontCache() {
    // Fonts must close before TTF_Quit. The bytes they read from are still alive here, because
    // files_ is destroyed only after this body ends.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

FontCache::Face FontCache::FaceFor(bool bold) const {
    const char* chosen = std::getenv("HIDEOUT_FONT");
    // A variable that is set but empty counts as unset.
    if (!chosen || !*chosen) return {bold ? kBold : kRegular, false};
    if (!bold) return {chosen, true};
    std::filesystem::path p(chosen);
    // For example, "a/Foo.ttf" looks for "a/Foo-Bold.ttf". The error_code overload does not throw,
    // and a failed check falls back to the regular file.
    std::filesystem::path sibling = p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
    std::error_code ec;
    return {std::filesystem::exists(sibling, ec) ? sibling.string() : p.string(), true};
}

TTF_Font* FontCache::Get(bool bold, int pixelSize) {
    const auto key = std::make_pair(bold, pixelSize);
    // A stored null is returned too: it marks a size already refused or a face that would not
    // open.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (failed_) return nullptr;
    if (pixelSize > kMaxPixelSize) {
        LogError("Text: a font size of " + std::to_string(pixelSize) + " pixels is over the limit of " +
                 std::to_string(kMaxPixelSize) + "; that text is not drawn");
        fonts_[key] = nullptr;
        return nullptr;
    }
    if (!initialised_) {
        if (TTF_Init() != 0) {
            LogError(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        initialised_ = true;
    }
    const Face face = FaceFor(bold);
    TTF_Font* font = Open(face, pixelSize);
    // Equal paths mean that no separate bold file was found, so SDL_ttf thickens the regular face.
    // A real bold cut must not be thickened again.
    if (font && bold && face.path == FaceFor(false).path) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;
    return font;
}

TTF_Font* FontCache::Open(const Face& chosen, int pixelSize) {
    const std::string& path = chosen.path;
    auto file = files_.find(path);
    if (file == files_.end()) {
        file = files_.emplace(path, chosen.onDisk ? ReadContentFile(path) : content_.Read(path)).first;
        if (!file->second) LogError("Text: no font: " + file->second.error + "; set HIDEOUT_FONT to a .ttf file");
    }
    ContentFile& face = file->second;
    if (!face) return nullptr;
    // SDL_RWFromConstMem does not copy, so the bytes must stay unchanged in files_ as long as the
    // font is open. The 1 hands the RWops to SDL_ttf to free.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(face.bytes.data(), int(face.bytes.size())), 1, pixelSize);
    if (!font) {
        // Not a font at any size: reported once, then treated as missing.
        face.error = path + ": not a font SDL_ttf can open (" + TTF_GetError() + ")";
        LogError("Text: no font: " + face.error + "; set HIDEOUT_FONT to a .ttf file");
    }
    return font;
}

}  // namespace engine
