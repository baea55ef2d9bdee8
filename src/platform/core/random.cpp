/*
 * Derives numbers, points and rotations from one 64-bit state. Each draw goes through `Bits` and
 * advances it, so adding, dropping or reordering calls changes all that follows.
 */
#include "platform/core/random.h"

#include "platform/core/run_state.h"

namespace dentwell {

// SplitMix64.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

float RandomStream::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int RandomStream::Range(int first, int end) {
    if (end <= first) return first;
    // Widened first, as the span between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the squared radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height spreads points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
    const Quat aim = FromToRotation(kForward, OnUnitSphere());
    return aim * AngleAxis(Range(0.0f, 360.0f), kForward);
}

RandomStream& Random() { return RunState<RandomStream>(); }

}  // namespace dentwell
