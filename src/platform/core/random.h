#pragma once

#include <cstdint>

#include "platform/core/maths.h"

namespace dentwell {

/// A seeded sequence that is the same on every machine. Generators and effects keep one of their own, so that
/// what is drawn never changes what is played.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Bits();
    /// In 0..1, never 1.
    float Value();
    float Range(float min, float max);
    /// Never `end`, unless the range is empty.
    int Range(int first, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::uint64_t state;
};

/// The game's stream, seeded at the start of the run: `Random().Range(0, 6)`.
RandomStream& Random();

}  // namespace dentwell
