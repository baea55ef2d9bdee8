/*
 * Implements the wrapping, byte packing, transform and smoothing helpers. The functions keep no
 * state between calls. The vector helpers work on copies, so a transform changes only when its
 * setter receives the result.
 */
#include "framework/utils/extensions.h"

namespace dentwell {
namespace {

constexpr float kByteMiddle = 128;

// The axis value serves directly as the component's index.
Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[static_cast<int>(axis)] = value;
    return vector;
}

}  // namespace

int MathExtentions::Repeat(int value, int min, int max) {
    // Counted in 64 bits, because the full int range has 4294967296 values. A maximum below the
    // minimum leaves no values and gives min.
    const std::int64_t count = std::int64_t{max} - min + 1;
    if (count <= 0) return min;
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again: -1 in 0..2 gives -1, then 2.
    return static_cast<int>(min + ((std::int64_t{value} - min) % count + count) % count);
}

float MathExtentions::Repeat(float value, float min, float max) {
    if (max <= min) return min;
    const float wrapped = min + dentwell::Repeat(value - min, max - min);
    // Rounding in the addition can land exactly on max, which is outside the range and therefore
    // becomes min.
    return wrapped < max ? wrapped : min;
}

std::uint8_t MathExtentions::ToByte01(float value) {
    // -1 gives 0, 0 gives 128 and 1 gives 256, which the clamp lowers to 255. ToFloat01 turns that
    // into about 0.992, so 1 does not come back exactly.
    return static_cast<std::uint8_t>(dentwell::Clamp(value * kByteMiddle + kByteMiddle, 0, 255));
}

float MathExtentions::ToFloat01(std::uint8_t byte) { return (byte - kByteMiddle) / kByteMiddle; }

void OtherExtentions::SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const Transform* child : object.transform().Children()) SetLayerRecursively(child->gameObject(), layer);
}

namespace TransformExtensions {

void SetGlobalX(Transform& transform, float x) { transform.SetPosition(With(transform.Position(), Axis::X, x)); }
void SetGlobalY(Transform& transform, float y) { transform.SetPosition(With(transform.Position(), Axis::Y, y)); }
void SetGlobalZ(Transform& transform, float z) { transform.SetPosition(With(transform.Position(), Axis::Z, z)); }
void SetLocalX(Transform& transform, float x) {
    transform.SetLocalPosition(With(transform.LocalPosition(), Axis::X, x));
}
void SetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition(With(transform.LocalPosition(), Axis::Y, y));
}
void SetLocalZ(Transform& transform, float z) {
    transform.SetLocalPosition(With(transform.LocalPosition(), Axis::Z, z));
}

}  // namespace TransformExtensions

Vec3 VectorExtentions::SuperSmoothLerp(Vec3 current, Vec3 targetOld, Vec3 targetCurrent, float time, float speed) {
    const float decay = speed * time;
    // No time or no speed means no movement, and the division below would be 0 by 0.
    if (decay == 0) return current;
    // Arranged round expm1, so that the tiny steps of slow motion lose no precision.
    const Vec3 lag = (targetCurrent - targetOld) * (std::expm1(-decay) / decay);
    // This is the exact solution for a target in steady motion, not a step towards its last
    // position. From 0, with the target going from 0 to 1 and a decay of 1, lag is about -0.632
    // and the result 0.368. For a target at rest lag is zero, which leaves a plain exponential
    // approach.
    return targetCurrent + lag + (current - targetOld) * std::exp(-decay);
}

}  // namespace dentwell
