#pragma once

#include <string>

#include "platform/scene/transform.h"

namespace dentwell::Vorn {

/// One way of looking at the car. Fields are authored under their own names.
struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;
    /// Markers whose local poses are the view for the smallest and for the largest vehicle.
    Ref<Transform> MinCameraLocalPosition;
    Ref<Transform> MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5;  // metres
    float MaxTargetVehicleSize = 40;

    bool EnableGForceOffset = false;
    float AccelerationGForceMultiplier = 20;
    float BrakeGForceMultiplier = 10;
    float GForceLerp = 0.01f;

    bool EnableVelocityOffset = true;
    float SetPositionSpeed = 10;
    float RotatedManuallySetPositionSpeed = 50;
    float VelocityMultiplier = 0;  // seconds by which the target leads

    bool EnableRotation = false;
    float MinVerticalAngle = -15;
    float MaxVerticalAngle = 40;
    float MinSpeedForRotation = 0.1f;  // squared
    float SetRotationSpeed = 5;
    float AdditionalRotationMultiplier = 0.5f;  // of the drift angle
    bool AllowManualRotation = true;

    float StandardFOV = 60;
    float BoostFOV = 75;
    float ChangeFovSpeed = 5;

    bool EnableShake = true;
    Vec2 ShakeCameraRadius{0.08f};
    float ShakeSpeed = 1;
    float MinSpeedForStartShake = 15;  // m/s
    float MaxSpeedForMaxShake = 60;

    void Describe(Fields& fields);
    /// Takes the poses from the markers, and destroys those.
    void Init();
    Pose LocalPoseFor(float vehicleSize) const;

private:
    Pose nearest;
    Pose furthest;
};

}  // namespace dentwell::Vorn
