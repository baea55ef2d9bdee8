#pragma once

#include "platform/physics/shapes/triangles.h"

namespace dentwell::physics {

/// Shapes nearer than this touch.
inline constexpr float kContactGap = 0.02f;  // m

struct Touch {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    float impulse = 0;  // along the normal, N s
};

/// Finds where a convex touches something, with the normals toward the convex. Once the two touch, it also reports the
/// points up to `lookAhead` apart: the solver then keeps those from plunging in as the first impact spins the body.
struct TouchFinder {
    const Convex& shape;
    float lookAhead;
    std::vector<Touch>& touches;

    void Against(const Convex& other) const;
    /// For a part of the ground that `shape` passes at `velocity`: it slides over the seam between two level boxes.
    void AgainstFixed(const Convex& other, Vec3 velocity) const;
    /// Triangles are solid from both sides, and the seams between them catch nothing.
    void Against(std::span<const Triangle> triangles) const;
};

}  // namespace dentwell::physics
