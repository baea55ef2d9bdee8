#pragma once

#include "platform/physics/dynamics/fixture.h"
#include "platform/physics/rigidbody.h"

namespace dentwell::physics {

struct Wheel;

/// A fixture that a body may meet in this step. A mesh brings those of its triangles that are in reach.
struct Neighbour {
    Fixture* fixture = nullptr;
    std::span<const Triangle> triangles;
};

/// A rigid body as the simulation knows it. `velocity` is that of the centre of mass.
struct Body final : TransformWatcher {
    explicit Body(Rigidbody& component) : owner(component) {}
    void OnMoved(const Transform& written) override;

    Rigidbody& owner;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 15;
    bool useGravity = true;
    bool kinematic = false;
    bool interpolates = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    std::optional<Vec3> givenCenter;

    /// New each time it is enabled, and 0 while it is not.
    std::uint64_t id = 0;
    bool stale = false;
    bool weighed = false;     // its centre of mass and inertia are still those of its fixtures
    int depth = 0;            // in the scene's tree
    Body* carrier = nullptr;  // the nearest body above it
    std::vector<Fixture*> fixtures;
    std::vector<Wheel*> wheels;
    std::vector<Body*> joined;
    std::vector<Body*> ignored;

    Vec3 localCenter;
    Vec3 gyration{1};  // the inertia of each kilogram, about the body's axes
    float size = 0;    // from the centre of mass to the farthest corner, or more

    Pose pose;
    Pose previousPose;
    Vec3 center;
    Mat3 inverseInertia;  // in world space
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 force;
    Vec3 torque;
    /// Where a kinematic body goes in the next step.
    std::optional<Pose> target;
    /// A kinematic body that something else animates: the simulation follows its transform and never writes it.
    bool followsTransform = false;
    bool awake = true;
    float stillTime = 0;

    /// What the transform was last known to hold; anything else there was written from outside.
    Pose shown;
    Vec3 shownScale{1};
    bool showsTruePose = true;

    // For one step.
    bool stepping = false;
    bool surveyed = false;  // its contacts have been searched for
    bool pressed = false;   // a contact has pushed it
    int slot = 0;           // its place among the stepping bodies
    Vec3 startVelocity;
    Vec3 startAngularVelocity;
    Vec3 travel;    // of the centre of mass
    Vec3 turn;      // an axis times radians
    Bounds extent;  // of its fixtures and wheels, until it moves
    Bounds reach;
    std::vector<Neighbour> neighbours;
    std::vector<Triangle> triangles;
    /// The triangles of a fixed mesh in a region around the reach, kept while the reach stays inside it.
    struct Gathered {
        const Fixture* fixture = nullptr;
        std::uint64_t placing = 0;
        Bounds region;
        std::vector<Triangle> triangles;
        bool used = false;
    };
    std::vector<Gathered> gathered;

    bool Rides() const { return kinematic && carrier && !carrier->kinematic; }
    /// Zero along frozen axes, and for a kinematic body.
    Vec3 InverseMass() const;
    Vec3 LocalInverseInertia() const;
    /// The change of speed that a unit impulse along `direction` gives the point at `arm` from the centre of mass.
    float Compliance(Vec3 arm, Vec3 direction) const;
    Vec3 VelocityAt(Vec3 point) const { return velocity + Cross(angularVelocity, point - center); }
    void ApplyImpulse(Vec3 impulse, Vec3 point);
    /// Stops what is frozen, and caps the spin.
    void LimitVelocity(float fastestSpin);
    void Wake();

    /// Takes the centre of mass and the inertia from the fixtures.
    void Weigh();
    /// Takes `size` from the fixtures where they are now.
    void Measure();
    /// Derives all that depends on the pose.
    void Place(const Pose& newPose);
    void Teleport(const Pose& newPose);
    /// The pose after `travel` and `turn`.
    Pose Destination() const;
    /// Whether it is heavy enough to matter to a body it is joined to: a limb does to a trunk, a door not to a car.
    bool Sways(const Body& other) const;
    /// Whether the two can collide at all.
    bool Meets(const Body* other) const;
};

inline bool IsDynamic(const Body* body) { return body && !body->kinematic; }
/// A dynamic body that moves in this step.
inline bool IsStepping(const Body* body) { return IsDynamic(body) && body->stepping; }

/// The axis times the radians of the short way from one rotation to the other.
Vec3 TurnBetween(Quat from, Quat to);

}  // namespace dentwell::physics
