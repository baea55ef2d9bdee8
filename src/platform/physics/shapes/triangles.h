#pragma once

#include <array>
#include <vector>

#include "platform/physics/shapes/convex.h"

namespace dentwell {
class Mesh;
}  // namespace dentwell

namespace dentwell::physics {

struct Triangle {
    std::array<Vec3, 3> corners;
    Vec3 normal;  // both are set once it is placed in the world
    Bounds bounds;

    Convex AsConvex() const { return {.corners = corners}; }
    /// The normal on the side where the point is.
    Vec3 NormalToward(Vec3 point) const { return normal * Sign(Dot(point - corners[0], normal)); }
    /// Whether the point lies straight above or below it, give or take `slack` metres.
    bool Covers(Vec3 point, float slack) const;
    /// From either side; the normal faces the ray.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;
};

/// Many triangles that can be searched by place. The searches add corners in its own space, and may add too many.
class TriangleSet {
public:
    static std::shared_ptr<const TriangleSet> Of(const Mesh& mesh);

    virtual ~TriangleSet() = default;
    virtual void Within(const Bounds& region, std::vector<Triangle>& found) const = 0;
    virtual void Along(Vec3 from, Vec3 to, std::vector<Triangle>& found) const = 0;

    Bounds bounds;
};

}  // namespace dentwell::physics
