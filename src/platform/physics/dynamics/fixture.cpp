/*
 * Places a collider's shape in the world and answers rays, overlap tests and requests for
 * triangles there. Place derives the world data from the pose and the shape, and the queries read
 * what it left, so it must run again after either changes. A mesh keeps its triangles unscaled in
 * its own space: queries are carried into that space, and PlaceTriangles brings what they find
 * back out.
 */
#include "platform/physics/dynamics/fixture.h"

#include <atomic>

#include "platform/physics/dynamics/simulation.h"
#include "platform/physics/shapes/distance.h"

namespace dentwell::physics {
namespace {

/// Rounded edges keep the cores of resting shapes apart, where their distance is quick and exact to find.
constexpr float kEdgeRounding = 0.02f;  // m
constexpr float kSmallestArea = 1e-9f;  // m²

Vec3 ToTriangleSpace(const Fixture& fixture, Vec3 point) {
    // A vector times a matrix multiplies by the transpose, which undoes a rotation. For an
    // unturned fixture at x = 10 with scale 2, a point at x = 14 becomes 2.
    return ((point - fixture.position) * fixture.axes) / fixture.shape.triangleScale;
}

/// Moves the triangles from `first` on into the world, and drops those outside the region or without an area.
void PlaceTriangles(const Fixture& fixture, const Bounds& region, std::vector<Triangle>& triangles, std::size_t first) {
    const Vec3 scale = fixture.shape.triangleScale;
    const Mat3 basis(fixture.axes[0] * scale.x, fixture.axes[1] * scale.y, fixture.axes[2] * scale.z);
    const Vec3 origin = fixture.position;
    // An odd number of negative scales turns the winding round, and swapping two corners restores
    // the normal's side. (-1, 1, 1) swaps, (-1, -1, 1) does not.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // Survivors are packed in place. `kept` never passes `i`, so no triangle is overwritten before
    // it is read.
    std::size_t kept = first;
    for (std::size_t i = first; i < triangles.size(); ++i) {
        const auto& local = triangles[i].corners;
        const Vec3 a = origin + basis * local[0];
        const Vec3 b = origin + basis * local[mirrored ? 2 : 1], c = origin + basis * local[mirrored ? 1 : 2];
        const Bounds bounds = Bounds::Between(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
        if (!Overlap(bounds, region)) continue;
        const Vec3 area = Cross(b - a, c - a);
        const float size = Length(area);
        // The size is also the divisor that makes the normal a unit vector, so slivers must go
        // before the division.
        if (size > kSmallestArea) triangles[kept++] = {{a, b, c}, area / size, bounds};
    }
    triangles.resize(kept);
}

}  // namespace

void Fixture::OnMoved(const Transform&) {
    Simulation& simulation = Simulation::Get();
    // Without this test, the simulation's own writes to transforms would mark its fixtures stale.
    if (!simulation.IsMovingTransforms()) simulation.MarkStale(*this);
}

void Fixture::Place() {
    static std::atomic<std::uint64_t> placings{0};
    // The shared count is atomic, so a number stays unique even if threads place fixtures at once.
    // The first is 1, which leaves 0 for never placed.
    placing = ++placings;
    const Pose pose = body ? Compose(body->pose, local) : local;
    axes = glm::mat3_cast(pose.rotation);
    position = pose.position;
    if (shape.IsConvex()) {
        // As Convex::Moved, without a copy of the whole shape.
        const Convex& own = shape.convex;
        convex.corners = own.corners;
        convex.polytope = own.polytope;
        convex.scale = own.scale;
        convex.radius = own.radius;
        convex.axes = axes * own.axes;
        convex.position = position + axes * own.position;
        // The radius was just copied afresh from the shape, so the rounding does not add up from
        // one placing to the next. The bounds come after it and include it.
        if (body && !body->kinematic && !isTrigger) convex = convex.Rounded(kEdgeRounding);
        bounds = convex.GetBounds();
    } else if (shape.triangles) {
        const Bounds& unscaled = shape.triangles->bounds;
        const Vec3 center = unscaled.center * shape.triangleScale;
        // The centre takes the sign of the scale but extents must stay positive: at -2, a centre
        // of 3 goes to -6 and an extent of 1 to 2.
        bounds = Placed({center, unscaled.extents * glm::abs(shape.triangleScale)}, axes, position);
    } else {
        bounds = {position, {}};
    }
    if (leaf) tree->Cover(leaf, bounds);
}

void Fixture::GatherTriangles(const Bounds& region, std::vector<Triangle>& found) const {
    if (!shape.triangles || !Overlap(region, bounds)) return;
    // The region's box is turned into the mesh's axes and covered by a larger box there: half
    // extents of 1 at 45° need about 1.41. PlaceTriangles then drops the surplus against the true
    // region.
    const Vec3 extents = Placed(region, glm::transpose(axes), {}).extents / glm::abs(shape.triangleScale);
    const std::size_t first = found.size();
    shape.triangles->Within({ToTriangleSpace(*this, region.center), extents}, found);
    PlaceTriangles(*this, region, found, first);
}

std::optional<SurfaceHit> Fixture::Raycast(const Ray& ray, float maxDistance) const {
    if (shape.IsConvex()) return convex.Raycast(ray, maxDistance, planes);
    // Nothing of the mesh lies beyond this point, and the end stays finite for an infinite
    // `maxDistance`. From 10 m off, with a half diagonal of 2 m, it is 12 m along the ray.
    const Vec3 end = ray.At(std::min(maxDistance, Distance(ray.origin, bounds.center) + Length(bounds.extents)));
    std::vector<Triangle> triangles;
    shape.triangles->Along(ToTriangleSpace(*this, ray.origin), ToTriangleSpace(*this, end), triangles);
    PlaceTriangles(*this, Grown(bounds, 1), triangles, 0);
    std::optional<SurfaceHit> nearest;
    for (const Triangle& triangle : triangles) {
        // Faces seen from behind, or edge on, do not stop a ray.
        if (Dot(triangle.normal, ray.direction) >= 0) continue;
        if (const auto hit = triangle.Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

bool Fixture::Overlaps(const Convex& other) const {
    const Bounds region = other.GetBounds();
    if (!Overlap(region, bounds)) return false;
    if (shape.IsConvex()) return Separate(other.CroppedTo(bounds), convex.CroppedTo(region)).distance <= 0;
    std::vector<Triangle> triangles;
    GatherTriangles(region, triangles);
    // A mesh is only its surface here: a shape wholly inside a closed one, touching no triangle,
    // does not overlap it.
    return std::ranges::any_of(
        triangles, [&](const Triangle& triangle) { return Separate(other, triangle.AsConvex()).distance <= 0; });
}

}  // namespace dentwell::physics
