#include "platform/physics/dynamics/body.h"

#include "platform/physics/dynamics/simulation.h"

namespace dentwell::physics {
namespace {

/// Slim things, such as limbs, would spin about their length too readily for joints and contacts to hold them.
constexpr float kLeastShareOfGyration = 0.1f;
constexpr float kGyrationWithoutShape = 0.4f;  // m²
constexpr float kLightAppendage = 0.04f;       // of the mass that it hangs on
constexpr float kFastest = 500;                // m/s

/// 1 on each axis that is free, 0 on the others; `frozenX` is the first of the three flags.
Vec3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints frozenX) {
    const int frozen = static_cast<int>(constraints) / static_cast<int>(frozenX);
    return {frozen & 1 ? 0 : 1, frozen & 2 ? 0 : 1, frozen & 4 ? 0 : 1};
}

/// A solid fixture's share of its body, in the body's space.
struct Lump {
    Vec3 center;
    Vec3 spread;  // the mean square of the distance from the centre, along each axis
    float volume = 0;
};

Lump LumpOf(const Fixture& fixture) {
    const Convex& convex = fixture.shape.convex;
    const Vec3 half = glm::abs(convex.scale) + convex.radius;
    // A box fills its bounds, a ball about half of them, and a hull lies between.
    const float fill = convex.IsBox() ? 1 : convex.polytope ? 0.75f : kPi / 6;
    const Vec3 spread = half * half / (convex.IsBox() ? 3.0f : convex.polytope ? 3.5f : 5.0f);
    const Mat3 axes = glm::mat3_cast(fixture.local.rotation);
    return {fixture.local.ToWorld(convex.position), glm::matrixCompMult(axes, axes) * spread,
            fill * 8 * half.x * half.y * half.z};
}

}  // namespace

void Body::OnMoved(const Transform& written) { Simulation::Get().NoteMoved(*this, written); }

Vec3 Body::InverseMass() const {
    return kinematic ? Vec3() : FreeAxes(constraints, RigidbodyConstraints::FreezePositionX) / mass;
}

Vec3 Body::LocalInverseInertia() const {
    return kinematic ? Vec3() : FreeAxes(constraints, RigidbodyConstraints::FreezeRotationX) / (gyration * mass);
}

float Body::Compliance(Vec3 arm, Vec3 direction) const {
    const Vec3 lever = Cross(arm, direction);
    return 1 / mass + Dot(lever, inverseInertia * lever);
}

void Body::ApplyImpulse(Vec3 impulse, Vec3 point) {
    velocity += impulse * InverseMass();
    angularVelocity += inverseInertia * Cross(point - center, impulse);
}

void Body::LimitVelocity(float fastestSpin) {
    if (!std::isfinite(SqrLength(velocity) + SqrLength(angularVelocity))) velocity = angularVelocity = {};
    if (constraints != RigidbodyConstraints::None) {
        velocity *= FreeAxes(constraints, RigidbodyConstraints::FreezePositionX);
        const Vec3 local = Inverse(pose.rotation) * angularVelocity;
        angularVelocity = pose.rotation * (local * FreeAxes(constraints, RigidbodyConstraints::FreezeRotationX));
    }
    velocity = ClampLength(velocity, kFastest);
    angularVelocity = ClampLength(angularVelocity, fastestSpin);
}

void Body::Wake() {
    awake = true;
    stillTime = 0;
}

void Body::Weigh() {
    Vec3 moment, secondMoment;
    float volume = 0;
    for (const Fixture* fixture : fixtures) {
        if (fixture->isTrigger || !fixture->shape.IsConvex()) continue;
        const Lump lump = LumpOf(*fixture);
        volume += lump.volume;
        moment += lump.center * lump.volume;
        secondMoment += (lump.spread + lump.center * lump.center) * lump.volume;
    }
    const Vec3 middle = volume > 0 ? moment / volume : Vec3();
    localCenter = givenCenter.value_or(middle);
    gyration = Vec3(kGyrationWithoutShape);
    if (volume > 0) {
        const Vec3 spread = glm::max(secondMoment / volume - middle * middle, 1e-6f);
        gyration = Vec3(spread.x + spread.y + spread.z) - spread;
        gyration = glm::max(gyration, Largest(gyration) * kLeastShareOfGyration);
    }
    Place(pose);
    weighed = true;
    Measure();
}

void Body::Measure() {
    size = 0;
    for (const Fixture* fixture : fixtures) {
        size = std::max(size, Length(glm::abs(fixture->bounds.center - center) + fixture->bounds.extents));
    }
}

void Body::Place(const Pose& newPose) {
    pose = newPose;
    center = pose.ToWorld(localCenter);
    if (kinematic) {
        inverseInertia = Mat3(0);
    } else {
        const Mat3 axes = glm::mat3_cast(pose.rotation);
        const Vec3 inverse = LocalInverseInertia();
        inverseInertia = Mat3(axes[0] * inverse.x, axes[1] * inverse.y, axes[2] * inverse.z) * glm::transpose(axes);
    }
    for (Fixture* fixture : fixtures) fixture->Place();
}

void Body::Teleport(const Pose& newPose) {
    Place(newPose);
    previousPose = pose;
    target.reset();
    if (kinematic) velocity = angularVelocity = {};
    Wake();
}

Pose Body::Destination() const {
    const float angle = Length(turn);
    if (angle < 1e-9f) return {pose.position + travel, pose.rotation};
    const Quat rotation = glm::normalize(glm::angleAxis(angle, turn / angle) * pose.rotation);
    // Summed small terms first, so that far from the origin a body at rest is not walked about by rounding.
    return {pose.position + (travel + (pose.rotation * localCenter - rotation * localCenter)), rotation};
}

bool Body::Sways(const Body& other) const { return mass > other.mass * kLightAppendage; }

bool Body::Meets(const Body* other) const {
    if (!other) return true;
    if (other == this || std::ranges::find(ignored, other) != ignored.end()) return false;
    return !(other->kinematic && other->carrier == this) && !(kinematic && carrier == other);
}

Vec3 TurnBetween(Quat from, Quat to) {
    const Quat change = to * Inverse(from);
    const Vec3 axis = Vec3(change.x, change.y, change.z) * Sign(change.w);
    const float sine = Length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(change.w)) / sine) : Vec3();
}

}  // namespace dentwell::physics
