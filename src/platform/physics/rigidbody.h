#pragma once

#include <memory>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

namespace physics {
struct Body;
}

enum class ForceMode {
    Force,           // newtons, during the next step
    Acceleration,    // the same, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // the same, whatever the mass
};

/// Flags. Positions are frozen along the world's axes, rotations about the body's own.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezePosition = 7,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezeRotation = 56,
    FreezeAll = 63,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// Moves its object under forces and contacts. Its shape is every collider on the object and below it, down to the
/// next body. Writing the transform teleports it. Velocities are in world space, angular ones in radians a second.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    void Describe(Fields& fields) override;

    float Mass() const;
    void SetMass(float kilograms);
    /// Both are the share of the speed that is lost in a second.
    void SetDrag(float drag);
    void SetAngularDrag(float drag);
    void SetUseGravity(bool use);
    /// A kinematic body goes where it is told and pushes everything aside.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const;
    void SetConstraints(RigidbodyConstraints constraints);
    void SetFreezeRotation(bool freeze);
    /// Whether the transform glides between steps. `FixedUpdate` and contact messages always see the true pose.
    bool Interpolates() const;
    void SetInterpolates(bool interpolate);

    /// From the object's origin along its axes, unscaled. Until it is set it is the centre of the colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;
    /// About the body's own axes, in kg m².
    Vec3 InertiaTensor() const;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 GetPointVelocity(Vec3 worldPoint) const;

    // A kinematic body ignores these.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// The true pose, never the interpolated one.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Teleports, and keeps the velocity.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// A kinematic body travels there during the next step, carrying and pushing what it touches; any other teleports.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool IsSleeping() const;
    void Sleep();

    /// For the physics layer: the simulated state, brought up to date with the scene.
    physics::Body& Simulated() const;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnParentChanged() override;

    /// Bodies and colliders are in place before the game's components wake.
    static constexpr int kExecutionOrder = -10000;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    std::unique_ptr<physics::Body> body;
    bool startAsleep = false;
};

}  // namespace dentwell
