#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// The revive offer shown when a level's time runs out. For now the pop-up shows the player's
/// cash and can only be declined.
class ReviveManager : public engine::Behaviour {
public:
    virtual void InitRevive();
    /// The player declines: the level is lost.
    void CloseRevive();

    static void Reflect(engine::Reflection<ReviveManager>& r);
};

}  // namespace game
