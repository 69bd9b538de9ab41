#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"

namespace engine {

/// In scene files ("lightType"): 0 directional, 1 point.
enum class LightType { Directional, Point };

/// A light source. A directional light shines along its object's forward axis (+z) everywhere;
/// a point light shines from its object's position and fades to nothing at `range`.
class Light : public Behaviour {
public:
    static void Reflect(Reflection<Light>& r);

    LightType type = LightType::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights, world units

    /// Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& enabledLights();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
