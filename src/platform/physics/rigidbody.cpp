/*
 * Connects the Rigidbody component to the `Body` that the simulation moves. The component owns the
 * body for its whole life, but the body is in the simulation only while enabled, which a nonzero
 * `id` tells. Anything that depends on the pose or the mass properties goes through `Simulated()`,
 * which first brings them up to date, while plain settings and velocities are read directly.
 * Setters that change what is derived mark the body stale, and those that could set it moving wake
 * it.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/collider.h"
#include "platform/physics/dynamics/simulation.h"
#include "platform/prelude.h"

namespace dentwell {

using physics::Body;
using physics::Simulation;

/// One flag or a list of them.
template <>
struct FieldCodec<RigidbodyConstraints> {
    static void Read(const Node& node, RigidbodyConstraints& value, const Reading&) {
        // Starts from nothing, so a list replaces the earlier value and an empty one clears all
        // constraints.
        value = RigidbodyConstraints::None;
        // A single flag is treated as a list of one.
        for (const Node& flag : node.IsList() ? node.Items() : std::span(&node, 1)) {
            const int bits = detail::ReadEnum(flag, EnumMembers<RigidbodyConstraints>(), false);
            value = value | static_cast<RigidbodyConstraints>(bits);
        }
    }
};

namespace {

const Registered<Rigidbody> kType;

constexpr float kLeastMass = 1e-4f;  // kg

bool ActsAtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

/// Has the colliders at and below the object look again for the body they belong to.
void RegroupColliders(const Entity& object) {
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) collider->OnParentChanged();
}

void Teleport(Body& body, Pose pose) {
    if (body.id != 0) Simulation::Get().Teleport(body, pose);
    body.owner.transform().SetWorldPose(pose);
    // Read back from the transform instead of copied from `pose`, so that it matches what the
    // transform will report even if rounding has crept in.
    body.shown = body.owner.transform().WorldPose();
}

// Only a kinematic body in the simulation can travel to a target. Any other is put there at once.
void MoveTo(Body& body, const Pose& pose) {
    if (!body.kinematic || body.id == 0) return Teleport(body, pose);
    // The target stays on the body for the step to pick up. From here on the body heads for it
    // instead of following its transform.
    body.target = pose;
    body.followsTransform = false;
    body.Wake();
}

}  // namespace

Rigidbody::Rigidbody() : body(std::make_unique<Body>(*this)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& fields) {
    fields.Optional("mass", body->mass);
    fields.Optional("drag", body->drag);
    fields.Optional("angularDrag", body->angularDrag);
    fields.Optional("maxAngularVelocity", body->maxAngularVelocity);
    fields.Optional("useGravity", body->useGravity);
    fields.Optional("isKinematic", body->kinematic);
    fields.Optional("interpolate", body->interpolates);
    fields.Optional("constraints", body->constraints);
    fields.Optional("centerOfMass", body->givenCenter);
    fields.Optional("startAsleep", startAsleep);
    fields.Operation("SetKinematic", this, &Rigidbody::SetKinematic);
}

void Rigidbody::OnLoaded() {
    if (body->mass < kLeastMass) throw Error("a body's mass must be above zero");
}

// The body is added before its colliders look for the body they belong to.
void Rigidbody::OnEnable() {
    Simulation::Get().Add(*body);
    RegroupColliders(*this);
}

void Rigidbody::Start() {
    if (startAsleep) Sleep();
}

void Rigidbody::OnDisable() {
    Simulation::Get().Remove(*body);
    // Cleared so that a body enabled again starts at rest, without the forces that were still
    // waiting.
    body->velocity = body->angularVelocity = body->force = body->torque = {};
}

void Rigidbody::OnParentChanged() { Simulation::Get().MarkTreeChanged(); }

// A body in the simulation is synced with the scene. One outside it has nobody to keep it current,
// so its pose is taken from the transform and its mass properties are worked out on the spot.
Body& Rigidbody::Simulated() const {
    if (body->id != 0) {
        Simulation::Get().Sync();
    } else {
        body->pose = transform().WorldPose();
        body->Weigh();
    }
    return *body;
}

float Rigidbody::Mass() const { return body->mass; }

void Rigidbody::SetMass(float kilograms) {
    // Raised to the least mass instead of refused, unlike a loaded mass: 0 becomes 0.0001 kg,
    // which keeps the inverse mass finite.
    body->mass = std::max(kilograms, kLeastMass);
    Simulation::Get().MarkStale(*body);
}

void Rigidbody::SetDrag(float drag) { body->drag = drag; }
void Rigidbody::SetAngularDrag(float drag) { body->angularDrag = drag; }

void Rigidbody::SetUseGravity(bool use) {
    // Wakes the body only on a real change, so setting the same value every frame lets it sleep.
    if (std::exchange(body->useGravity, use) != use) body->Wake();
}

bool Rigidbody::IsKinematic() const { return body->kinematic; }

void Rigidbody::SetKinematic(bool kinematic) {
    if (body->kinematic == kinematic) return;
    Body& simulated = Simulated();
    // A body that was just put somewhere starts there at rest. One that was under way, or riding, keeps its speed.
    if (simulated.target) Teleport(simulated, Pose(*simulated.target));
    // Written straight to the body. Forces and the velocity setters are ignored while it is
    // kinematic, so speed left here could not be changed through them.
    if (kinematic) simulated.velocity = simulated.angularVelocity = {};
    simulated.kinematic = kinematic;
    simulated.followsTransform = false;
    simulated.showsTruePose = false;
    simulated.Wake();
    Simulation::Get().MarkStale(simulated);
    // The fixtures are marked as well as the body, because the change concerns them too.
    for (physics::Fixture* fixture : simulated.fixtures) Simulation::Get().MarkStale(*fixture);
}

RigidbodyConstraints Rigidbody::Constraints() const { return body->constraints; }

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (std::exchange(body->constraints, constraints) == constraints) return;
    body->LimitVelocity(body->maxAngularVelocity);
    body->Wake();
    Simulation::Get().MarkStale(*body);
}

// Keeps the position flags and replaces all three rotation flags. From `FreezePositionY` and
// `FreezeRotationX`, 2 + 8, freezing gives 2 + 56 = 58 and releasing gives 2.
void Rigidbody::SetFreezeRotation(bool freeze) {
    const int positions = static_cast<int>(body->constraints) & static_cast<int>(RigidbodyConstraints::FreezePosition);
    SetConstraints(static_cast<RigidbodyConstraints>(positions) |
                   (freeze ? RigidbodyConstraints::FreezeRotation : RigidbodyConstraints::None));
}

bool Rigidbody::Interpolates() const { return body->interpolates; }
void Rigidbody::SetInterpolates(bool interpolate) { body->interpolates = interpolate; }
Vec3 Rigidbody::CenterOfMass() const { return Simulated().localCenter; }

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (std::exchange(body->givenCenter, local) != local) Simulation::Get().MarkStale(*body);
}

Vec3 Rigidbody::WorldCenterOfMass() const { return Simulated().center; }
// `gyration` is inertia for each kilogram, hence the mass.
Vec3 Rigidbody::InertiaTensor() const { return Simulated().gyration * body->mass; }
Vec3 Rigidbody::Velocity() const { return body->velocity; }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (body->kinematic) return;
    body->velocity = velocity;
    // A zero velocity stops the body but does not wake it if it sleeps.
    if (velocity != Vec3()) body->Wake();
}

Vec3 Rigidbody::AngularVelocity() const { return body->angularVelocity; }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (body->kinematic) return;
    body->angularVelocity = velocity;
    if (velocity != Vec3()) body->Wake();
}

Vec3 Rigidbody::GetPointVelocity(Vec3 worldPoint) const { return Simulated().VelocityAt(worldPoint); }

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (body->kinematic || force == Vec3()) return;
    // Multiplied by the mass here so that the division below cancels it. At 2 kg, a velocity
    // change of 3 becomes an impulse of 6, and half of that is 3 again.
    if (IgnoresMass(mode)) force *= body->mass;
    if (ActsAtOnce(mode)) {
        body->velocity += force * body->InverseMass();
    } else {
        // Adds up until the simulation uses it, so several calls before a step act together.
        body->force += force;
    }
    body->Wake();
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (body->kinematic || torque == Vec3()) return;
    const Quat rotation = Simulated().pose.rotation;
    // The inertia tensor holds for the body's own axes, so the torque is turned into them, scaled
    // for each axis and turned back to the world.
    if (IgnoresMass(mode)) torque = rotation * (InertiaTensor() * (Inverse(rotation) * torque));
    if (ActsAtOnce(mode)) {
        body->angularVelocity += body->inverseInertia * torque;
    } else {
        body->torque += torque;
    }
    body->Wake();
}

Vec3 Rigidbody::Position() const { return Simulated().pose.position; }
Quat Rigidbody::Rotation() const { return Simulated().pose.rotation; }
// Passes the present rotation along, since a teleport sets the whole pose.
void Rigidbody::SetPosition(Vec3 position) { Teleport(Simulated(), {position, Rotation()}); }
void Rigidbody::SetRotation(Quat rotation) { Teleport(Simulated(), {Position(), glm::normalize(rotation)}); }

void Rigidbody::MovePosition(Vec3 position) {
    Body& simulated = Simulated();
    // Builds on a target that is already waiting, so `MovePosition` and `MoveRotation` before the
    // same step combine in either order. Starting from the present pose would undo the first of
    // them.
    MoveTo(simulated, {position, simulated.target.value_or(simulated.pose).rotation});
}

void Rigidbody::MoveRotation(Quat rotation) {
    Body& simulated = Simulated();
    MoveTo(simulated, {simulated.target.value_or(simulated.pose).position, glm::normalize(rotation)});
}

bool Rigidbody::IsSleeping() const { return !Simulated().awake; }

void Rigidbody::Sleep() {
    Body& simulated = Simulated();
    simulated.awake = false;
    simulated.velocity = simulated.angularVelocity = {};
    // With both poses equal there is no way left to glide between them.
    simulated.previousPose = simulated.pose;
}

}  // namespace dentwell
