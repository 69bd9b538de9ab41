#pragma once
#include <glm/glm.hpp>

namespace engine {

/// Scene-wide lighting, reset with every World.
struct RenderSettings {
    /// Light that reaches every lit surface whatever the lights do: a room whose lights are all
    /// off stays dark but readable.
    static inline glm::vec4 ambientLight{0.35f, 0.35f, 0.35f, 1.0f};
};

}  // namespace engine
