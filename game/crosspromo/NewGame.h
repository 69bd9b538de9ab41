#pragma once
#include <string>

#include "engine/scene/Reflection.h"

namespace game {

/// The main menu's new-game button: opens the store page of the first app this game promotes.
class NewGame : public engine::Behaviour {
public:
    void NewGameButton();
    void onOpenStoreLinkGenerated(const std::string& link);

    static void Reflect(engine::Reflection<NewGame>& r);
};

}  // namespace game
