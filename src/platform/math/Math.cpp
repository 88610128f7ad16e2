/*
 * Implements the rotation helpers on top of glm, working in degrees outside and radians inside.
 * Vectors with no direction come out of Normalized as exact zero, and the functions here test for
 * that to fall back on a usable axis or on no rotation.
 */
#include "platform/math/Math.h"

namespace ember {
namespace {

float PositiveDegrees(float radians) {
    constexpr float kNoise = 1e-3f;  // Rounding must not turn 0 into 359.999.
    const float degrees = radians * kRadToDeg;
    // -90 becomes 270, while -0.0005 counts as noise and becomes 0.
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

Vec3 AnyPerpendicular(const Vec3& unit) {
    // A cross product with a nearly parallel vector is too short to trust, so a unit vector close
    // to y is crossed with kForward instead.
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

float Angle(const Vec3& a, const Vec3& b) {
    // atan2 needs no unit vectors and stays exact near 0 and 180, where an arc cosine loses
    // precision.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[2].x, m[2].z);
    // The third column is where z ends up, and its y is -sin(x). cosX is never negative, so x
    // stays within 90 degrees of level, and y and z carry the rest.
    const float x = std::atan2(-m[2].y, cosX);
    if (cosX < 1e-4f)  // Straight up or down, y and z turn about one line: y takes it all.
        return {PositiveDegrees(x), PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {PositiveDegrees(x), PositiveDegrees(std::atan2(m[2].x, m[2].z)),
            PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return {};
    Vec3 x = Normalized(Cross(up, z));
    // Happens when up is zero or lies along forward; any sideways axis then serves.
    if (x == Vec3{})
        x = AnyPerpendicular(z);
    // The y axis is rebuilt at right angles to the other two, so up is only a hint.
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const Vec3 axis = Cross(a, b);
    const bool opposite = Length(axis) <= kTinyLength && Dot(a, b) < 0;
    // Opposite directions give no axis of their own but still need a half turn. Equal ones pass a
    // zero axis, which AngleAxis turns into no rotation.
    return AngleAxis(Angle(a, b), opposite ? AnyPerpendicular(a) : axis);
}

Quat Inverse(const Quat& rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    // q and -q are the same rotation; a negative dot product means the blend would go the long way
    // round.
    const Quat near = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + near * t);
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace ember
