/*
 * Checks how Net answers file URLs, unknown schemes and image downloads, and how the URL helpers
 * encode, resolve and classify. Requests are queued first and answered while the world runs
 * frames, so each Net test keeps its results in optionals that the callbacks fill by reference.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/net/Net.h"
#include "engine/net/Url.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"

namespace {

using engine::Net;

// Takes the optional by reference because the callback writes to it between frames. Ten frames
// without an answer end the wait, and the empty result then fails the caller's assertion.
template <class Answer>
std::optional<Answer> RunUntilAnswered(engine::World& world, std::optional<Answer>& answer) {
    for (int frame = 0; frame < 10 && !answer; ++frame) world.Frame();
    return answer;
}

TEST(Net, AFileUrlIsReadAndAnswersWithTheNextFrame) {
    engine::World world;
    engine::test::TempFolder folder;
    std::ofstream(folder.File("a b.txt")) << "hello";
    std::optional<engine::HttpResponse> got, missing;
    // The %20 has to be decoded to find "a b.txt" on disk.
    Net::Get("file://" + folder.Path() + "/a%20b.txt", [&](const engine::HttpResponse& r) { got = r; });
    Net::Get("file://" + folder.Path() + "/none.txt", [&](const engine::HttpResponse& r) { missing = r; });
    // Get must not call back from inside itself, even for a local file that could be read at once.
    EXPECT_FALSE(got.has_value());
    ASSERT_TRUE(RunUntilAnswered(world, got));
    EXPECT_TRUE(got->ok());
    EXPECT_EQ(got->body, "hello");
    // The wait above ended with the first answer, so this also requires the second request to be
    // answered by that same frame.
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->status, 404);
}

TEST(Net, OtherSchemesAreRefused) {
    engine::World world;
    // A foreign scheme, a scheme without slashes and no scheme at all take the same refusal.
    for (const std::string url : {"ftp://example.com/a.txt", "javascript:alert(1)", "relative/a.txt"}) {
        std::optional<engine::HttpResponse> got;
        Net::Get(url, [&](const engine::HttpResponse& r) { got = r; });
        ASSERT_TRUE(RunUntilAnswered(world, got)) << url;
        EXPECT_FALSE(got->ok());
        EXPECT_EQ(got->error, url + ": only http, https and file URLs are fetched");
    }
}

TEST(Net, ADownloadedImageIsDecodedAndOneTooLargeIsRefusedFirst) {
    engine::World world;
    engine::test::TempFolder folder;
    ASSERT_TRUE(engine::WritePng(folder.File("small.png"), 8, 4, std::vector<uint8_t>(8 * 4 * 4, 200)));
    // One pixel too wide and only 2 high, so the width alone breaks the limit. With 1024 allowed
    // that is 1025 * 2 * 4 = 8200 bytes.
    ASSERT_TRUE(engine::WritePng(folder.File("large.png"), Net::kMaxImageSide + 1, 2,
                                 std::vector<uint8_t>((Net::kMaxImageSide + 1) * 2 * 4, 200)));
    std::ofstream(folder.File("text.png")) << "not an image";
    std::optional<Net::Image> small, large, text;
    Net::GetImage("file://" + folder.File("small.png"), [&](const Net::Image& i) { small = i; });
    Net::GetImage("file://" + folder.File("large.png"), [&](const Net::Image& i) { large = i; });
    Net::GetImage("file://" + folder.File("text.png"), [&](const Net::Image& i) { text = i; });
    // Waits on the request queued last; the lines below read `small` and `large` as already
    // answered.
    ASSERT_TRUE(RunUntilAnswered(world, text));
    ASSERT_TRUE(small->texture);
    EXPECT_EQ(small->texture->width, 8);
    EXPECT_FALSE(large->texture);
    EXPECT_NE(large->error.find("larger than the 1024 x 1024 allowed"), std::string::npos) << large->error;
    EXPECT_NE(text->error.find("text.png: not a PNG image"), std::string::npos) << text->error;
}

TEST(Url, NamesArePercentEncodedAndRelativeLinksResolvedAgainstTheirFolder) {
    // The slash is encoded too, so a name with "../" in it stays a single path segment.
    EXPECT_EQ(engine::PercentEncode("My Game/../x?y=1&z"), "My%20Game%2F..%2Fx%3Fy%3D1%26z");
    EXPECT_EQ(engine::ResolveUrl("http://h/wp-content/AppsList.txt", "icons/a.png"), "http://h/wp-content/icons/a.png");
    EXPECT_EQ(engine::ResolveUrl("http://h/wp-content/AppsList.txt", "https://cdn/a.png"), "https://cdn/a.png");
    EXPECT_TRUE(engine::IsHttpUrl("HTTPS://x"));
    EXPECT_FALSE(engine::IsHttpUrl("file:///etc/passwd"));
    // The scheme alone is not enough without the two slashes.
    EXPECT_FALSE(engine::IsHttpUrl("http:"));
}

}  // namespace
