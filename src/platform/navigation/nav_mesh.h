#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/navigation/nav_mesh_agent.h"

namespace dentwell {

/// Where something of a certain size can go, and the shortest ways there.
class NavMesh {
public:
    /// The defaults are a car's.
    struct Traveller {
        float radius = 1.5f;
        float height = 2;
        float stepHeight = 0.4f;
        float maxSlope = 35;  // degrees
    };

    /// Three corners a triangle. Throws when the ground is too intricate for one mesh.
    NavMesh(std::span<const Vec3> corners, const Bounds& region, const Traveller& traveller);
    ~NavMesh();

    /// Empty when the mesh is far from the point.
    std::optional<Vec3> Nearest(Vec3 point) const;
    NavMeshPath FindPath(Vec3 from, Vec3 to) const;

private:
    struct Polygons;
    std::unique_ptr<Polygons> polygons;
};

}  // namespace dentwell
