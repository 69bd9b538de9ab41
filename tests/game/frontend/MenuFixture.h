#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/World.h"
#include "support/UiElements.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace menu_test {

/// The shipped main-menu scene, loaded on a screen of `width` × `height` with the given stored
/// values written first; its first frame has run.
struct Menu {
    explicit Menu(int width = 1080, int height = 1920);
    /// Writes stored values, then loads the menu.
    void Load();

    engine::World world;

    /// The object named `path` ("MainPage/PlayButton"), found below the menu canvas.
    engine::SceneObject* Object(const std::string& path) const;
    engine::Button* ButtonAt(const std::string& path) const;
    /// Taps a button where it is on screen, through the scripted touch path, and lets it act.
    void Tap(const std::string& path);
};

engine::WorldOptions Screen(int width, int height);
using test::CentreOf;  // the middle of a UI element, where a finger presses it

}  // namespace menu_test
