#pragma once
// Building small UI trees by code and reading back what the UI draws.
#include <string>
#include <glm/glm.hpp>

#include "engine/render/FrameData.h"
#include "engine/scene/World.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace uitest {

/// A headless world whose content folder is tests/data/ui (its clips).
engine::WorldOptions UiContent(int screenWidth = 1080, int screenHeight = 1920);
std::string ScenePath(const std::string& name);

engine::SceneObject* MakeCanvas(engine::World& world, const std::string& name, int sortOrder = 0);
/// An element pinned to its parent's bottom-left corner: `min` is its own bottom-left corner
/// in reference pixels from there.
engine::RectTransform* MakeBox(engine::World& world, engine::Transform& parent, const std::string& name, glm::vec2 min, glm::vec2 size);
engine::Image* MakeImage(engine::World& world, engine::Transform& parent, const std::string& name, glm::vec2 min, glm::vec2 size);

/// Taps `point` (screen pixels) and runs the two frames of the tap.
void Tap(engine::World& world, glm::vec2 point);

/// The UI part of the frame the renderer would draw now.
const engine::FrameData& UiFrame(engine::World& world);
/// Total area of the UI triangles, in square screen pixels.
float UiArea(const engine::FrameData& frame);
/// True when some UI triangle covers `point`.
bool UiCovers(const engine::FrameData& frame, glm::vec2 point);

}  // namespace uitest
