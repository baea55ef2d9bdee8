/*
 * Adds balance, crashes and rider movement to a car controller so that it behaves as a
 * two-wheeler. Each fixed step runs the car's physics, looks for a crash, then applies the rider's
 * shift of weight, paddling in reverse and the roll towards the wanted lean. FollowRider leaves
 * its extra pitch and yaw in fields that HoldLean applies, so it must run first. After a crash
 * these steps stop until ResetVehicle. LateUpdate only poses the handlebar and the forks.
 */
#include "vehicle/bike/bike_controller.h"

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

const Registered<BikeController> kTypes;

constexpr float kPaddleAcceleration = 5;  // m/s²
constexpr float kPaddleTorque = -0.001f;  // frees a rear wheel at rest
constexpr float kForkFollow = 0.5f;       // of the way, each frame

}  // namespace

void BikeConfig::Describe(Fields& fields) {
    fields.Required("SpeedRollAngle", SpeedRollAngle);
    fields.Required("RollAngualrLimit", RollAngualrLimit);
    fields.Optional("MaxHeightDiffWheelsForChangeCom", MaxHeightDiffWheelsForChangeCom);
    fields.Optional("MaxPitchAngularInAir", MaxPitchAngularInAir);
    fields.Optional("MaxYawAngularInAir", MaxYawAngularInAir);
    fields.Optional("MaxReverseSpeedForCrash", MaxReverseSpeedForCrash);
    fields.Optional("MaxSqrGForceForCrash", MaxSqrGForceForCrash);
    fields.Optional("TargetReverseSpeed", TargetReverseSpeed);
}

void BikeController::Describe(Fields& fields) {
    CarController::Describe(fields);
    fields.Required("Bike", Bike);
    fields.Required("Handlebar", Handlebar);
    fields.Required("FrontFork", FrontFork);
    fields.Required("RearFork", RearFork);
    fields.Optional("RearForkParent", RearForkParent);
    fields.Required("FrontComPosition", FrontComPosition);
    fields.Required("RearComPosition", RearComPosition);
}

void BikeController::Awake() {
    CarController::Awake();
    // The parent keeps still while the fork swings under it, which gives LateUpdate a frame for
    // measuring the swing that doesn't turn with the fork.
    if (!RearForkParent) {
        RearForkParent = GameObject::Create(RearFork->Name() + "_Parent", RearFork->Parent())->transform();
        RearForkParent->SetLocalPosition(RearFork->LocalPosition());
        RearFork->SetParent(RearForkParent);
    }
    handlebarAwakeRotation = Handlebar->LocalRotation();
    frontForkAwakePosition = FrontFork->LocalPosition();
    Vec3 rest = EulerAngles(LookRotation(-RearFork->InverseTransformPoint(RearWheel().transform().Position())));
    // Stores the opposite of the resting pitch: a fork that rests at 10 degrees keeps -10, which
    // cancels a measured swing of 10 and leaves the authored pose.
    rest.x = -rest.x;
    rearForkAwakeLockRotation = Euler(rest);
}

void BikeController::ResetVehicle() {
    CarController::ResetVehicle();
    inCrash = false;
    SetBlockControl(false);
    // Otherwise the speed from before the reset would be compared with the new one and could count
    // as a jolt.
    prevVelocity = {};
}

void BikeController::FixedUpdate() {
    CarController::FixedUpdate();
    const Vec3 velocity = transform().InverseTransformDirection(RB()->Velocity());
    // Updates the stored velocity before any early return, so a jolt always spans one step.
    const Vec3 jolt = std::exchange(prevVelocity, velocity) - velocity;
    if (inCrash || FrontWheel().IsDead() || RearWheel().IsDead()) return;
    if (IsCrash(velocity, jolt)) return Crash();

    if (CarControl()) FollowRider(*CarControl());
    if (CurrentGear() == kReverseGear) PaddleBackwards(velocity);
    HoldLean();
}

bool BikeController::IsCrash(Vec3 localVelocity, Vec3 jolt) const {
    // Compares squares: with the default 100, dropping from 20 to 9 m/s in one step gives 121 and
    // crashes, while dropping to 11 gives 81 and doesn't. Rolling back too fast counts only on the
    // ground.
    return SqrLength(jolt) > Bike.MaxSqrGForceForCrash ||
           (localVelocity.z < -Bike.MaxReverseSpeedForCrash && VehicleIsGrounded());
}

void BikeController::Crash() {
    inCrash = true;
    OnCrashAction.Raise();
    SetBlockControl(true);
    // Undoes any shift by the rider. HoldLean no longer runs, so the bike is free to fall.
    RB()->SetCenterOfMass(COM->LocalPosition());
}

