#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"

namespace game {

/// Spins its object about its own axes by a fixed amount every frame (not every second).
class Rotate : public engine::Behaviour {
public:
    glm::vec3 rotateDirection{0.0f};  // degrees per frame about each own axis, before `speed`
    float speed = 0.0f;

    void Update() override;

    static void Reflect(engine::Reflection<Rotate>& r);
};

}  // namespace game
