#pragma once

#include <memory>

#include "platform/content/asset.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Mesh;
class Rigidbody;

namespace physics {
struct Fixture;
struct Shape;
}  // namespace physics

/// A shape that is solid, or a trigger that only reports what enters it. It belongs to the nearest body on its object
/// or above it, and is part of the fixed world when there is none. `SetEnabled` switches it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Describe(Fields& fields) override;

    bool IsTrigger() const;
    void SetTrigger(bool trigger);
    /// Two surfaces rub with the mean of their frictions, and bounce with the larger bounciness.
    void SetFriction(float friction);
    void SetBounciness(float bounciness);

    /// Empty for a part of the fixed world.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// Empty while the collider is switched off.
    Bounds WorldBounds() const;

    /// For the physics layer: the shape in the object's space at this scale. Only a `solidVolume` can be simulated
    /// as a moving body or a trigger.
    virtual physics::Shape MakeShape(Vec3 scale, bool solidVolume) const = 0;
    /// The mesh whose triangles that shape would search, if any, so that their search can be prepared beforehand.
    virtual Asset<Mesh> SearchedMesh(bool /*solidVolume*/) const { return {}; }

    int ExecutionOrder() const override;
    void OnParentChanged() override;

protected:
    void Reshape();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<physics::Fixture> fixture;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    physics::Shape MakeShape(Vec3 scale, bool solidVolume) const override;

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    Vec3 center;
    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    physics::Shape MakeShape(Vec3 scale, bool solidVolume) const override;

    void SetCenter(Vec3 newCenter);
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    Vec3 center;
    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    void Describe(Fields& fields) override;
    physics::Shape MakeShape(Vec3 scale, bool solidVolume) const override;

    void SetCenter(Vec3 newCenter);
    /// The height includes both caps.
    void SetDimensions(float newRadius, float newHeight, Direction newDirection = Direction::Y);

private:
    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    Direction direction = Direction::Y;
};

/// A mesh's own triangles, or the convex hull round them. A trigger, and a part of a body that is not kinematic, is
/// always the hull. It follows the mesh's `MarkChanged`.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    physics::Shape MakeShape(Vec3 scale, bool solidVolume) const override;
    Asset<Mesh> SearchedMesh(bool solidVolume) const override;

    const Asset<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(Asset<Mesh> newMesh);
    bool IsConvex() const { return convex; }
    void SetConvex(bool isConvex);

private:
    Asset<Mesh> mesh;
    bool convex = false;
};

}  // namespace dentwell