void BikeController::FollowRider(const ICarControl& rider) {
    additionalYawAngular = FrontWheel().IsGrounded() ? 0 : Bike.MaxYawAngularInAir * rider.Horizontal();
    additionalPitchAngular = VehicleIsGrounded() ? 0 : Bike.MaxPitchAngularInAir * rider.Pitch();
    // In the air the rider turns the bike through the extra spin; the centre of mass moves only on
    // the ground.
    if (!VehicleIsGrounded()) return;

    const float frontRise = FrontWheel().transform().Position().y - RearWheel().transform().Position().y;
    const float wheelie = frontRise / Bike.MaxHeightDiffWheelsForChangeCom;
    Vec3 center = COM->LocalPosition();
    // The shift fades as the bike tips the way the rider leans. With the default of 1 m, a front
    // hub 0.5 m below the rear puts the centre halfway back to COM, and at 1 m it is at COM.
    if (rider.Pitch() > 0) center = Lerp(FrontComPosition->LocalPosition(), center, -wheelie);
    if (rider.Pitch() < 0) center = Lerp(RearComPosition->LocalPosition(), center, wheelie);
    if (center != RB()->CenterOfMass()) RB()->SetCenterOfMass(center);
}

void BikeController::PaddleBackwards(Vec3 localVelocity) {
    // The body's velocity is set directly below, so the wheel gets no drive beyond the nudge that
    // starts it.
    RearWheel().SetMotorTorque(RearWheel().RPM() == 0 ? kPaddleTorque : 0);
    const float target = -Bike.TargetReverseSpeed * (CarControl() ? CarControl()->BrakeReverse() : 0);
    // Changes speed by at most 5 m/s for each second, which is 0.1 m/s in a step of 0.02 s. With
    // the brake released the target is 0, so the bike slows at the same rate. Sideways and
    // vertical speed are kept.
    localVelocity.z = MoveTowards(localVelocity.z, target, kPaddleAcceleration * Time::kFixedStep);
    RB()->SetVelocity(transform().TransformDirection(localVelocity));
}

float BikeController::CurrentLean() const {
    // A bike turned end over end has its forward reversed but its right side unchanged. The sign
    // turns the heading back, so this reads as no lean instead of 180 degrees.
    const Vec3 heading = ProjectOnPlane(transform().Forward(), kUp) * Sign(transform().Up().y);
    const Vec3 right = transform().Right();
    // A raised right side means a lean to the left, which is positive.
    return Angle(right, Normalized(Cross(kUp, heading))) * Sign(right.y);
}

float BikeController::TargetLean() const {
    const float limit = Steer.EnableSteerLimit ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed()) : 1;
    const float lock = limit * Steer.MaxSteerAngle;
    // Steering 15 degrees of a 30 degree lock at speed 10 reads the curve at 5. A lock of zero
    // would divide by zero, so it reads the curve at 0.
    return Bike.SpeedRollAngle.Evaluate(lock > 0 ? CurrentSpeed() * CurrentSteerAngle() / lock : 0);
}

void BikeController::HoldLean() {
    const float error = TargetLean() - CurrentLean();
    const float fastest = Bike.RollAngualrLimit.Evaluate(std::abs(error));
    Vec3 spin = transform().InverseTransformDirection(RB()->AngularVelocity());
    // Replaces the roll outright, while pitch and yaw are added to what physics gave. The
    // remaining degrees serve as the rate itself up to the curve's limit: with a limit of 3, an
    // error of 20 rolls at 3 rad/s and an error of 0.5 at 0.5.
    spin.z = Clamp(error, -fastest, fastest);
    spin.x += additionalPitchAngular;
    RB()->SetAngularVelocity(transform().TransformDirection(spin) + kUp * additionalYawAngular);
}

void BikeController::LateUpdate() {
    if (!VehicleIsVisible()) return;
    Handlebar->SetLocalRotation(handlebarAwakeRotation * AngleAxis(CurrentSteerAngle(), kUp));
    if (!FrontWheel().IsDead()) {
        const Vec3 travel = FrontWheel().transform().InverseTransformPoint(FrontWheel().Position());
        // Covers half the remaining gap each frame, so 8 cm becomes 4, then 2. A dead wheel leaves
        // its fork where it was.
        FrontFork->SetLocalPosition(Lerp(FrontFork->LocalPosition(), frontForkAwakePosition + travel, kForkFollow));
    }
    if (!RearWheel().IsDead()) {
        const Quat swing = LookRotation(-RearForkParent->InverseTransformPoint(RearWheel().Position()));
        RearFork->SetLocalRotation(Lerp(RearFork->LocalRotation(), rearForkAwakeLockRotation * swing, kForkFollow));
    }
}

}  // namespace dentwell::Vorn
