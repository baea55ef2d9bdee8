#pragma once

#include "platform/physics/dynamics/wheel.h"

namespace dentwell::physics {

/// Where a wheel meets the ground, which counts as a plane for the length of one step.
struct Footing {
    Fixture* fixture = nullptr;
    Vec3 normal;
    float lift = 0;  // of the hub above its rest when the tread just touches, m
};

/// One wheel on or just above the ground during one step, which it takes in slices of `slice` seconds, with the
/// body's other tyres.
class Tyre {
public:
    /// `sharers` is how many tyres push the body at once.
    Tyre(Wheel& rolled, const Footing& footing, float sliceSeconds, int sharers, float gravity);

    bool IsStanding() const;
    /// Reports to the wheel, and pushes back on the ground.
    void Finish(Simulation& simulation);

private:
    template <class T>
    friend class TyreLanes;

    Wheel* wheel;
    Fixture* ground;
    float slice;
    float weight;  // N
    // Of the wheel, and the same all through the step.
    float inertia;
    float droop, bump;
    Vec2 peakSlip;  // forward and sideways
    Vec2 peakGrip;
    float lift;
    float tilt;  // the cosine between the strut and the ground's normal
    Vec3 point, arm;
    Vec3 normal, forward, sideways;
    Vec2 compliance;         // of the body, forward and sideways
    Vec2 rollingCompliance;  // the same with the wheel free to turn
    float mostDamping;
    // What the slices read of the wheel's settings, which hold all through the step.
    float damping;      // N s/m
    float stopDamping;  // likewise, beyond the travel
    float mostLoad, mostGrippingLoad;
    float drive;          // of the motor in one slice, N m s
    float spinHold;       // the inertia with the bearing's drag for one slice
    float freeBrake;      // of the brake in one slice when not parked, N m s
    float riseSpeed = 0;  // of the body above the ground
    Vec2 groundSpeed;     // forward and sideways
    float carried = 0;    // N s
    Vec3 rubbed;          // N s
};

/// What gravity, drag and the game's forces add to a body's velocities in one step.
struct Gain {
    Vec3 linear;
    Vec3 angular;
};

/// Replays the step's forces slice by slice, with the tyres answering them as they go.
Wheel::Forecast RunSlices(Body& body, std::span<Tyre> tyres, int slices, const Gain& stepGain);

/// A body's tyres take their slices side by side, or with this one by one, which moves every body the same to the bit.
void TakeSlicesOneByOne(bool oneByOne);

/// Turns a wheel that touches nothing.
void SpinFreely(Wheel& wheel, float seconds);

}  // namespace dentwell::physics
