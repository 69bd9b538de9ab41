#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"

namespace engine {

/// The game's downloads. http and https go through the platform's client; a file: URL (the
/// bundled copy of a server's files) is read from the machine. Either way the answer comes at
/// the start of a later frame, on the main thread; any other scheme is refused the same way.
struct Net {
    using TextCallback = std::function<void(const HttpResponse&)>;
    struct Image {
        std::shared_ptr<Texture> texture;  // null when `error` says why
        std::string error;
    };
    using ImageCallback = std::function<void(const Image&)>;

    /// Downloaded images wider or taller than this are refused before they are decoded.
    static constexpr uint32_t kMaxImageSide = 1024;

    static void Get(const std::string& url, TextCallback done);
    /// GETs a PNG image and decodes it into a texture named after the URL.
    static void GetImage(const std::string& url, ImageCallback done);
    /// Runs the callbacks of file: reads and refusals; NetSystem calls it each frame.
    static void Poll();
};

}  // namespace engine
