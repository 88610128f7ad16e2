#pragma once

#include "platform/math/Math.h"

#include <LinearMath/btTransform.h>

// Bullet does not care which hand space has, so values cross unchanged.
namespace ember {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Whether a position or a size is fit for the solver: finite, and far from overflow.
inline bool IsUsable(const Vec3& v) {
    constexpr float kLimit = 1e6f;
    return std::abs(v.x) < kLimit && std::abs(v.y) < kLimit && std::abs(v.z) < kLimit;
}

inline bool IsUsable(const Vec3& position, const Quat& rotation) {
    return IsUsable(position) && IsFinite(rotation) && glm::dot(rotation, rotation) > kTinyLength;
}

}  // namespace ember
