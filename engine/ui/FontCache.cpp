#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>
#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

std::string FontCache::PathFor(bool bold) const {
    const char* chosen = std::getenv("HIDEOUT_FONT");
    if (!chosen || !*chosen) return bold ? kBold : kRegular;
    if (!bold) return chosen;
    std::filesystem::path p(chosen);
    std::filesystem::path sibling = p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
    std::error_code ec;
    return std::filesystem::exists(sibling, ec) ? sibling.string() : p.string();
}

TTF_Font* FontCache::Get(bool bold, int pixelSize) {
    const auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (failed_) return nullptr;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            LogError(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        initialised_ = true;
    }
    const std::string path = PathFor(bold);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        if (!reportedMissing_[path])
            LogError("Text: no font at " + path + " (" + TTF_GetError() + "); set HIDEOUT_FONT to a .ttf file");
        reportedMissing_[path] = true;
    } else if (bold && path == PathFor(false)) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    fonts_[key] = font;
    return font;
}

}  // namespace engine
