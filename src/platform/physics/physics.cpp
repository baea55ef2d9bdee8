/*
 * Answers spatial queries about the simulated world. Each query goes through
 * `Simulation::Synced()`, takes the fixtures whose bounds lie near the region or path, drops those
 * that the layers and the trigger choice rule out, and only then tests exact shapes. The casts
 * shorten their reach at each hit, so the last hit they accept is the nearest. Shapes that are not
 * convex take part through triangles gathered for the region in question.
 */
#include "platform/physics/physics.h"

#include "platform/physics/collider.h"
#include "platform/physics/dynamics/simulation.h"
#include "platform/physics/shapes/distance.h"

namespace dentwell::Physics {
namespace {

using namespace physics;

constexpr float kLongestRay = 20000;      // m
constexpr float kCastTolerance = 0.002f;  // m

bool IsWanted(const Fixture& fixture, LayerMask layers, Triggers triggers) {
    return layers.Contains(fixture.Layer()) && (!fixture.isTrigger || triggers == Triggers::Include);
}

RaycastHit HitOn(const Fixture& fixture, Vec3 point, Vec3 normal, float distance) {
    return {point, normal, distance, fixture.collider, fixture.body ? &fixture.body->owner : nullptr};
}

std::vector<Ref<Collider>> Overlapping(const Convex& shape, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> colliders;
    for (const Fixture* fixture : Simulation::Synced().FixturesWithin(shape.GetBounds())) {
        if (IsWanted(*fixture, layers, triggers) && fixture->Overlaps(shape)) colliders.emplace_back(fixture->collider);
    }
    return colliders;
}

// Cuts each face into a fan around its first corner: corners 0, 1, 2, 3 give the triangles 0 1 2
// and 0 2 3. A shape without a polytope is first replaced by a box, widened by the radius so that
// it covers the rounding.
void AddFaces(Convex shape, std::vector<Vec3>& corners) {
    if (!shape.polytope) shape = Convex::Box({}, shape.scale + shape.radius).Moved(shape.axes, shape.position);
    for (const Polytope::Face& face : shape.polytope->faces) {
        const Vec3 first = shape.Corner(face.corners[0]);
        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            Vec3 second = shape.Corner(face.corners[i - 1]), third = shape.Corner(face.corners[i]);
            // Puts the corners in the order whose cross product points along the face's normal, so
            // that every triangle faces outwards.
            if (Dot(Cross(second - first, third - first), shape.FaceNormal(face)) < 0) std::swap(second, third);
            corners.insert(corners.end(), {first, second, third});
        }
    }
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    const Ray ray{origin, Normalized(direction)};
    // Written as a negation so that a NaN distance is turned away along with zero and negative
    // ones.
    if (ray.direction == Vec3() || !(maxDistance > 0)) return {};
    // The cap keeps the end point finite when the caller passes `kEndless`.
    float reach = std::min(maxDistance, kLongestRay);
    std::optional<RaycastHit> nearest;
    for (const Fixture* fixture : Simulation::Synced().FixturesAlong(origin, ray.At(reach))) {
        if (!IsWanted(*fixture, layers, triggers)) continue;
        const auto hit = fixture->Raycast(ray, reach);
        if (!hit) continue;
        // Later fixtures are asked only up to this hit. With a reach of 10, a hit at 6 leaves 6
        // for the next fixture, and a hit at 4 then replaces the first.
        reach = hit->distance;
        nearest = HitOn(*fixture, ray.At(reach), hit->normal, reach);
    }
    return nearest;
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                     Triggers triggers) {
    const Convex ball = Convex::Sphere(origin, radius);
    Vec3 motion = Normalized(direction) * Clamp(maxDistance, 0, kLongestRay);
    // Taken before any hit shortens `motion`, so it covers the whole way.
    const Bounds path = Swept(ball.GetBounds(), motion);
    std::optional<RaycastHit> nearest;
    const auto castAt = [&](const Convex& obstacle, const Fixture& fixture) {
        const auto impact = Cast(ball, motion, obstacle, kCastTolerance);
        // A fraction of 0 means that the ball touches the obstacle where it starts, and it passes
        // through such an obstacle.
        if (!impact || impact->fraction == 0) return;
        // Each fraction is a share of what is left: 10 m with a hit at 0.5 leaves 5 m, and a later
        // hit at 0.8 leaves 4 m. The length of `motion` is thus the distance to the latest hit.
        motion *= impact->fraction;
        nearest = HitOn(fixture, impact->point, impact->normal, Length(motion));
    };
    std::vector<Triangle> triangles;
    for (const Fixture* fixture : Simulation::Synced().FixturesWithin(path)) {
        if (!IsWanted(*fixture, layers, triggers)) continue;
        if (fixture->shape.IsConvex()) castAt(fixture->convex, *fixture);
        // The list is reused between fixtures, and a leftover triangle would be credited to the
        // wrong collider.
        triangles.clear();
        fixture->GatherTriangles(path, triangles);
        for (const Triangle& triangle : triangles) {
            // Triangles that face along the motion are skipped, which lets the ball out through
            // the back of a surface.
            if (Dot(triangle.normal, motion) < 0) castAt(triangle.AsConvex(), *fixture);
        }
    }
    return nearest;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return Overlapping(Convex::Sphere(center, radius), layers, triggers);
}

std::vector<Vec3> FixedTriangles(const Bounds& region, LayerMask layers) {
    std::vector<Vec3> corners;
    std::vector<Triangle> triangles;
    Simulation& simulation = Simulation::Synced();
    for (const Fixture* fixture : simulation.FixturesWithin(region)) {
        const bool meetsAnything = simulation.settings.collidesWith[fixture->Layer()] != LayerMask();
        // Leaves out what belongs to a body, and layers that collide with no other, since nothing
        // could stand on or run into them.
        if (fixture->body || !meetsAnything || !IsWanted(*fixture, layers, Triggers::Ignore)) continue;
        if (fixture->shape.IsConvex()) AddFaces(fixture->convex, corners);
        fixture->GatherTriangles(region, triangles);
    }
    for (const Triangle& triangle : triangles)
        corners.insert(corners.end(), triangle.corners.begin(), triangle.corners.end());
    return corners;
}

}  // namespace dentwell::Physics
