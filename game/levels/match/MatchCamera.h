#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"

namespace engine {
class AudioSource;
}

namespace game {

class DragRigidbody;
class MatchObjects;

/// The pointer of the match and sort levels: picks the draggable object under the finger,
/// carries it while the finger moves and lets it go when the finger lifts. The level
/// controllers switch it with `isCamActive`.
class MatchCamera : public engine::Behaviour {
public:
    bool canDrag = false;
    engine::Ref<MatchObjects> matchObjects;
    int layerMask = 0;
    engine::Ref<engine::AudioSource> pickUpSound;
    bool isCamActive = false;
    std::string gameMode;
    engine::Ref<DragRigidbody> objectSelected;

    void Start() override;
    void Update() override;

    void InitCamera();
    void DetectObject(const glm::vec3& screenPosition);
    void DragObject();
    void ReleaseObject();
    void CanControl(bool canControl);

    static void Reflect(engine::Reflection<MatchCamera>& r);
};

}  // namespace game
