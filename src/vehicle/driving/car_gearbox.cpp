/*
 * Carries engine torque to the drive wheels and picks the gear. Each step UpdateTransmission first
 * drives the wheels in the present gear, then counts down a running shift, and only an automatic
 * box goes on to choose another gear. Gear changes pass through SetGear, which stores the gear
 * before it tells the listeners, so they can read the new one from the car.
 */
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

constexpr float kOverrunSlack = 400;  // engine rpm by which a wheel may outrun the engine
constexpr float kStallMargin = 10;    // rpm below idle at which first gear gives way to neutral
constexpr float kStandingSpeed = 1;   // m/s

bool IsReleased(float pedal) { return std::abs(pedal) < 8 * std::numeric_limits<float>::denorm_min(); }

/// The share of the torque that a wheel gets: negative when it outruns the engine.
float OverrunFactor(float wheelRpm, float engineRpm, float ratio) {
    if (ratio == 0) return 1;
    // The wheel speed that matches the engine. At 3000 rpm and a ratio of 10 it is 300, with a
    // slack of 40: a wheel at 339 rpm gets full torque, one at 340 none, and one at 374 gets -0.1
    // of it.
    const float geared = engineRpm / ratio;
    if (geared == 0 || geared * wheelRpm < 0) return 1;
    const float overrun = std::abs(wheelRpm) / (std::abs(kOverrunSlack / ratio) + std::abs(geared));
    return overrun >= 1 ? 1 - overrun : 1;
}

}  // namespace

void CarController::BuildGearTable() {
    // Reverse and neutral take the first two places, ahead of the forward gears. The negative
    // ratio makes a positive throttle push the wheels backwards, and neutral's 0 passes on no
    // torque.
    allGearsRatio = {-Gearbox.MainRatio * Gearbox.ReversGearRatio, 0};
    for (const float ratio : Gearbox.GearsRatio) allGearsRatio.push_back(ratio * Gearbox.MainRatio);
}

void CarController::SetGear(int gear) {
    if (gear == currentGear) return;
    currentGear = gear;
    OnChangeGearAction.Raise(gear);
}

void CarController::NextGear() {
    if (InChangeGear() || currentGear >= TopGear()) return;
    SetGear(currentGear + 1);
    changeGearTimer = Gearbox.ChangeUpGearTime;
    PlayBackfireWithProbability();
}

void CarController::PrevGear() {
    if (InChangeGear() || currentGear == kReverseGear) return;
    SetGear(currentGear - 1);
    changeGearTimer = Gearbox.ChangeDownGearTime;
}

void CarController::UpdateTransmission() {
    DriveTheWheels();
    if (InChangeGear()) changeGearTimer -= Time::kFixedStep;
    if (InChangeGear() || !Gearbox.AutomaticGearBox) return;
    if (ShouldShiftUp()) {
        NextGear();
    } else if (ShouldShiftDown()) {
        PrevGear();
    }
    LeaveOrEnterNeutral();
}

void CarController::DriveTheWheels() {
    const float ratio = RatioOf(currentGear);
    const bool pulling = !IsReleased(currentAcceleration) && !InChangeGear();
    const float torque = pulling ? currentAcceleration * CurrentMotorTorque() * maxMotorTorque * ratio : 0;
    for (const Ref<Wheel>& wheel : driveWheels) {
        // Called even when the torque is 0, so that no wheel keeps pulling through a shift or
        // after the pedal is released.
        wheel->SetMotorTorque(torque * OverrunFactor(wheel->RPM(), engineRpm, ratio));
    }
}

bool CarController::ShouldShiftUp() const {
    if (engineRpm <= Engine.RPMToNextGear || currentGear == kReverseGear || currentGear >= TopGear()) return false;
    const auto grounded = [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); };
    const auto slipping = [this](const Ref<Wheel>& wheel) {
        return wheel->CurrentForwardSlip() > Gearbox.MaxForwardSlipToBlockChangeGear;
    };
    // One wheel on the ground is enough to allow the shift, but one slipping wheel blocks it,
    // since its spin raises the revs without the car gaining speed.
    return std::ranges::any_of(driveWheels, grounded) && std::ranges::none_of(driveWheels, slipping);
}

bool CarController::ShouldShiftDown() const {
    if (currentGear < 1 || (currentGear == 1 && engineRpm + kStallMargin > Engine.MinRPM)) return false;
    // The revs this road speed would give one gear lower: 3000 rpm at a ratio of 8 becomes 4500 at
    // 12. RPMToPrevGearDiff keeps that clear of the shift-up point, so the box does not hunt
    // between two gears.
    const float rpmOneGearDown = engineRpm / RatioOf(currentGear) * RatioOf(currentGear - 1);
    return rpmOneGearDown + Engine.RPMToPrevGearDiff < Engine.RPMToNextGear;
}

void CarController::LeaveOrEnterNeutral() {
    if (currentGear == kNeutralGear) {
        if (currentBrake > 0) {
            // ReadPedals swaps the pedals once reverse is in, so the pedal that braked the car to
            // a stop now backs it up. These changes skip the shift timer, and torque is not
            // interrupted.
            SetGear(kReverseGear);
        } else if (currentAcceleration > 0) {
            // With no forward gears TopGear keeps this from going past the end of the table.
            SetGear(std::min(1, TopGear()));
        }
        return;
    }
    float wheelRpm = 0;
    for (const Ref<Wheel>& wheel : driveWheels) wheelRpm += wheel->RPM();
    // Locked wheels stand still while the car may be rolling backwards: only wheels turning forwards say it is not.
    const bool reverseIsIdle = currentGear == kReverseGear && wheelRpm > 0;
    if ((reverseIsIdle || CurrentSpeed() < kStandingSpeed) && IsReleased(currentAcceleration)) SetGear(kNeutralGear);
}

}  // namespace dentwell::Vorn
