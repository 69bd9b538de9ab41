#include "game/levels/match/Scatter.h"

#include "engine/random/Random.h"

namespace game {

float RandomBetween(float min, float max) {
    // The generator's raw 32 bits are the same everywhere; the standard's real distributions
    // are not.
    const double unit = double(engine::Random::ForDraw()()) / 4294967295.0;
    return float(double(min) + (double(max) - double(min)) * unit);
}

glm::vec3 RandomPointIn(const glm::vec3& min, const glm::vec3& max) {
    const float x = RandomBetween(min.x, max.x);
    const float y = RandomBetween(min.y, max.y);
    const float z = RandomBetween(min.z, max.z);
    return {x, y, z};
}

}  // namespace game
