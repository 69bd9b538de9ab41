#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class CapsuleCollider;
class Material;
class Renderer;
}  // namespace engine

namespace game {

class Level_Handler;

/// A findable object of a hidden-object level (and each bomb of a bomb level): its tap
/// collider, what happens when it is found, and the hint effect that points at it.
class Objects_Hidden : public engine::Behaviour {
public:
    engine::Ref<Level_Handler> level_Handler;
    engine::Ref<engine::SceneObject> ghostObj;
    engine::Ref<engine::Renderer> rend_;
    std::shared_ptr<engine::Material> mat_;
    engine::Ref<engine::CapsuleCollider> collider;
    float minColValue = 0.5f;

    void Start() override;

    void ObjectFound();
    void ShowHint();

    static void Reflect(engine::Reflection<Objects_Hidden>& r);

private:
    engine::Routine ColliderSize();
    engine::Routine AnimationAfteCollect();
    engine::Routine ChangeHintPointerPos();
    engine::Routine ChangeObjectToGhost(glm::vec3 pointerStartPos, glm::vec3 pointerStartScale);
    /// Every material slot of the renderer (at least one) becomes the ghost material.
    void UseGhostMaterial();
    void SetMaterialsColor(const glm::vec4& color);
    /// A capsule fitted around what the object draws, as the platform fits a new one.
    void AddFittedCapsule();
};

}  // namespace game
