#pragma once
#include <limits>

#include "engine/scene/Reflection.h"

namespace engine {

/// A damped spring along or about one joint axis: force = positionSpring × offset −
/// positionDamper × relative velocity, at most maximumForce. Zero spring and damper: no drive.
struct JointDrive {
    static void Reflect(Reflection<JointDrive>& r);

    float positionSpring = 0.0f;  // N/m (N·m/rad for rotation)
    float positionDamper = 0.0f;  // N·s/m (N·m·s/rad)
    float maximumForce = std::numeric_limits<float>::max();

    bool active() const { return positionSpring > 0.0f || positionDamper > 0.0f; }
};

}  // namespace engine
