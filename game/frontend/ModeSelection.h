#pragma once
#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// The main page's strip of two environments: a button slides the chosen one into view and is
/// dimmed; only the first can be played, so the second hides the play button.
class ModeSelection : public engine::Behaviour {
public:
    enum class ModeType : int { EnvOne = 0, EnvTwo = 1 };

    glm::vec3 envOnePos{0.0f};
    glm::vec3 envTwoPos{0.0f};
    engine::Ref<engine::SceneObject> envParent;
    engine::RoutineId currentSlide = 0;
    int moveCount = 0;  // 1 while the first environment is shown, 0 while the second is

    /// Every visit opens on the first environment.
    void Start() override;
    /// Slides to `modeType` unless it is already the one shown.
    void Modemanager(ModeType modeType);
    /// Moves `target` from `starting` to `ending` over `completeTime` seconds, ending exactly there.
    static engine::Routine Move(engine::Ref<engine::SceneObject> target, glm::vec3 starting, glm::vec3 ending,
                                float completeTime);

    static void Reflect(engine::Reflection<ModeSelection>& r);

private:
    void SlideTo(glm::vec3 position);
};

}  // namespace game
