#pragma once

#include "vehicle/driving/car_controller.h"

namespace dentwell::Vorn {

struct BikeConfig {
    /// Degrees of lean, positive to the left, by speed times the share of the steering (negative to the left).
    Curve SpeedRollAngle;
    /// The fastest roll, in radians a second, by the degrees still to lean.
    Curve RollAngualrLimit;
    /// The wheelie or stoppie, in metres between the hubs' heights, at which the rider's lean stops counting.
    float MaxHeightDiffWheelsForChangeCom = 1;
    // Radians a second, added every fixed step.
    float MaxPitchAngularInAir = 0.02f;
    float MaxYawAngularInAir = 0.02f;
    float MaxReverseSpeedForCrash = 5;  // m/s
    float MaxSqrGForceForCrash = 100;   // the square of the m/s lost or gained in one step
    float TargetReverseSpeed = 3;       // m/s

    void Describe(Fields& fields);
};

/// A two-wheeler: the first of its `Wheels` is the front one. It holds itself at the lean that its speed and steering
/// ask for, until a hard jolt throws the rider; only a reset gets it going again.
class BikeController : public CarController {
public:
    // Authored, under these names.
    BikeConfig Bike;
    Ref<Transform> Handlebar;
    Ref<Transform> FrontFork;
    Ref<Transform> RearFork;
    /// Made when it is not given.
    Ref<Transform> RearForkParent;
    // Direct children: the centre of mass while the rider leans forward and back.
    Ref<Transform> FrontComPosition;
    Ref<Transform> RearComPosition;

    Event<> OnCrashAction;

    void Describe(Fields& fields) override;

    bool InCrash() const { return inCrash; }
    Wheel& FrontWheel() const { return *Wheels.at(0); }
    Wheel& RearWheel() const { return *Wheels.at(1); }

    void ResetVehicle() override;

private:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    bool IsCrash(Vec3 localVelocity, Vec3 jolt) const;
    void Crash();
    float CurrentLean() const;
    float TargetLean() const;
    void FollowRider(const ICarControl& rider);
    void PaddleBackwards(Vec3 localVelocity);
    void HoldLean();

    bool inCrash = false;
    Vec3 prevVelocity;  // in the bike's own space
    float additionalPitchAngular = 0;
    float additionalYawAngular = 0;
    Quat handlebarAwakeRotation;
    Vec3 frontForkAwakePosition;
    Quat rearForkAwakeLockRotation;
};

}  // namespace dentwell::Vorn
