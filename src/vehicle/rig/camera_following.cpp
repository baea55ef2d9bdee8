#include "framework/utils/extensions.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/sound/audio_source.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/rig/camera_controller.h"
#include "vehicle/rig/user_input.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

constexpr float kLargestDragTurn = 5;    // degrees a frame
constexpr float kFollowSpeedChange = 5;  // a second
// Between these tilts of a car on its wheels, the chase view comes round from the world's way up to the car's own.
constexpr float kTiltOfABank = 35;  // degrees
constexpr float kTiltOfALoop = 65;
constexpr float kLoopLookUp = 25;   // degrees above the car's heading
constexpr float kStillOnAWall = 3;  // m/s along the car's heading
constexpr float kDrivingOnAWall = 8;
// Behind the car the view is a ball of this radius round its near plane, kept clear of the scenery.
constexpr float kViewRadius = 0.3f;  // metres
// With less room than this left between the car's body and the scenery behind it, the view rises over the car.
constexpr float kRoomBehindTheBody = 1.5f;  // metres
constexpr float kHeightOverTheRoof = 2.5f;  // metres, from the top of the car's box
constexpr float kRiseAngle = 60;            // degrees above the ground, looking down on the car
constexpr float kEaseOut = 4;               // metres a second at which the view draws back once the way is clear
constexpr float kLeaveWedgeRate = 3;        // a second: the share of the way from behind a wedged car to over it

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
    // A car rolling over or sliding down a wall on its side touches with a wheel or two: it is not on its wheels.
    const auto grounded =
        std::ranges::count_if(car->Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
    if (grounded == 0 || 4 * grounded < 3 * std::ssize(car->Wheels)) return 0;
    // Nor is one come to rest on its side against a wall or on its roof under a beam: it goes round a loop or along a
    // wall only while it drives.
    const float driving =
        InverseLerp(kStillOnAWall, kDrivingOnAWall, Dot(car->RB()->Velocity(), car->transform().Forward()));
    return driving * InverseLerp(kTiltOfABank, kTiltOfALoop, Angle(kUp, car->transform().Up()));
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
    // A car standing on its nose or its tail gives no heading: the view keeps its own.
    const Vec3 heading = ProjectOnPlane(car->transform().Forward(), up);
    const Vec3 still = SqrLength(heading) > 0.01f ? heading : ProjectOnPlane(transform().Forward(), up);
    const Quat facing = preset.IsFirstPerson && car->FirstPersonCameraPos ? car->FirstPersonCameraPos->Rotation()
                                                                          : LookRotation(moving ? ahead : still, up);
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
    view->SetLocalPose({localCameraPos, localCameraRot});
    if (ActivePreset().IsFirstPerson || !vehicle) return false;
    const Vec3 origin = transform().Position();
    const float reach = Distance(origin, view->Position());
    if (reach < 1e-3f) return false;
    const Vec3 back = (view->Position() - origin) / reach;
    // In at once in front of what comes in the way, and back out gently once it has passed.
    clearance = std::min({ClearDistance(origin, back, reach), clearance + kEaseOut * Time::Delta(), reach});
    const float rise =
        Clamp01((std::min(reach, BeyondTheBody(origin, back) + kRoomBehindTheBody) - clearance) / kRoomBehindTheBody);
    if (rise <= 0) {
        wedged = 0;
        if (clearance >= reach) return false;
        view->SetPosition(origin + back * clearance);
        return true;
    }
    // Round an arc from behind the car to over its roof, looking down on it, whichever way the car is turned.
    const Vec3 flat = ProjectOnPlane(back, kUp);
    const Vec3 behind = SqrLength(flat) > 1e-4f ? Normalized(flat) : -ProjectOnPlane(transform().Forward(), kUp);
    const Vec3 over = behind * std::cos(kRiseAngle * kDegToRad) + kUp * std::sin(kRiseAngle * kDegToRad);
    const Vec3 way = Normalized(Lerp(back, over, rise));
    const float body = BeyondTheBody(origin, way);
    const float wanted = Lerp(clearance, body + kHeightOverTheRoof, rise);
    const float reached = std::min(wanted, ClearDistance(origin, way, wanted));
    // Wedged in with no room over the car either, it stays behind in front of the scenery: there at once, and away
    // from there gently once the room over the car has come back.
    const bool noRoomOver = reached < body && clearance > reached;
    wedged = noRoomOver ? 1 : std::max(0.0f, wedged - kLeaveWedgeRate * Time::Delta());
    const Vec3 place = Lerp(origin + way * reached, origin + back * clearance, wedged);
    view->SetPosition(place);
    view->SetRotation(Lerp(view->Rotation(), LookRotation(origin - place, transform().Up()), rise));
    return true;
}

float CameraController::ClearDistance(Vec3 origin, Vec3 direction, float reach) const {
    const auto hit = Physics::SphereCast(origin, kViewRadius, direction, reach + distanceToObstacle, obstacleMask);
    return hit ? std::max(0.0f, hit->distance - distanceToObstacle) : reach;
}

float CameraController::BeyondTheBody(Vec3 origin, Vec3 direction) const {
    const Transform& body = vehicle->transform();
    const Bounds box = vehicle->Bounds();
    const Vec3 from = body.InverseTransformPoint(origin) - box.center;
    const Vec3 way = body.InverseTransformDirection(direction);
    float exit = Physics::kEndless;
    for (int axis = 0; axis < 3; ++axis) {
        const float side = box.extents[axis] + kViewRadius;
        if (std::abs(way[axis]) > 1e-6f)
            exit = std::min(exit, ((way[axis] > 0 ? side : -side) - from[axis]) / way[axis]);
    }
    return std::max(0.0f, exit);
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
