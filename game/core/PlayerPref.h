#pragma once
#include <string>

#include "engine/scene/Reflection.h"

namespace game {

enum class DataType : int { None = 0, int_ = 1, float_ = 2, string_ = 3 };

struct PlayerPrefSetting {
    std::string playerPref_Tag;
    std::string playerPref_Value;
    DataType dataType = DataType::None;
    static void Reflect(engine::Reflection<PlayerPrefSetting>& r);
};

/// Writes one preference from a typed setting (an editor tool; bound to a button if at all).
class PlayerPref : public engine::Behaviour {
public:
    PlayerPrefSetting playerPrefSetting;

    void SetPlayerPref();

    static void Reflect(engine::Reflection<PlayerPref>& r);
};

}  // namespace game
