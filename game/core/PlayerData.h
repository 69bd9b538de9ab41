/*
 * Describes one shop entry as reflected data: the object to show, its price, and whether it has
 * been bought.
 */
#pragma once
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// One character of the shop.
struct PlayerData {
    engine::Ref<engine::SceneObject> player;
    int price = 0;
    bool isPurchased = false;

    static void Reflect(engine::Reflection<PlayerData>& r) {
        r.Field("player", &PlayerData::player).Field("price", &PlayerData::price).Field("isPurchased", &PlayerData::isPurchased);
    }
};

}  // namespace game
