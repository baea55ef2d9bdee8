/*
 * Describes colliders to the physics simulation and tells it when they change. A collider owns one
 * Fixture, which the simulation holds from OnEnable to OnDisable. Setters that alter the shape
 * store the value and call Reshape, which only marks the fixture stale; MakeShape later builds the
 * shape from the stored fields. Friction and bounciness go straight into the fixture and need no
 * new shape.
 */
#include "platform/physics/collider.h"

#include "platform/geometry/mesh.h"
#include "platform/physics/dynamics/simulation.h"
#include "platform/prelude.h"

namespace dentwell {

using physics::Convex;
using physics::Shape;
using physics::Simulation;

namespace {
const Registered<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider> kTypes;
}

Collider::Collider() : fixture(std::make_unique<physics::Fixture>(*this)) {}
// Defined here because the header only declares Fixture, and a unique_ptr cannot delete an
// incomplete type.
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Optional("isTrigger", fixture->isTrigger);
    fields.Optional("friction", fixture->friction);
    fields.Optional("bounciness", fixture->bounciness);
}

bool Collider::IsTrigger() const { return fixture->isTrigger; }

void Collider::SetTrigger(bool trigger) {
    // A trigger needs a solid volume, so the flag can turn a mesh's triangles into a hull. Setting
    // the same value again costs nothing.
    if (std::exchange(fixture->isTrigger, trigger) != trigger) Reshape();
}

void Collider::SetFriction(float friction) { fixture->friction = std::max(friction, 0.0f); }
void Collider::SetBounciness(float bounciness) { fixture->bounciness = Clamp01(bounciness); }

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    // An id of 0 marks a fixture that the simulation does not hold, so the body is sought up the
    // object tree instead.
    if (fixture->id == 0) return GetComponentInParent<Rigidbody>();
    const physics::Body* body = Simulation::Get().NearestBody(&transform());
    return body ? &body->owner : nullptr;
}

Bounds Collider::WorldBounds() const {
    if (fixture->id == 0) return {transform().Position(), {}};
    // The stored bounds may predate a change that is still only marked, so the simulation catches
    // up before they are read.
    Simulation::Get().Sync();
    return fixture->bounds;
}

int Collider::ExecutionOrder() const { return Rigidbody::kExecutionOrder; }
// A new parent can bring another nearest body, though the collider's own fields have not changed.
void Collider::OnParentChanged() { Simulation::Get().MarkStale(*fixture); }
void Collider::OnEnable() { Simulation::Get().Add(*fixture); }
void Collider::OnDisable() { Simulation::Get().Remove(*fixture); }

void Collider::Reshape() {
    fixture->shapeStale = true;
    Simulation::Get().MarkStale(*fixture);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("size", size);
}

Shape BoxCollider::MakeShape(Vec3 scale, bool) const {
    // Box takes half extents, which must not turn negative in a mirrored object: a size of 2 at
    // scale -3 gives 3. The centre keeps the sign and so moves to the mirrored side.
    return {Convex::Box(center * scale, glm::abs(size * scale) / 2.0f)};
}

void BoxCollider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    Reshape();
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    Reshape();
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
}

Shape SphereCollider::MakeShape(Vec3 scale, bool) const {
    // A sphere cannot be squashed, so the largest factor counts: a radius of 0.5 at scale (1, -3,
    // 2) becomes 1.5.
    return {Convex::Sphere(center * scale, radius * physics::Largest(glm::abs(scale)))};
}

void SphereCollider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    Reshape();
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
    fields.Optional("height", height);
    fields.Optional("direction", direction);
}

Shape CapsuleCollider::MakeShape(Vec3 scale, bool) const {
    const int axis = static_cast<int>(direction);
    const Vec3 factor = glm::abs(scale);
    // The larger of the two factors across the axis widens the capsule, and the caps are then
    // taken off the half height. With radius 0.5, height 2 along Y and scale (1, 2, 3), the girth
    // is 1.5 and the straight half is 2 - 1.5 = 0.5.
    const float girth = radius * std::max(factor[(axis + 1) % 3], factor[(axis + 2) % 3]);
    return {Convex::Capsule(center * scale, axis, height * factor[axis] / 2 - girth, girth)};
}

void CapsuleCollider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    Reshape();
}

void CapsuleCollider::SetDimensions(float newRadius, float newHeight, Direction newDirection) {
    radius = newRadius;
    height = newHeight;
    direction = newDirection;
    Reshape();
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("mesh", mesh);
    fields.Optional("convex", convex);
}

Shape MeshCollider::MakeShape(Vec3 scale, bool solidVolume) const {
    // SearchedMesh makes the choice for both the shape and the prepared search, so the two agree.
    // It is also empty when no mesh is set, which leads to HullOf with an empty mesh.
    return SearchedMesh(solidVolume) ? Shape::TrianglesOf(mesh, scale) : Shape::HullOf(mesh, scale);
}

Asset<Mesh> MeshCollider::SearchedMesh(bool solidVolume) const { return convex || solidVolume ? Asset<Mesh>() : mesh; }

void MeshCollider::SetSharedMesh(Asset<Mesh> newMesh) {
    mesh = std::move(newMesh);
    Reshape();
}

void MeshCollider::SetConvex(bool isConvex) {
    convex = isConvex;
    Reshape();
}

}  // namespace dentwell
