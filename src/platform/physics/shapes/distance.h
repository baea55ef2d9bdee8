#pragma once

#include "platform/physics/shapes/convex.h"

namespace dentwell::physics {

/// The gap between two shapes, or the shortest way out of their overlap.
struct Separation {
    Vec3 normal;         // from the second toward the first
    float distance = 0;  // negative in an overlap
    Vec3 point;          // on the second's surface
};

Separation Separate(const Convex& first, const Convex& second);

struct Impact {
    float fraction = 0;  // of the motion; 0 when the two touch from the start
    Vec3 normal;
    Vec3 point;
};

/// Where a shape that moves without turning first comes within `tolerance` of another.
std::optional<Impact> Cast(Convex moving, Vec3 motion, const Convex& obstacle, float tolerance);

}  // namespace dentwell::physics
