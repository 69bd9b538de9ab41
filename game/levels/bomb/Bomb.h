#pragma once
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioClip;
}

namespace game {

class Level_Handler;

/// A bomb of a bomb level, beside its Objects_Hidden: finding it defuses it; when the level is
/// lost it goes off in its turn, the camera cut to its viewpoint, throwing loose things about.
class Bomb : public engine::Behaviour {
public:
    float blastRadius = 0.0f;
    float blastForce = 0.0f;
    engine::Ref<engine::SceneObject> blastEffect;  // inactive templates in the scene
    engine::Ref<engine::SceneObject> fireEffect;
    engine::Ref<engine::SceneObject> camPos;
    engine::Ref<engine::SceneObject> sparkEffect;
    bool explodeCountdownStarted = false;
    bool hasExploded = false;
    engine::Ref<engine::SceneObject> diffuseEffect;
    std::shared_ptr<engine::AudioClip> explosionEffect;
    std::shared_ptr<engine::AudioClip> fireAudioEffect;

    void Start() override;

    void Diffuse();
    /// Run on the level handler, so that it outlives the bomb.
    engine::Routine ExplodeCoRoutine(float delay, Level_Handler* level_Handler);
    void ExplodeEffect();
    void Explode(Level_Handler* level_Handler);

    static void Reflect(engine::Reflection<Bomb>& r);

private:
    /// A copy of the inactive template `effect`, live at the bomb.
    void Spawn(engine::SceneObject* effect, const glm::quat& rotation);
};

}  // namespace game
