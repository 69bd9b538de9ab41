#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace engine {

/// How a surface looks: colour (its alpha is the opacity of transparent materials), an
/// optional texture multiplied with it, and whether it is blended over what is behind.
/// Loaded by name from "<name>.material.json" under the content folder and shared by everything
/// that loads it: {"color": [r, g, b, a], "texture": "<image name>", "transparent": true}, every
/// field optional. Renderers hand out their own copies (see Renderer::GetMaterials).
class Material {
public:
    Material() = default;
    /// A copy belongs to no renderer.
    Material(const Material& other);
    Material& operator=(const Material& other);

    std::string name;
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> texture;
    bool transparent = false;

private:
    friend class Renderer;
    ObjectHandle owner_;  // the renderer this copy was made for; none for shared materials
};

}  // namespace engine
