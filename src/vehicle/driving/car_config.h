#pragma once

#include <vector>

#include "platform/core/curve.h"

namespace dentwell {
class Fields;
}

namespace dentwell::Vorn {

struct EngineConfig {
    float MaxMotorTorque = 150;                          // N m, shared among the drive wheels
    Curve MotorTorqueFromRpmCurve = Curve::Constant(1);  // by thousands of rpm
    float MaxRPM = 7000;
    float MinRPM = 700;
    float RPMEngineToRPMWheelsFast = 15;  // per second, while revving up
    float RPMEngineToRPMWheelsSlow = 4;   // per second
    float MaxSpeed = 150;                 // km/h or mph, as the settings say
    float CutOffRPM = 6800;
    float TargetCutOffRPM = 6400;
    float CutOffTime = 0.1f;  // seconds
    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3;   // per second
    float TurboDecreaseSpeed = 10;  // per second
    float TurboAdditionalTorque = 0.2f;
    bool EnableBoost = false;
    float BoostAmount = 2;  // seconds in a full tank
    float BoostAdditionalPower = 1;
    float ProbabilityBackfire = 0.2f;
    float RPMToNextGear = 6500;
    float RPMToPrevGearDiff = 500;

    void Describe(Fields& fields);
};

/// The yaw helps are changes of the yaw rate, in radians per second, made once every fixed step.
struct SteerConfig {
    float MaxSteerAngle = 25;  // degrees
    bool EnableSteerLimit = true;
    Curve SteerLimitCurve = Curve::Constant(1);  // by m/s
    // Degrees per second, by the angle between the wheels and the velocity.
    Curve SteerChangeSpeedToVelocity = Curve::Constant(200);
    Curve SteerChangeSpeedFromVelocity = Curve::Constant(200);
    float MaxVelocityAngleForHelp = 120;  // degrees
    float MinSpeedForHelp = 1.5f;         // m/s
    float HelpDriftIntensity = 0.8f;      // counter-steer per degree of slide
    /// By yaw rate: the negative side is for the hand brake, the positive for turning on the spot.
    Curve HandBrakeAngularHelpCurve;
    Curve AngularHelperCurve;  // by slide angle
    // Factors of `AngularHelperCurve` by yaw rate, for steering with the rotation and against it.
    Curve PositiveChangeIntensity;
    Curve OppositeChangeIntensity;

    void Describe(Fields& fields);
};

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;    // seconds
    float ChangeDownGearTime = 0.2f;  // seconds
    bool AutomaticGearBox = true;
    float MaxForwardSlipToBlockChangeGear = 0.5f;
    std::vector<float> GearsRatio;
    float MainRatio = 1;
    float ReversGearRatio = 1;

    void Describe(Fields& fields);
};

/// What the garage's upgrades come to for one car.
struct CarTuning {
    float MaxMotorTorque = 0;
    float MaxRPM = 0;
    float CutOffRPM = 0;
    float TargetCutOffRPM = 0;
    float RPMToNextGear = 0;
    float MaxSpeed = 0;
    float BoostAmount = 0;
    float DamageFactor = 1;
    float WheelSidewayStiffness = 1;  // of the rear wheels
};

}  // namespace dentwell::Vorn
