/*
 * Ties the engine, steering and gearbox settings to the names under which they are authored. The
 * strings are the keys of that data, so odd spellings such as "ReversGearRatio" must stay as they
 * are unless the data changes with them.
 */
#include "vehicle/driving/car_config.h"

#include "platform/content/fields.h"

namespace dentwell::Vorn {

void EngineConfig::Describe(Fields& fields) {
    fields.Optional("MaxMotorTorque", MaxMotorTorque);
    // The curve is read by thousands of rpm, so a key at 6.5 stands for 6500, while the rpm limits
    // below are in plain rpm.
    fields.Optional("MotorTorqueFromRpmCurve", MotorTorqueFromRpmCurve);
    fields.Optional("MaxRPM", MaxRPM);
    fields.Optional("MinRPM", MinRPM);
    fields.Optional("RPMEngineToRPMWheelsFast", RPMEngineToRPMWheelsFast);
    fields.Optional("RPMEngineToRPMWheelsSlow", RPMEngineToRPMWheelsSlow);
    fields.Optional("MaxSpeed", MaxSpeed);
    // The defaults keep an order worth preserving when tuning: TargetCutOffRPM 6400, RPMToNextGear
    // 6500, CutOffRPM 6800, MaxRPM 7000.
    fields.Optional("CutOffRPM", CutOffRPM);
    fields.Optional("TargetCutOffRPM", TargetCutOffRPM);
    fields.Optional("CutOffTime", CutOffTime);
    fields.Optional("EnableTurbo", EnableTurbo);
    fields.Optional("TurboIncreaseSpeed", TurboIncreaseSpeed);
    fields.Optional("TurboDecreaseSpeed", TurboDecreaseSpeed);
    fields.Optional("TurboAdditionalTorque", TurboAdditionalTorque);
    fields.Optional("EnableBoost", EnableBoost);
    fields.Optional("BoostAmount", BoostAmount);
    fields.Optional("BoostAdditionalPower", BoostAdditionalPower);
    fields.Optional("ProbabilityBackfire", ProbabilityBackfire);
    fields.Optional("RPMToNextGear", RPMToNextGear);
    fields.Optional("RPMToPrevGearDiff", RPMToPrevGearDiff);
}

void SteerConfig::Describe(Fields& fields) {
    fields.Optional("MaxSteerAngle", MaxSteerAngle);
    fields.Optional("EnableSteerLimit", EnableSteerLimit);
    // Keyed by m/s, unlike the engine's MaxSpeed: a key at 20 means 72 km/h.
    fields.Optional("SteerLimitCurve", SteerLimitCurve);
    fields.Optional("SteerChangeSpeedToVelocity", SteerChangeSpeedToVelocity);
    fields.Optional("SteerChangeSpeedFromVelocity", SteerChangeSpeedFromVelocity);
    fields.Optional("MaxVelocityAngleForHelp", MaxVelocityAngleForHelp);
    fields.Optional("MinSpeedForHelp", MinSpeedForHelp);
    fields.Optional("HelpDriftIntensity", HelpDriftIntensity);
    fields.Optional("HandBrakeAngularHelpCurve", HandBrakeAngularHelpCurve);
    fields.Optional("AngularHelperCurve", AngularHelperCurve);
    fields.Optional("PositiveChangeIntensity", PositiveChangeIntensity);
    fields.Optional("OppositeChangeIntensity", OppositeChangeIntensity);
}

void GearboxConfig::Describe(Fields& fields) {
    fields.Optional("ChangeUpGearTime", ChangeUpGearTime);
    fields.Optional("ChangeDownGearTime", ChangeDownGearTime);
    fields.Optional("AutomaticGearBox", AutomaticGearBox);
    fields.Optional("MaxForwardSlipToBlockChangeGear", MaxForwardSlipToBlockChangeGear);
    // Holds the forward gears alone. The car's table puts reverse and neutral in front of them, so
    // five ratios make seven entries and a top gear of 5.
    fields.Required("GearsRatio", GearsRatio);
    fields.Required("MainRatio", MainRatio);
    fields.Required("ReversGearRatio", ReversGearRatio);
}

}  // namespace dentwell::Vorn
