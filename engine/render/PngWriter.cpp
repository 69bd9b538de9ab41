/*
 * Refuses a buffer whose size doesn't fit its dimensions, then has stb_image_write, compiled into
 * this translation unit, encode the pixels and write the file.
 */
#include "engine/render/PngWriter.h"

// The library's own code isn't -Wextra clean; keep its warnings out of ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/log/Log.h"

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The sign tests come first so that no negative number is cast to size_t; 640x480 then needs
    // exactly 1228800 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        LogError("png " + path + ": " + std::to_string(rgba.size()) + " bytes for " +
                 std::to_string(width) + "x" + std::to_string(height) + " RGBA pixels");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        LogError("png " + path + ": cannot write the file");
        return false;
    }
    return true;
}

}  // namespace engine
