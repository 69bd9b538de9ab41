// The consent prompt of the shipped splash scene holds back the splash and the maker's SDK object.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Constant.h"
#include "game/frontend/ConscentPopup.h"
#include "game/frontend/MenuFixture.h"
#include "game/frontend/Splash.h"

namespace {

using engine::PlayerPrefs;

// The splash scene with its prompt, one frame after loading. A negative stored value leaves the
// consent key absent, as on a fresh install.
struct SplashScene {
    engine::World world{menu_test::Screen(1080, 1920)};
    game::ConscentPopup* popup = nullptr;

    explicit SplashScene(int stored) {
        // Must come before the scene loads, since the prompt decides from the stored value in its
        // first frame.
        if (stored >= 0) PlayerPrefs::SetInt("ConsentPopUp", stored);
        EXPECT_TRUE(world.Scenes().LoadNow(0));
        popup = world.FindObjectOfType<game::ConscentPopup>(true);
        world.Frame();
    }
    bool popupShown() const { return popup->gameObject().activeInHierarchy(); }
    bool sdkActive() const { return popup->korManager->activeSelf(); }
    void Tap(const std::string& button) {
        engine::Transform* t = popup->transform().Find("Window/" + button);
        // A failed ASSERT leaves just this helper, and the calling test goes on to its own checks.
        ASSERT_NE(t, nullptr) << button;
        auto& script = world.Get<engine::InputSystem>()->scripted();
        script.Tap(menu_test::CentreOf(t->gameObject()));
        // Waits until the scripted press and release have both been played, then runs one more
        // frame so that the button's effects are in place.
        world.RunUntil([&] { return script.Idle(); }, 2.0f);
        world.Frame();
    }
};

TEST(Consent, AFreshInstallWaitsInTheSplashSceneUntilAccept) {
    SplashScene splash(-1);
    ASSERT_NE(splash.popup, nullptr);
    // Far longer than the 3.5 seconds allowed for the splash after Accept, so still being in scene
    // 0 means it is held and not merely slow.
    splash.world.RunSeconds(10.0f);
    EXPECT_EQ(engine::ActiveSceneIndex(), 0);
    EXPECT_TRUE(splash.popupShown());
    EXPECT_FALSE(splash.sdkActive());
    // The disabled splash component is what keeps the scene from moving on; accepting enables it
    // along with the SDK object.
    EXPECT_FALSE(splash.popup->splash->enabled());

    splash.Tap("Accept");
    // The key goes through two steps: 1 when the player accepts, then 2 once the ads script has
    // passed the consent on.
    EXPECT_EQ(PlayerPrefs::GetInt("ConsentPopUp", 0), 1);
    EXPECT_FALSE(splash.popupShown());
    EXPECT_TRUE(splash.sdkActive());
    EXPECT_TRUE(splash.world.RunUntil([] { return engine::ActiveSceneIndex() == 1; }, 3.5f));
    EXPECT_EQ(PlayerPrefs::GetInt("ConsentPopUp", 0), 2) << "passed on by the ads script, once the ads began";
}

TEST(Consent, PrivacyPolicyOpensTheLinkAndLeavesTheStoredValue) {
    SplashScene splash(-1);
    splash.Tap("PrivacyPolicy");
    EXPECT_EQ(engine::Device::lastOpenedURL(), game::Constant::m_PrivacyPolicy());
    // The default of -1 shows that the key is still absent, so the prompt will come up again at
    // the next start.
    EXPECT_EQ(PlayerPrefs::GetInt("ConsentPopUp", -1), -1) << "not even written";
    EXPECT_TRUE(splash.popupShown());
    EXPECT_FALSE(splash.sdkActive());
}

// Both values count as consent: 1 is accepted but not yet passed on, 2 is passed on. The
// constructor has run a single frame, so the prompt has to be gone by then.
TEST(Consent, StoredConsentSkipsThePromptInTheFirstFrame) {
    for (int stored : {1, 2}) {
        SplashScene splash(stored);
        EXPECT_FALSE(splash.popupShown()) << stored;
        EXPECT_TRUE(splash.sdkActive()) << stored;
        EXPECT_TRUE(splash.popup->splash->enabled()) << stored;
        // Read before the world runs on, because the ads script later turns a 1 into 2.
        EXPECT_EQ(PlayerPrefs::GetInt("ConsentPopUp", 0), stored) << "left for the ads script";
        EXPECT_TRUE(splash.world.RunUntil([] { return engine::ActiveSceneIndex() == 1; }, 3.5f)) << stored;
    }
}

}  // namespace
