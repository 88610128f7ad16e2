#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace ember {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Default-constructed as no rotation.
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
/// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// NaN counts as 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <int N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a, b);
}

template <int N>
float LengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

template <int N>
float Length(const glm::vec<N, float>& v) {
    return glm::length(v);
}

template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::length(a - b);
}

/// The unit vector, or zero for a vector with no direction.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : glm::vec<N, float>(0);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

inline bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool IsFinite(const Quat& q) {
    return IsFinite(Vec3{q.x, q.y, q.z}) && std::isfinite(q.w);
}

/// The angle between two directions, 0 to 180; 0 when either has none.
float Angle(const Vec3& a, const Vec3& b);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The angles that FromEuler takes, each in 0 to 360.
Vec3 ToEuler(const Quat& rotation);
/// No rotation for an axis with no direction.
Quat AngleAxis(float degrees, const Vec3& axis);
/// Points z along forward; no rotation when that has no direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// The shortest turn that takes one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Inverse(const Quat& rotation);
/// These two take the short way round and give a unit rotation.
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace ember
