/*
 * Converts vectors, rotations and poses between GLM and Bullet by value, so the results share no
 * storage with their sources.
 */
#pragma once
// The one place where engine (GLM) and Bullet types meet.
#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }

// Bullet's constructor takes w last and GLM's takes it first; swapping them would compile and give
// a wrong rotation.
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

inline btTransform ToBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

/// Bullet stores rows, GLM stores columns.
inline glm::mat3 ToGlm(const btMatrix3x3& m) {
    // The element at row 0, column 1 is m[0][1] in Bullet and out[1][0] here.
    glm::mat3 out;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out[col][row] = m[row][col];
    return out;
}

}  // namespace engine
