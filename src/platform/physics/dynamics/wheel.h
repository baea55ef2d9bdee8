#pragma once

#include "platform/physics/dynamics/body.h"
#include "platform/physics/wheel_collider.h"

namespace dentwell::physics {

class Simulation;

/// A wheel collider as the simulation knows it.
struct Wheel {
    explicit Wheel(WheelCollider& component) : collider(component) {}

    WheelCollider& collider;
    Body* body = nullptr;
    float substepSpeed = 40;  // m/s
    int slowSubsteps = 13;
    int fastSubsteps = 8;

    Pose mount;  // the hub at rest, on the body
    // Both hold from `Mount` until the body moves, which is all of a step.
    Pose hub;      // the hub at rest, in the world
    Bounds reach;  // all that the tyre could touch
    float sprungMass = 0;
    float spin = 0;   // radians a second
    float angle = 0;  // radians
    float lift = 0;   // of the hub above its rest, m
    float previousLift = 0;
    /// How far a tyre that stands has been pulled forward and sideways from where it took hold, m.
    Vec2 stretch;
    std::optional<WheelHit> hit;
    Vec3 groundVelocity;

    /// How the wheels expected the body to move in this step; kept on the first of them.
    struct Forecast {
        Vec3 travel;
        Vec3 turn;
        Vec3 velocity;
        Vec3 angularVelocity;
    };
    std::optional<Forecast> forecast;

    int Layer() const { return collider.gameObject().Layer(); }
    float Inertia() const;
    /// How far the hub can rise from its rest, and sink.
    float Bump() const { return collider.suspensionDistance - Droop(); }
    float Droop() const { return collider.suspensionDistance * Clamp01(collider.suspensionSpring.targetPosition); }
    /// Takes `mount` from the transform, and places it on the body as it is.
    void Mount();
};

/// Shares the body's mass among its wheels so that it stands level. A wheel that is off leaves its share uncarried.
void ShareMass(const Body& body);
/// Runs the suspension and the tyres of every body in the step that has wheels, and of those that their tyres wake,
/// and changes each body's velocity by what they did. The bodies roll side by side on the engine's workers, and move
/// to the bit as if they had rolled one after another in the step's order.
void RollAllWheels(Simulation& simulation);
/// After the solver: bends the body's way to the one its wheels ran along, and stretches standing tyres by the rest.
void FollowWheels(Body& body);

}  // namespace dentwell::physics
