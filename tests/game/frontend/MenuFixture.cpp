/*
 * Drives the main-menu scene for tests. The constructor just creates the world, so a test can
 * write stored values before Load brings in scene 1 and runs a frame. Tap then finds an object
 * below the canvas and presses its centre through scripted touch.
 */
#include "game/frontend/MenuFixture.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace menu_test {

engine::WorldOptions Screen(int width, int height) {
    engine::WorldOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

Menu::Menu(int width, int height) : world(Screen(width, height)) {}

void Menu::Load() {
    EXPECT_TRUE(world.Scenes().LoadNow(1));
    world.Frame();
}

engine::SceneObject* Menu::Object(const std::string& path) const {
    engine::SceneObject* canvas = world.Find("MainMenuCanvas");
    if (!canvas) return nullptr;
    engine::Transform* t = canvas->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

engine::Button* Menu::ButtonAt(const std::string& path) const {
    engine::SceneObject* o = Object(path);
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

void Menu::Tap(const std::string& path) {
    engine::SceneObject* o = Object(path);
    // A failed assertion leaves Tap alone; the calling test carries on.
    ASSERT_NE(o, nullptr) << path;
    auto& script = world.Get<engine::InputSystem>()->scripted();
    script.Tap(CentreOf(*o));
    world.RunUntil([&] { return script.Idle(); }, 2.0f);
    // One more frame after the touch script ends, so the press can take effect.
    world.Frame();
}

}  // namespace menu_test
