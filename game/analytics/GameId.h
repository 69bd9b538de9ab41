#pragma once
#include <string>

#include "engine/scene/Reflection.h"

namespace game {

/// Turns a store link into the app id the attribution SDK wants.
class GameId : public engine::Behaviour {
public:
    static std::string ID(const std::string& gamelink);
    /// Drops, in order, the characters of the Android store's details link with an empty id; it
    /// compares character by character and never searches, so a link that does not begin like
    /// the template keeps most of itself.
    static std::string AndroidID(const std::string& gamelink);
    /// The digits after "id" in the last path segment of an iOS store link.
    static std::string IOS_ID(const std::string& gamelink);

    static void Reflect(engine::Reflection<GameId>& r);
};

}  // namespace game
