/*
 * Plays out the two ends of a bomb: `Diffuse` calms it, while `ExplodeCoRoutine` waits, cuts the
 * camera to the bomb's viewpoint and sets it off a second later. `Explode` then plays the sounds,
 * places copies of the effect templates, pushes the bodies in reach, takes the bomb off the
 * level's list and destroys its object. `Start` has to run first, since it loads the clips that
 * `Explode` plays.
 */
#include "game/levels/bomb/Bomb.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"
#include "game/camera/CameraMotionControls.h"
#include "game/frontend/VibratoryMotion.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"

namespace game {

void Bomb::Start() {
    explosionEffect = engine::Resources::Load<engine::AudioClip>("Grenade6Short");
    fireAudioEffect = engine::Resources::Load<engine::AudioClip>("fire3");
}

// The copy is activated last, so that it is already in place when it goes live; a template that
// isn't set is simply left out.
void Bomb::Spawn(engine::SceneObject* effect, const glm::quat& rotation) {
    if (!effect) return;
    engine::SceneObject* copy = engine::Instantiate(*effect);
    copy->transform().SetPosition(transform().position());
    copy->transform().SetRotation(rotation);
    copy->SetActive(true);
}

void Bomb::Diffuse() {
    // This effect keeps its template's own rotation, where the blast and the fire take the bomb's.
    if (diffuseEffect) Spawn(diffuseEffect, diffuseEffect->transform().rotation());
    if (sparkEffect) sparkEffect->SetActive(false);
    if (auto* shaking = gameObject().GetComponent<VibratoryMotion>()) shaking->StopAllRoutines();
}

engine::Routine Bomb::ExplodeCoRoutine(float delay, Level_Handler* level_Handler) {
    // The bomb or the level may be gone after a wait. `self` is tested each time before members
    // are touched; a lost level is passed on as null, which `Explode` accepts.
    const engine::Ref<Bomb> self = this;
    const engine::Ref<Level_Handler> level = level_Handler;
    co_await engine::WaitSeconds{delay};
    if (!self) co_return;
    explodeCountdownStarted = true;
    ExplodeEffect();
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    Explode(level);
    hasExploded = true;
}

void Bomb::ExplodeEffect() {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera or a viewpoint only the cut is dropped; the explosion still follows.
    if (!cam || !camPos) return;
    // The orbit camera places itself after every frame: it lets go for the cut to hold.
    if (auto* orbit = cam->gameObject().GetComponent<CameraMotionControls>()) orbit->SetEnabled(false);
    cam->orthographicSize = 3.0f;
    cam->transform().SetPosition(camPos->transform().position());
    cam->transform().SetRotation(camPos->transform().rotation());
}

void Bomb::Explode(Level_Handler* level_Handler) {
    const glm::vec3 at = transform().position();
    engine::AudioSource::PlayClipAtPoint(explosionEffect, at, 1.0f);
    engine::AudioSource::PlayClipAtPoint(fireAudioEffect, at, 0.75f);
    Spawn(blastEffect, transform().rotation());

    for (engine::Collider* reached : engine::Physics::OverlapSphere(at, blastRadius)) {
        // Triggers become solid and kinematic bodies are released before the push, because a
        // kinematic body doesn't answer to forces. Neither change is undone afterwards.
        if (reached->isTrigger) reached->isTrigger = false;
        if (auto* body = reached->gameObject().GetComponent<engine::Rigidbody>()) {
            if (body->isKinematic) body->isKinematic = false;
            body->AddExplosionForce(blastForce, at, blastRadius);
        }
    }
    Spawn(fireEffect, transform().rotation());

    if (level_Handler) {
        auto* hidden = gameObject().GetComponent<Objects_Hidden>();
        // The bomb leaves the list before `IsLevelFailed` runs, so that the level no longer counts
        // it there.
        std::erase_if(level_Handler->objs_Hidden,
                      [&](const engine::Ref<Objects_Hidden>& o) { return o.get() == hidden; });
        level_Handler->IsLevelFailed();
    }
    engine::Destroy(&gameObject());
}

// The two flags and the audio clips aren't listed, as the code sets them while running.
void Bomb::Reflect(engine::Reflection<Bomb>& r) {
    r.Field("blastRadius", &Bomb::blastRadius)
        .Field("blastForce", &Bomb::blastForce)
        .Field("blastEffect", &Bomb::blastEffect)
        .Field("fireEffect", &Bomb::fireEffect)
        .Field("camPos", &Bomb::camPos)
        .Field("sparkEffect", &Bomb::sparkEffect)
        .Field("diffuseEffect", &Bomb::diffuseEffect);
}

}  // namespace game

using game::Bomb;
ENGINE_REFLECT(Bomb);
