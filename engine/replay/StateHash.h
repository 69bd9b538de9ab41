#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

/// A fingerprint of the game's state that comes out the same for the same session on any
/// machine: the stored preferences, the active scene, every object's active flag and local
/// transform, and whatever game code adds. Numbers are rounded to four decimals first, so the
/// last bits of a float never decide it.
class StateHash {
public:
    /// Adds the numbers `part` returns, under `name`, to every hash from now on: game state
    /// that objects and preferences don't show (a countdown, say).
    static void AddPart(std::string name, std::function<std::vector<double>()> part);

    /// The text the hash is taken over, one line per preference, object and part.
    static std::string Canonical(World& world);
    /// 64-bit FNV-1a of Canonical(), as 16 hex digits.
    static std::string Of(World& world);
};

}  // namespace engine
