#pragma once

#include "platform/physics/shapes/box_tree.h"
#include "platform/physics/shapes/shape.h"
#include "platform/scene/game_object.h"

namespace dentwell::physics {

struct Body;

/// A collider as the simulation knows it.
struct Fixture final : TransformWatcher {
    explicit Fixture(Collider& owner) : collider(owner) {}
    void OnMoved(const Transform& written) override;

    Collider& collider;
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    /// New each time it is enabled, and 0 while it is not. Everything that has an order goes by it.
    std::uint64_t id = 0;
    const GameObject* object = nullptr;
    Body* body = nullptr;
    bool stale = false;
    bool shapeStale = true;

    Shape shape;
    Vec3 scale;
    bool solidVolume = false;
    Pose local;  // on the body, or in the world without one

    // Where it is in the world.
    Convex convex;
    Mat3 axes;
    Vec3 position;
    Bounds bounds;
    BoxTree* tree = nullptr;
    BoxTree::Leaf leaf = nullptr;
    mutable FacePlanes planes;  // of `convex`, for rays
    /// New at each placing, and never the same for two fixtures.
    std::uint64_t placing = 0;

    int Layer() const { return object->Layer(); }
    /// Follows the body's pose.
    void Place();

    /// Adds its triangles near the region, in world space.
    void GatherTriangles(const Bounds& region, std::vector<Triangle>& found) const;
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;
    bool Overlaps(const Convex& other) const;
};

}  // namespace dentwell::physics
