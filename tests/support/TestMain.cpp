#include <gtest/gtest.h>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read the captured lines; the console copy would only drown the summary.
    engine::LogCapture::SetEcho(std::getenv("HIDEOUT_TEST_ECHO") != nullptr);
    return RUN_ALL_TESTS();
}
