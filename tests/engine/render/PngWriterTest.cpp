/*
 * Writes images with WritePng and checks both outcomes. The good case reads the file back through
 * SDL_image, so the pixels are judged by a separate decoder. The refused cases run one test body
 * over a table of bad inputs, where the call has to return false and the captured log has to give
 * the reason.
 */
#include "engine/render/PngWriter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(PngWriter, WritesPixelsTopRowFirst) {
    // 3×2: a red top row over a see-through blue bottom row.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                         0,   0, 255, 128, 0, 0, 255, 128, 0, 0, 255, 128};
    const std::string path = ::testing::TempDir() + "hideout_png_writer.png";
    ASSERT_TRUE(WritePng(path, 3, 2, pixels));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, 3);
    EXPECT_EQ(surface->h, 2);
    const auto* top = static_cast<const uint8_t*>(surface->pixels);
    // Rows lie pitch bytes apart, which may be more than the 3 * 4 = 12 bytes of pixels. Bytes 8
    // to 11 of a row are its third pixel.
    const auto* bottom = top + surface->pitch;
    EXPECT_EQ(std::vector<uint8_t>(top, top + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(std::vector<uint8_t>(bottom + 8, bottom + 12), (std::vector<uint8_t>{0, 0, 255, 128}));
    SDL_FreeSurface(surface);
}

struct BadWrite {
    const char* name;
    std::string path;
    int width, height;
    size_t bytes;
    const char* message;
};

void PrintTo(const BadWrite& c, std::ostream* os) { *os << c.name; }

class PngWriterRefuses : public ::testing::TestWithParam<BadWrite> {};

TEST_P(PngWriterRefuses, AndSaysWhy) {
    // The captured log outlives a single case, so an earlier message could otherwise satisfy the
    // check below.
    LogCapture::Clear();
    const BadWrite& c = GetParam();
    EXPECT_FALSE(WritePng(c.path, c.width, c.height, std::vector<uint8_t>(c.bytes, 0)));
    EXPECT_TRUE(LogCapture::Contains(c.message)) << c.message;
}

// 4x4 RGBA needs 64 bytes, so 60 is four short. The 1x1 case brings its full 4 bytes, which leaves
// the folder as the reason to fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngWriterRefuses,
    ::testing::Values(
        BadWrite{"ShortPixels", ::testing::TempDir() + "short.png", 4, 4, 60, "60 bytes for 4x4 RGBA pixels"},
        BadWrite{"NoSize", ::testing::TempDir() + "empty.png", 0, 0, 0, "0 bytes for 0x0 RGBA pixels"},
        BadWrite{"MissingFolder", "/nonexistent-folder/shot.png", 1, 1, 4, "png /nonexistent-folder/shot.png: cannot write the file"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace engine
