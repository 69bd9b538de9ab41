#pragma once
#include "engine/scene/Reflection.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Level building: tells where a box collider's faces lie. Logs its centre and extent when the
/// level starts; `ShowFaces` (a hideout-tool command) logs the face centres and the bounds.
class SetCollider : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> boxColl;
    float scale_ = 0.1f;

    void Start() override;
    void ShowFaces();

    static void Reflect(engine::Reflection<SetCollider>& r);
};

}  // namespace game
