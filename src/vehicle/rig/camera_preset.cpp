/*
 * Holds one camera view: its bound options and the two poses between which its offset is chosen.
 * Init reads those poses from marker transforms and then destroys the markers, so it has to run
 * once, before LocalPoseFor is first asked. LocalPoseFor then blends the poses by vehicle size.
 */
#include "vehicle/rig/camera_preset.h"

#include "platform/prelude.h"

namespace dentwell::Vorn {

void CameraPreset::Describe(Fields& fields) {
    fields.Optional("PresetName", PresetName);
    fields.Optional("IsFirstPerson", IsFirstPerson);
    fields.Optional("MinCameraLocalPosition", MinCameraLocalPosition);
    fields.Optional("MaxCameraLocalPosition", MaxCameraLocalPosition);
    fields.Optional("MinTargetVehicleSize", MinTargetVehicleSize);
    fields.Optional("MaxTargetVehicleSize", MaxTargetVehicleSize);
    fields.Optional("EnableGForceOffset", EnableGForceOffset);
    fields.Optional("AccelerationGForceMultiplier", AccelerationGForceMultiplier);
    fields.Optional("BrakeGForceMultiplier", BrakeGForceMultiplier);
    // Applied once per fixed step without scaling by time, so the smoothing changes with the
    // physics rate.
    fields.Optional("GForceLerp", GForceLerp);
    fields.Optional("EnableVelocityOffset", EnableVelocityOffset);
    fields.Optional("SetPositionSpeed", SetPositionSpeed);
    fields.Optional("RotatedManuallySetPositionSpeed", RotatedManuallySetPositionSpeed);
    // With EnableVelocityOffset on, turns velocity into an offset of the followed point: 0.1 at 20
    // m/s moves it 2 m.
    fields.Optional("VelocityMultiplier", VelocityMultiplier);
    fields.Optional("EnableRotation", EnableRotation);
    fields.Optional("MinVerticalAngle", MinVerticalAngle);
    fields.Optional("MaxVerticalAngle", MaxVerticalAngle);
    fields.Optional("MinSpeedForRotation", MinSpeedForRotation);
    fields.Optional("SetRotationSpeed", SetRotationSpeed);
    fields.Optional("AdditionalRotationMultiplier", AdditionalRotationMultiplier);
    fields.Optional("AllowManualRotation", AllowManualRotation);
    fields.Optional("StandardFOV", StandardFOV);
    fields.Optional("BoostFOV", BoostFOV);
    fields.Optional("ChangeFovSpeed", ChangeFovSpeed);
    fields.Optional("EnableShake", EnableShake);
    fields.Optional("ShakeCameraRadius", ShakeCameraRadius);
    fields.Optional("ShakeSpeed", ShakeSpeed);
    fields.Optional("MinSpeedForStartShake", MinSpeedForStartShake);
    fields.Optional("MaxSpeedForMaxShake", MaxSpeedForMaxShake);
}

void CameraPreset::Init() {
    if (!IsFirstPerson) {
        nearest = MinCameraLocalPosition->LocalPose();
        // Without a far marker both poses are equal, and vehicle size no longer changes the view.
        furthest = MaxCameraLocalPosition ? MaxCameraLocalPosition->LocalPose() : nearest;
    }
    for (const Ref<Transform>& marker : {MinCameraLocalPosition, MaxCameraLocalPosition}) Destroy(marker);
}

Pose CameraPreset::LocalPoseFor(float vehicleSize) const {
    // With limits of 4 and 12, a size of 6 gives (6 - 4) / (12 - 4) = 0.25, a quarter of the way
    // from nearest to furthest.
    const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, vehicleSize);
    return {Lerp(nearest.position, furthest.position, share), Lerp(nearest.rotation, furthest.rotation, share)};
}

}  // namespace dentwell::Vorn
