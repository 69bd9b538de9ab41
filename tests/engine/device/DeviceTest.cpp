/*
 * Checks the desktop versions of the device calls: opening links, vibrating and naming the
 * platform. The calls are static, so the tests read their effect from the log and from the last
 * values Device keeps, which start afresh with each new world.
 */
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

using engine::Device;
using engine::LogCapture;
using engine::World;

namespace {

class DeviceServices : public testing::Test {
protected:
    void SetUp() override { LogCapture::Clear(); }
    World world;
};

// A link needs an accepted scheme, in upper or lower case, something after it, and no spaces or
// line breaks.
TEST_F(DeviceServices, OnlyWebAndStoreLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example.game", true},
        {"market://details?id=com.example.game", true},
        {"itms-apps://itunes.apple.com/app/id123456", true},
        {"http://example.com/privacy", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;end", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--evil", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so the count of refusals below belongs to this link alone.
        LogCapture::Clear();
        EXPECT_EQ(Device::OpenURL(c.url), c.opens) << c.url;
        if (c.opens) {
            EXPECT_TRUE(LogCapture::Contains(std::string("open url ") + c.url)) << c.url;
            EXPECT_EQ(Device::lastOpenedURL(), c.url);
        } else {
            EXPECT_EQ(LogCapture::Count("open url refused"), 1u) << c.url;
            // A refused link must not be remembered as opened. The rows that open come first, so a
            // real link is already held here.
            EXPECT_NE(Device::lastOpenedURL(), c.url);
        }
    }
}

TEST_F(DeviceServices, VibrationIsLoggedAndCountedPerWorld) {
    Device::Vibrate(100);
    Device::Vibrate(100);
    EXPECT_EQ(Device::vibrationCount(), 2);
    EXPECT_EQ(Device::lastVibrationMilliseconds(), 100);
    EXPECT_EQ(LogCapture::Count("vibrate 100 ms"), 2u);
    // A length of zero is neither counted nor remembered as a vibration.
    Device::Vibrate(0);
    EXPECT_EQ(Device::vibrationCount(), 2) << "nothing to do";
    // The count is reached through static calls but belongs to a world: building another one
    // starts it at 0.
    World next;
    EXPECT_EQ(Device::vibrationCount(), 0);
    EXPECT_EQ(Device::lastOpenedURL(), "");
}

TEST_F(DeviceServices, TheDesktopIsItsOwnPlatform) { EXPECT_EQ(engine::Application::platform(), "Desktop"); }

}  // namespace
