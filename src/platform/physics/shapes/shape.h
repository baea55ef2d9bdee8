#pragma once

#include "platform/content/asset.h"
#include "platform/physics/shapes/triangles.h"

namespace dentwell::physics {

/// What a collider is made of, in its object's space with the scale applied: a convex, triangles, or nothing.
struct Shape {
    Convex convex;
    std::shared_ptr<const void> hull;  // owns the convex's corners

    std::shared_ptr<const TriangleSet> triangles;
    Vec3 triangleScale{1};

    /// The mesh it was made from, to be watched for changes.
    Asset<Mesh> source;

    // All that use one version of a mesh share the work and the memory.
    static Shape HullOf(const Asset<Mesh>& mesh, Vec3 scale);
    static Shape TrianglesOf(const Asset<Mesh>& mesh, Vec3 scale);
    /// Builds the triangle searches that `TrianglesOf` will want for the meshes, side by side on worker threads, when
    /// they hold enough triangles between them to be worth it.
    /// They are shared only while someone holds them: keep what this gives until the shapes are made.
    [[nodiscard]] static std::vector<std::shared_ptr<const TriangleSet>> PrepareTriangles(
        std::span<const Asset<Mesh>> meshes);

    bool IsConvex() const { return !convex.corners.empty(); }
    bool IsEmpty() const { return !IsConvex() && !triangles; }
};

}  // namespace dentwell::physics
