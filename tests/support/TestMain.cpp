#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

// Each test reads only the lines it caused, whatever ran before it in the same process.
class FreshLogPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::LogCapture::Clear(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Drawing tests need a GL context without a display; nothing may try a real sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLogPerTest);
    // Tests read the captured lines; the console copy would only drown the summary.
    engine::LogCapture::SetEcho(std::getenv("HIDEOUT_TEST_ECHO") != nullptr);
    return RUN_ALL_TESTS();
}
