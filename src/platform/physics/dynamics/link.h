#pragma once

#include <array>

#include "platform/physics/dynamics/body.h"
#include "platform/physics/joints.h"

namespace dentwell::physics {

/// How far a joint lets its body go along or about one axis, in metres or radians. By default not at all.
struct AxisRange {
    float low = 0;
    float high = 0;

    static AxisRange Free() { return {1, -1}; }
    bool operator==(const AxisRange&) const = default;
};

/// Every kind of joint in the same terms. The first axis is the joint's own, and only it bounces, springs or drives.
struct JointFreedom {
    Vec3 secondAxis = kUp;
    std::array<AxisRange, 3> linear;
    std::array<AxisRange, 3> angular;
    float linearStiffness = 0;  // N/m; 0 is rigid
    float bounciness = 0;
    float spring = 0;
    float damper = 0;
    float springAngle = 0;
    float motorSpeed = 0;
    float motorTorque = 0;

    bool operator==(const JointFreedom&) const = default;
};

/// A joint as the simulation knows it.
struct Link {
    explicit Link(Joint& component) : joint(component) {}

    Joint& joint;
    /// What it was connected to when `rest` was taken: its own object's pose as seen from there.
    Lifetime partner;
    Pose rest;
    bool broken = false;

    // For one step. Without a `body` the joint is idle; without an `other` it holds on to the world.
    Body* body = nullptr;
    Body* other = nullptr;
    JointFreedom freedom;
    // Only where one of the two is dynamic.
    Pose frame;       // in the world, as the body carries it
    Pose otherFrame;  // and as the other does
    float force = 0;
    float torque = 0;

    void TakeRestPose();
    /// Finds the bodies and the frames, and wakes the bodies if the joint has changed.
    void Prepare();
    /// Where the joint is on each body, in the world.
    void PlaceFrames();
    /// Whether it pins a point of a body that moves in this step.
    bool HoldsPivot() const;
    /// The solver reckons in straight lines, so fast spins open a pivot. This bends the bodies' `travel` to close it.
    /// Only for a link that holds a pivot.
    void ClosePivot() const;
};

}  // namespace dentwell::physics
