#pragma once

#include <limits>
#include <memory>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Rigidbody;

namespace physics {
struct JointFreedom;
struct Link;
}  // namespace physics

/// Ties the body on its object to another, or to the world. Its angles count from the pose that the two have when it
/// is enabled, so fill it in with `AddComponent<T>(setUp)`. Every field may change at any time.
/// When it breaks, its object gets `OnJointBreak` and the joint is then destroyed.
class Joint : public Component {
public:
    static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

    Joint();
    ~Joint() override;
    void Describe(Fields& fields) override;

    /// Empty ties it to the world.
    Ref<Rigidbody> connectedBody;
    Vec3 anchor;
    Vec3 axis = kRight;
    /// In the connected body's space, or the world's. Unused while it is configured automatically.
    Vec3 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    float breakForce = kUnbreakable;   // N
    float breakTorque = kUnbreakable;  // N m

    /// For the physics layer: how the body may move along and about `axis` and the two axes across it.
    virtual physics::JointFreedom Freedom() const = 0;

    int ExecutionOrder() const override;

protected:
    const physics::Link& Simulated() const { return *link; }

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<physics::Link> link;
};

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
    float bounciness = 0;

    void Describe(Fields& fields);
};

struct JointSpring {
    float spring = 0;          // N m for each radian
    float damper = 0;          // N m for each radian a second
    float targetPosition = 0;  // degrees

    void Describe(Fields& fields);
};

struct JointMotor {
    float targetVelocity = 0;  // degrees a second
    float force = 0;           // the largest torque, N m

    void Describe(Fields& fields);
};

/// Turns about one axis. A positive angle is the turn of `AngleAxis(angle, axis)`.
class HingeJoint final : public Joint {
public:
    void Describe(Fields& fields) override;
    physics::JointFreedom Freedom() const override;

    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;
    /// The motor takes over from the spring.
    bool useMotor = false;
    JointMotor motor;

    /// In -180..180.
    float Angle() const;
};

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

/// Six axes, each locked, limited or free: x is `axis`, y is `secondaryAxis`. Angles are in degrees.
class ConfigurableJoint final : public Joint {
public:
    using Motion = ConfigurableJointMotion;

    void Describe(Fields& fields) override;
    physics::JointFreedom Freedom() const override;

    Vec3 secondaryAxis = kUp;
    Motion xMotion = Motion::Free;
    Motion yMotion = Motion::Free;
    Motion zMotion = Motion::Free;
    Motion angularXMotion = Motion::Free;
    Motion angularYMotion = Motion::Free;
    Motion angularZMotion = Motion::Free;
    float linearLimit = 0;  // metres either way
    /// N/m with which the linear limit pulls back; 0 makes it rigid.
    float linearLimitSpring = 0;
    float lowAngularXLimit = 0;
    float highAngularXLimit = 0;
    float angularYLimit = 0;  // either way, at most 85
    float angularZLimit = 0;  // either way
};

/// A ragdoll's ball joint: it twists about `axis`, and swings about `swingAxis` and about the third. In degrees.
class CharacterJoint final : public Joint {
public:
    void Describe(Fields& fields) override;
    physics::JointFreedom Freedom() const override;

    Vec3 swingAxis = kUp;
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;  // either way, at most 85
    float swing2Limit = 40;
};

}  // namespace dentwell
