/*
 * Checks that loading a texture refuses oversized or unreadable images with a log line naming the
 * file. Small PNGs are written to a temporary folder and their headers patched to claim other
 * sizes. A World is then pointed at that folder, and Resources::Load looks the images up by name
 * without the extension. Within the limit the pixels must arrive with nothing logged; beyond it
 * the result is null with a single error.
 */
#include <SDL.h>

#include <fstream>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"

using engine::LogCapture;

namespace {

// A real 8 × 4 PNG whose header then claims `width` × `height`: the file stays tiny and the
// decoder would believe it.
void WritePngClaiming(const std::string& path, uint32_t width, uint32_t height) {
    ASSERT_TRUE(engine::WritePng(path, 8, 4, std::vector<uint8_t>(8 * 4 * 4, 200)));
    std::string png;
    {
        // The block closes the reader before the same path is opened again for writing.
        std::ifstream in(path, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    // After the signature: IHDR's length, its type, width and height big-endian, the rest of
    // its fields, then the CRC of type and fields.
    auto putBigEndian = [&](size_t at, uint32_t value) {
        // The highest byte goes first: 4097 is 0x1001 and becomes 00 00 10 01.
        for (int i = 0; i < 4; ++i) png[at + size_t(i)] = char(value >> (24 - 8 * i));
    };
    putBigEndian(16, width);
    putBigEndian(20, height);
    // Goes last because the checksum covers the new sizes: 4 type bytes from offset 12 plus 13
    // bytes of fields make 17, and the CRC follows at 12 + 17 = 29.
    putBigEndian(29, SDL_crc32(0, png.data() + 12, 17));
    std::ofstream(path, std::ios::binary) << png;
}

TEST(TextureLoader, AnImageLargerThanTheLimitIsRefusedByNameBeforeDecoding) {
    struct Case {
        const char* name;
        uint32_t width, height;
        const char* message;  // empty: it loads
    };
    // "wide" is a single column over the limit and "tall" breaks it in height alone, so both sides
    // are tested separately. "huge" would take about 17 GB as RGBA.
    const Case cases[] = {
        {"small", 8, 4, ""},
        {"huge", 65535, 65535, "huge.png: the image is 65535 x 65535 pixels, larger than the 4096 x 4096 allowed"},
        {"wide", 4097, 4, "wide.png: the image is 4097 x 4 pixels, larger than the 4096 x 4096 allowed"},
        {"tall", 8, 100000, "tall.png: the image is 8 x 100000 pixels, larger than the 4096 x 4096 allowed"},
    };
    engine::test::TempFolder content;
    for (const Case& c : cases) WritePngClaiming(content.File(std::string(c.name) + ".png"), c.width, c.height);
    std::ofstream(content.File("text.png")) << "not an image";
    engine::WorldOptions options;
    options.contentDir = content.Path();
    engine::World world(options);
    for (const Case& c : cases) {
        // Needed per case, as the line counts below would otherwise include earlier refusals.
        LogCapture::Clear();
        auto texture = engine::Resources::Load<engine::Texture>(c.name);
        if (*c.message == '\0') {
            ASSERT_NE(texture, nullptr) << c.name;
            EXPECT_EQ(texture->width, 8);
            EXPECT_EQ(texture->height, 4);
            EXPECT_EQ(texture->rgba[0], 200);
            EXPECT_TRUE(LogCapture::Lines().empty());
        } else {
            EXPECT_EQ(texture, nullptr) << c.name;
            EXPECT_EQ(LogCapture::Lines().size(), 1u) << c.name;
            EXPECT_TRUE(LogCapture::Contains("error: " + std::string(c.message))) << LogCapture::Lines().back();
        }
    }
    LogCapture::Clear();
    EXPECT_EQ(engine::Resources::Load<engine::Texture>("text"), nullptr);
    EXPECT_TRUE(LogCapture::Contains("error: text.png: not a PNG image")) << LogCapture::Lines().back();
}

}  // namespace
