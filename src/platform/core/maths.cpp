/*
 * Works out scalar, vector, rotation and box results. Nothing is kept between calls, so they need
 * no order. Angles come in and go out in degrees and turn to radians only beside the trigonometry.
 * `STB_PERLIN_IMPLEMENTATION` puts the noise library's function bodies into this translation unit;
 * a second one defining it would clash at link time.
 */
#include "platform/core/maths.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace dentwell {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product of near-parallel vectors is almost zero, so a direction close to vertical
    // is crossed with `kForward` instead.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

/// Rounding noise just below zero must not read as 360.
float PositiveDegrees(float radians) {
    const float degrees = radians * kRadToDeg;
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    // `floor` rounds down, so negative values wrap upwards: -30 in 360 gives -30 + 360 = 330. The
    // clamp catches rounding at either end.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; the way back wraps to 340 and becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0)); }

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = Distance(current, target);
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float squared = SqrLength(onto);
    return squared > 1e-12f ? onto * (Dot(v, onto) / squared) : Vec3();
}

float Angle(Vec3 from, Vec3 to) {
    if (SqrLength(from) * SqrLength(to) < 1e-30f) return 0;
    // Stays accurate near 0 and 180, where an arc cosine does not. Neither vector needs unit
    // length, as both arguments scale alike.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    // `right.y` and `up.y` share the cosine of the pitch as a factor, which cancels in `atan2`. It
    // vanishes when looking straight up or down, so that case has to return first.
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    if (right == Vec3()) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalising this halves the angle: at 90 degrees w becomes 1 / sqrt(2), the cosine of 45.
    // For opposite vectors all four parts approach zero, hence the separate half turn.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips `to`
    // and keeps the blend on the short way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat from, Quat to) {
    const Quat turn = Inverse(from) * to;
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

void Bounds::Encapsulate(Vec3 point) { Encapsulate(Bounds{point, {}}); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach;
    // Absolute values add up the furthest reach along each world axis, whichever corner leads.
    // Extents (2, 1, 1) turned 90 degrees about y become (1, 1, 2).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {Vec3(matrix * Vec4(center, 1)), reach};
}

}  // namespace dentwell
