#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Text;
}

namespace game {

/// A strip across the top of the screen telling the player that content failed: shown over
/// whatever scene is up, kept across scene changes and gone after a few seconds. It lets presses
/// through to the screen below.
class ErrorNotice : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 8.0f;

    engine::Ref<engine::Text> label;

    /// Shows `message` for kShowSeconds, in the notice already up if there is one.
    static ErrorNotice* Show(const std::string& message);

    static void Reflect(engine::Reflection<ErrorNotice>& r);

private:
    engine::Routine HideAfter(float seconds);
};

}  // namespace game
