/*
 * Turns the authored settings of joints into the terms that the solver works in. Each joint owns a
 * link, which is in the simulation from enable to disable. Through it the physics layer asks
 * `Freedom()` how the body may move, and the answer is built anew from the current fields on every
 * call. Authored angles are in degrees and become radians on the way, while `HingeJoint::Angle`
 * goes back to degrees. The joint's object must have a Rigidbody by the time the joint is loaded.
 */
#include "platform/physics/joints.h"

#include "platform/physics/dynamics/link.h"
#include "platform/physics/dynamics/simulation.h"
#include "platform/prelude.h"

namespace dentwell {

using physics::AxisRange;
using physics::JointFreedom;
using physics::Simulation;

namespace {

const Registered<HingeJoint, ConfigurableJoint, CharacterJoint> kTypes;

/// At a right angle about the second axis, the other two fall together.
constexpr float kWidestSecondAngle = 85;

AxisRange Degrees(float from, float to) {
    if (std::abs(to - from) >= 360) return AxisRange::Free();
    return {std::min(from, to) * kDegToRad, std::max(from, to) * kDegToRad};
}

AxisRange EitherWay(float degrees) { return Degrees(-degrees, degrees); }

// A locked axis gets the default range, and `limit` counts only for a limited one. A limit that is
// filled in beside a locked or free motion therefore has no effect.
AxisRange RangeOf(ConfigurableJointMotion motion, AxisRange limit) {
    using enum ConfigurableJointMotion;
    return motion == Limited ? limit : motion == Free ? AxisRange::Free() : AxisRange();
}

}  // namespace

Joint::Joint() : link(std::make_unique<physics::Link>(*this)) {}
// Defined here because the header only declares `Link`, and `unique_ptr` needs the whole type to
// delete it.
Joint::~Joint() = default;

void Joint::Describe(Fields& fields) {
    fields.Optional("connectedBody", connectedBody);
    fields.Optional("anchor", anchor);
    fields.Optional("axis", axis);
    fields.Optional("connectedAnchor", connectedAnchor);
    fields.Optional("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    fields.Optional("enableCollision", enableCollision);
    fields.Optional("breakForce", breakForce);
    fields.Optional("breakTorque", breakTorque);
}

// The same place in the order as the bodies, so that joints too are in before components with a
// later order wake.
int Joint::ExecutionOrder() const { return Rigidbody::kExecutionOrder; }

void Joint::OnLoaded() {
    if (!GetComponent<Rigidbody>()) throw Error("a joint needs a Rigidbody on its object");
}

void Joint::OnEnable() { Simulation::Get().Add(*link); }
void Joint::OnDisable() { Simulation::Get().Remove(*link); }

void JointLimits::Describe(Fields& fields) {
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("bounciness", bounciness);
}

void JointSpring::Describe(Fields& fields) {
    fields.Optional("spring", spring);
    fields.Optional("damper", damper);
    fields.Optional("targetPosition", targetPosition);
}

void JointMotor::Describe(Fields& fields) {
    fields.Optional("targetVelocity", targetVelocity);
    fields.Optional("force", force);
}

void HingeJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields.Optional("useLimits", useLimits);
    fields.Optional("limits", limits);
    fields.Optional("useSpring", useSpring);
    fields.Optional("spring", spring);
    fields.Optional("useMotor", useMotor);
    fields.Optional("motor", motor);
}

// Sets the first angular axis, the hinge's own, and leaves the linear and the other angular ranges
// at the defaults of `JointFreedom`. With `useLimits` off, `min` and `max` are ignored and the
// hinge turns without end.
JointFreedom HingeJoint::Freedom() const {
    JointFreedom freedom;
    freedom.angular[0] = useLimits ? Degrees(limits.min, limits.max) : AxisRange::Free();
    freedom.bounciness = limits.bounciness;
    // When both flags are set the spring's values are not passed on at all, so motor and spring
    // never pull against each other.
    if (useMotor) {
        freedom.motorSpeed = motor.targetVelocity * kDegToRad;
        freedom.motorTorque = motor.force;
    } else if (useSpring) {
        freedom.spring = spring.spring;
        freedom.damper = spring.damper;
        freedom.springAngle = spring.targetPosition * kDegToRad;
    }
    return freedom;
}

float HingeJoint::Angle() const {
    // The rest rotation is kept relative to the connected body and is carried along by that body's
    // present turn. A hinge on a moving door frame thus measures only its own swing. With no
    // connected body it counts from the world.
    const Quat atRest = (connectedBody ? connectedBody->transform().Rotation() : Quat()) * Simulated().rest.rotation;
    const Quat rotation = transform().Rotation();
    // The axis is brought into world space to pick out the part of the turn about it. It is
    // normalized because an axis of length 2 would double the angle.
    return Dot(physics::TurnBetween(atRest, rotation), rotation * Normalized(axis)) * kRadToDeg;
}

void ConfigurableJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields.Optional("secondaryAxis", secondaryAxis);
    fields.Optional("xMotion", xMotion);
    fields.Optional("yMotion", yMotion);
    fields.Optional("zMotion", zMotion);
    fields.Optional("angularXMotion", angularXMotion);
    fields.Optional("angularYMotion", angularYMotion);
    fields.Optional("angularZMotion", angularZMotion);
    fields.Optional("linearLimit", linearLimit);
    fields.Optional("linearLimitSpring", linearLimitSpring);
    fields.Optional("lowAngularXLimit", lowAngularXLimit);
    fields.Optional("highAngularXLimit", highAngularXLimit);
    fields.Optional("angularYLimit", angularYLimit);
    fields.Optional("angularZLimit", angularZLimit);
}

JointFreedom ConfigurableJoint::Freedom() const {
    // The linear limit is one number for all three axes: 0.5 lets each limited one slide from -0.5
    // to 0.5 m.
    const AxisRange slack{-linearLimit, linearLimit};
    return {.secondAxis = secondaryAxis,
            .linear = {RangeOf(xMotion, slack), RangeOf(yMotion, slack), RangeOf(zMotion, slack)},
            .angular = {RangeOf(angularXMotion, Degrees(lowAngularXLimit, highAngularXLimit)),
                        RangeOf(angularYMotion, EitherWay(std::min(angularYLimit, kWidestSecondAngle))),
                        RangeOf(angularZMotion, EitherWay(angularZLimit))},
            .linearStiffness = linearLimitSpring};
}

void CharacterJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields.Optional("swingAxis", swingAxis);
    fields.Optional("lowTwistLimit", lowTwistLimit);
    fields.Optional("highTwistLimit", highTwistLimit);
    fields.Optional("swing1Limit", swing1Limit);
    fields.Optional("swing2Limit", swing2Limit);
}

// The twist goes on the first axis and the swings on the other two. A `swing1Limit` of 120 is cut
// to 85 before it becomes a range either way, while `swing2Limit` is passed on as it is.
JointFreedom CharacterJoint::Freedom() const {
    return {.secondAxis = swingAxis,
            .angular = {Degrees(lowTwistLimit, highTwistLimit), EitherWay(std::min(swing1Limit, kWidestSecondAngle)),
                        EitherWay(swing2Limit)}};
}

}  // namespace dentwell
