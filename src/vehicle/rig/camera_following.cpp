#include "framework/utils/extensions.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/sound/audio_source.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/rig/camera_controller.h"
#include "vehicle/rig/user_input.h"

namespace dentwell::Vorn {
namespace {

constexpr float kLargestDragTurn = 5;    // degrees a frame
constexpr float kFollowSpeedChange = 5;  // a second
// Between these tilts of a car on its wheels, the chase view comes round from the world's way up to the car's own.
constexpr float kTiltOfABank = 35;  // degrees
constexpr float kTiltOfALoop = 65;
constexpr float kLoopLookUp = 25;  // degrees above the car's heading

}  // namespace

Vec3 CameraController::TargetPoint() const {
    if (!vehicle || !vehicle->RB()) return transform().Position();
    const CameraPreset& preset = ActivePreset();
    const Vec3 point = preset.IsFirstPerson && vehicle->FirstPersonCameraPos
                           ? vehicle->FirstPersonCameraPos->Position()
                           : vehicle->transform().TransformPoint(vehicle->Bounds().center);
    return preset.EnableVelocityOffset ? point + vehicle->RB()->Velocity() * preset.VelocityMultiplier : point;
}

void CameraController::FixedUpdate() {
    if (!car) return;
    carSpeedDelta = Lerp(carSpeedDelta, car->CurrentSpeed() - prevCarSpeed, ActivePreset().GForceLerp);
    prevCarSpeed = car->CurrentSpeed();
}

void CameraController::LateUpdate() {
    if (!car) return;
    const CameraPreset& preset = ActivePreset();
    const Vec3 target = TargetPoint();
    UpdateRotation(target);
    UpdatePosition(target);
    const float fieldOfView =
        Lerp(preset.StandardFOV, preset.BoostFOV, car->InBoost() ? car->CurrentAcceleration() : 0);
    mainCamera->fieldOfView = Lerp(mainCamera->fieldOfView, fieldOfView, preset.ChangeFovSpeed * Time::Delta());
    if (!softMove) PlaceView();
    if (speedWindSource) UpdateWind();
    UpdateShake();
}

void CameraController::UpdateRotation(Vec3 target) {
    const CameraPreset& preset = ActivePreset();
    const float share = preset.SetRotationSpeed * Time::Delta();
    if (!preset.EnableRotation) {
        yawTarget = pitchTarget = 0;
        transform().SetRotation(Lerp(transform().Rotation(), Quat(), share));
    } else if (userControl && preset.AllowManualRotation && userControl->ManualCameraRotation()) {
        TurnByHand(glm::clamp(userControl->ViewDelta(), -kLargestDragTurn, kLargestDragTurn));
    } else if (manualDistanceLeft > 0) {
        manualDistanceLeft -= car->CurrentSpeed() * Time::Delta();
    } else {
        TurnWithTheCar(target);
    }
    horizontalRotation->SetLocalRotation(Lerp(horizontalRotation->LocalRotation(), AngleAxis(yawTarget, kUp), share));
    verticalRotation->SetLocalRotation(Lerp(verticalRotation->LocalRotation(), AngleAxis(pitchTarget, kRight), share));
}

void CameraController::TurnByHand(Vec2 drag) {
    if (manualDistanceLeft <= 0) yawTarget = pitchTarget = 0;
    yawTarget += drag.x;
    pitchTarget = Clamp(pitchTarget - drag.y, ActivePreset().MinVerticalAngle, ActivePreset().MaxVerticalAngle);
    manualDistanceLeft = distanceAfterMouseMove;
}

float CameraController::LoopShare() const {
    return car->VehicleIsGrounded() ? InverseLerp(kTiltOfABank, kTiltOfALoop, Angle(kUp, car->transform().Up())) : 0;
}

void CameraController::TurnWithTheCar(Vec3 target) {
    const CameraPreset& preset = ActivePreset();
    const float loop = LoopShare();
    const Vec3 up = Normalized(Lerp(kUp, car->transform().Up(), loop));
    const Vec3 velocity = car->RB()->Velocity();
    const bool moving = SqrLength(ProjectOnPlane(velocity, up)) > preset.MinSpeedForRotation;
    // Looking at the car from behind, the road that curls up ahead of it would fill the view: look along the road.
    const Vec3 raised = AngleAxis(-kLoopLookUp, car->transform().Right()) * Normalized(velocity);
    const Vec3 ahead = Lerp(Normalized(target - transform().Position()), raised, loop);
    const Quat facing = preset.IsFirstPerson && car->FirstPersonCameraPos
                            ? car->FirstPersonCameraPos->Rotation()
                            : LookRotation(moving ? ahead : car->transform().Forward(), up);
    transform().SetRotation(Lerp(transform().Rotation(), facing, preset.SetRotationSpeed * Time::Delta()));

    const float slide = moving && car->VehicleIsGrounded() && car->CurrentGear() >= 0 ? car->VelocityAngle() : 0;
    yawTarget = -preset.AdditionalRotationMultiplier * slide * Clamp01((180 - std::abs(slide)) / 90);
    pitchTarget = 0;
}

void CameraController::UpdatePosition(Vec3 target) {
    const CameraPreset& preset = ActivePreset();
    const float wanted = manualDistanceLeft > 0 ? preset.RotatedManuallySetPositionSpeed : preset.SetPositionSpeed;
    followSpeed = Lerp(followSpeed, wanted, kFollowSpeedChange * Time::Delta());
    if (Time::Delta() > 0) {
        transform().SetPosition(preset.EnableVelocityOffset
                                    ? VectorExtentions::SuperSmoothLerp(transform().Position(), prevTargetPoint, target,
                                                                        Time::Delta(), followSpeed)
                                    : target);
    }
    prevTargetPoint = target;
}

void CameraController::PlaceView() {
    if (!CheckObstacles()) ApplyGForce();
}

bool CameraController::CheckObstacles() {
    view->SetLocalPosition(localCameraPos);
    if (ActivePreset().IsFirstPerson) return false;
    const Vec3 origin = transform().Position(), direction = Normalized(view->Position() - origin);
    const auto hit =
        direction == Vec3() ? std::nullopt : Physics::Raycast(origin, direction, rayDistance, obstacleMask);
    if (hit) view->SetPosition(MoveTowards(hit->point, origin, distanceToObstacle));
    return hit.has_value();
}

void CameraController::ApplyGForce() {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableGForceOffset) return;
    const float factor = carSpeedDelta > 0 ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier;
    view->SetLocalPosition(view->LocalPosition() - kForward * (carSpeedDelta * factor));
}

void CameraController::UpdateWind() {
    const float strength = InverseLerp(windSoundStartSpeed, windSoundMaxSpeed, car->CurrentSpeed());
    if (strength > 0 && !speedWindSource->IsPlaying()) speedWindSource->Play();
    speedWindSource->SetVolume(strength);
    speedWindSource->SetPitch(Lerp(windSoundStartPitch, windSoundMaxPitch, strength));
}

void CameraController::UpdateShake() {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableShake) return shake->SetLocalPosition({});
    float strength = InverseLerp(preset.MinSpeedForStartShake, preset.MaxSpeedForMaxShake, car->CurrentSpeed());
    if (car->CurrentSpeed() < preset.MinSpeedForStartShake) {
        shakeTarget = {};
        strength = 1;
    } else if (shake->LocalPosition() == shakeTarget) {
        const Vec2 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        shakeTarget = Vec3(direction * preset.ShakeCameraRadius * strength, 0);
    }
    shake->SetLocalPosition(
        MoveTowards(shake->LocalPosition(), shakeTarget, strength * preset.ShakeSpeed * Time::Delta()));
}

}  // namespace dentwell::Vorn
