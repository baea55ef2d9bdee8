/*
 * Turns the driver's pedals into revs, load, turbo pressure and boost, one fixed step at a time.
 * UpdateEngine reads the pedals first because the revs, the turbo and the torque depend on the
 * throttle; then either the cut-off holds the revs down or they follow the drive wheels, and turbo
 * and boost come last. The gearbox code takes its torque and its shift points from the state left
 * here.
 */
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

constexpr float kFreeRevStep = 1000;      // rpm above the present that an unloaded engine reaches for
constexpr float kFullLoadGap = 300;       // rpm short of the target
constexpr float kRevvingThrottle = 0.1f;  // above this the revs rise at the fast rate
constexpr float kTurboThrottle = 0.2f;    // below this the turbo spools down
constexpr float kBoostSpeedMargin = 0.5f;

// Closes a share of the gap, not a fixed amount: at a rate of 5 and a step of 0.02 s, a tenth of
// it goes each step.
float Approach(float value, float target, float ratePerSecond) {
    return Lerp(value, target, ratePerSecond * Time::kFixedStep);
}

}  // namespace

float CarController::EngineHealth() const {
    return EngineDamageableObject ? EngineDamageableObject->HealthPercent() : 1;
}

float CarController::CurrentMotorTorque() const {
    const float turbo = 1 + currentTurbo * Engine.TurboAdditionalTorque;
    const float boost = inBoost ? 1 + Engine.BoostAdditionalPower : 1;
    // The curve is keyed in thousands of rpm, so 3500 rpm reads it at 3.5. Turbo and boost
    // multiply each other.
    return Engine.MotorTorqueFromRpmCurve.Evaluate(engineRpm * 0.001f) * turbo * boost;
}

void CarController::PlayBackfireWithProbability(float probability) {
    if (probability >= Random().Value()) BackFireAction.Raise();
}

void CarController::FillBoostAmount(float amountPercent) {
    boostAmount = Clamp(boostAmount + Clamp01(amountPercent) * Engine.BoostAmount, 0, Engine.BoostAmount);
}

void CarController::UpdateEngine() {
    ReadPedals();
    if (inCutOff) HoldCutOff();
    engineLoad = 0;
    if (!inCutOff) FollowWheels();
    // Tested during a hold too, so the timer is refilled until the revs have dropped below
    // CutOffRPM.
    if (engineRpm >= Engine.CutOffRPM) {
        PlayBackfireWithProbability();
        inCutOff = true;
        cutOffTimer = Engine.CutOffTime;
    }
    if (Engine.EnableTurbo) UpdateTurbo();
    UpdateBoost();
}

void CarController::ReadPedals() {
    const ICarControl* driver = ActiveDriver();
    if (!driver) {
        currentAcceleration = currentBrake = 0;
    } else if (Gearbox.AutomaticGearBox && currentGear == kReverseGear) {
        // An automatic box in reverse swaps the pedals: the brake pedal drives the car backwards
        // and the accelerator slows it.
        currentAcceleration = driver->BrakeReverse();
        currentBrake = driver->Acceleration();
    } else {
        currentAcceleration = SpeedInHour() > Engine.MaxSpeed ? 0 : driver->Acceleration();
        currentBrake = driver->BrakeReverse();
    }
    currentAcceleration = isBlockAcceleration ? 0 : currentAcceleration * EngineHealth();
}

void CarController::HoldCutOff() {
    if (cutOffTimer > 0) {
        cutOffTimer -= Time::kFixedStep;
        engineRpm = Approach(engineRpm, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast);
    } else {
        engineRpm = Engine.TargetCutOffRPM;
        // Clearing the flag here lets FollowWheels run in this same step.
        inCutOff = false;
    }
}

float CarController::MeanDriveWheelRpm() const {
    float sum = 0;
    int count = 0;
    for (const Ref<Wheel>& wheel : driveWheels) {
        if (!wheel->IsEnabled()) continue;
        sum += wheel->RPM();
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : Engine.MinRPM;
}

void CarController::FollowWheels() {
    const float wheelRpm = MeanDriveWheelRpm();
    // The product is positive only when the wheels turn the way the gear drives. Otherwise,
    // without the handbrake, the engine revs freely: at 2000 rpm, half throttle aims for (2000 +
    // 1000) * 0.5 = 1500.
    const bool coupled = wheelRpm * static_cast<float>(currentGear) > 0 || InHandBrake();
    const float wanted =
        coupled ? std::abs(wheelRpm * RatioOf(currentGear)) : (engineRpm + kFreeRevStep) * currentAcceleration;
    targetRpm = Clamp(wanted, Engine.MinRPM, Engine.MaxRPM);

    const bool revvingUp = std::abs(currentAcceleration) > kRevvingThrottle && targetRpm > engineRpm;
    const float rate = revvingUp ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
    // Must precede the change of engineRpm, which narrows the gap. Being 150 rpm short at full
    // throttle gives a load of 0.5.
    engineLoad = Clamp((targetRpm - engineRpm) / kFullLoadGap, -1, 1) * currentAcceleration;
    engineRpm = Approach(engineRpm, targetRpm, rate);
}

void CarController::UpdateTurbo() {
    const float revs = Clamp01(engineRpm / Engine.CutOffRPM);
    const float target = InChangeGear() || currentAcceleration < kTurboThrottle ? 0 : revs;
    const float rate = target > currentTurbo ? revs * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
    currentTurbo = Approach(currentTurbo, target, rate);
}

void CarController::UpdateBoost() {
    const ICarControl* driver = ActiveDriver();
    inBoost = Engine.EnableBoost && driver && driver->Boost() && boostAmount > 0 &&
              SpeedInHour() < Engine.MaxSpeed - kBoostSpeedMargin;
    // The store is counted in seconds of use: an amount of 3 lasts three seconds.
    if (inBoost) boostAmount = std::max(0.0f, boostAmount - Time::kFixedStep);
}

}  // namespace dentwell::Vorn
