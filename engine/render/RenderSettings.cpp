/*
 * Registers a reset with World that puts the ambient light back to its starting grey.
 */
#include "engine/render/RenderSettings.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

const bool resetRegistered [[maybe_unused]] =
    (World::AddStaticReset([] { RenderSettings::ambientLight = {0.35f, 0.35f, 0.35f, 1.0f}; }), true);

}  // namespace
}  // namespace engine
