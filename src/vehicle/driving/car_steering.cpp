/*
 * Steers the front of the car from the driver's input and helps it through slides. UpdateSteering
 * works out a counter-steer and may change the body's yaw directly, then moves the steering angle
 * towards its target at a limited rate and hands it to the steering wheels. It relies on the speed
 * and slide angle that VehicleController::FixedUpdate measured last. The steering wheel in the
 * cabin only copies the resulting angle.
 */
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

constexpr float kLeastSlide = 0.001f;          // degrees
constexpr float kFullHandBrakeHelpSpeed = 30;  // m/s
constexpr float kOnTheSpotGain = 5;

}  // namespace

float CarController::HorizontalControl() const {
    const ICarControl* driver = ActiveDriver();
    return driver ? driver->Horizontal() : 0;
}

void CarController::UpdateSteering() {
    const float lock = Steer.MaxSteerAngle;
    const bool driftHelp = NeedsDriftHelp();
    float counterSteer = 0;
    if (driftHelp) {
        if (std::ranges::any_of(steeringWheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); })) HelpYaw();
        // Turns the wheels towards the direction of travel. With a lock of 30, a slide of 20
        // degrees and an intensity of 0.5 this is 10, so full input the other way ends at -20 when
        // no limit applies.
        counterSteer = Clamp(VelocityAngle() * Steer.HelpDriftIntensity, -lock, lock);
    } else if (CurrentSpeed() < Steer.MinSpeedForHelp && currentAcceleration > 0 && currentBrake > 0) {
        TurnOnTheSpot();
    }

    const bool limited = Steer.EnableSteerLimit && VehicleDirection() > 0;
    const float limit = limited ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed()) : 1;
    const float target = Clamp(counterSteer + HorizontalControl() * lock * limit, -lock, lock);
    // SteerRate compares the previous angle with the present one to see which way the wheels last
    // moved, so it must run before prevSteerAngle is overwritten.
    const float step = SteerRate(driftHelp) * Time::kFixedStep;
    prevSteerAngle = currentSteerAngle;
    currentSteerAngle = MoveTowards(currentSteerAngle, target, step);
    for (const Ref<Wheel>& wheel : steeringWheels) wheel->SetSteerAngle(currentSteerAngle);
}

bool CarController::NeedsDriftHelp() const {
    // The upper bound also rules out rolling backwards, where the angle is near 180.
    const float slide = std::abs(VelocityAngle());
    return slide > kLeastSlide && slide < Steer.MaxVelocityAngleForHelp && CurrentSpeed() > Steer.MinSpeedForHelp &&
           currentGear >= 1;
}

void CarController::HelpYaw() {
    const float steering = HorizontalControl();
    if (steering == 0) return;
    Vec3 spin = RB()->AngularVelocity();
    const Curve& intensity = steering * spin.y >= 0 ? Steer.PositiveChangeIntensity : Steer.OppositeChangeIntensity;
    spin.y +=
        Steer.AngularHelperCurve.Evaluate(std::abs(VelocityAngle())) * steering * intensity.Evaluate(std::abs(spin.y));
    if (InHandBrake()) {
        // The curve is read at negative keys here and at positive ones in TurnOnTheSpot, so its
        // two halves tune separate cases.
        spin.y += Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(spin.y)) * steering *
                  Clamp01(CurrentSpeed() / kFullHandBrakeHelpSpeed);
    }
    RB()->SetAngularVelocity(spin);
}

void CarController::TurnOnTheSpot() {
    Vec3 spin = RB()->AngularVelocity();
    // Replaces the yaw instead of adding to it: with no steering input the car stops turning.
    spin.y = Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(spin.y)) * HorizontalControl() * kOnTheSpotGain;
    RB()->SetAngularVelocity(spin);
}

float CarController::SteerRate(bool driftHelp) const {
    const float slide = VelocityAngle();
    const bool towardVelocity = (prevSteerAngle > currentSteerAngle && currentSteerAngle > slide) ||
                                (prevSteerAngle < currentSteerAngle && currentSteerAngle < slide);
    const Curve& rate =
        !driftHelp || towardVelocity ? Steer.SteerChangeSpeedToVelocity : Steer.SteerChangeSpeedFromVelocity;
    return Steer.SteerLimitCurve.Evaluate(CurrentSpeed()) * rate.Evaluate(std::abs(slide - currentSteerAngle));
}

void CarController::TurnSteerWheel() {
    if (!SteerWheel || Steer.MaxSteerAngle == 0) return;
    const float turn = currentSteerAngle / Steer.MaxSteerAngle * SteerWheelMaxAngle;
    // The turn is applied first, about the wheel's own axis, and the column's tilt after it; the
    // other order would swing the tilt round as the wheel turns.
    SteerWheel->SetLocalRotation(AngleAxis(steerWheelStartXAngle, kRight) * AngleAxis(turn, -kForward));
}

}  // namespace dentwell::Vorn
