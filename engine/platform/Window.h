#pragma once
#include <glm/glm.hpp>

#include "engine/render/FrameData.h"

namespace engine {

/// The game's window and the renderer that draws into it.
class Window {
public:
    virtual ~Window() = default;
    /// Size of the drawable in pixels (larger than the window's size on high-DPI screens).
    virtual glm::ivec2 DrawableSize() const = 0;
    /// Draws into this window; lives as long as the window.
    virtual RenderBackend& renderer() = 0;
};

}  // namespace engine
