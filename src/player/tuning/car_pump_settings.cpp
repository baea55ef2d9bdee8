/*
 * Turns the steps bought for a car into the values it drives with. StepOf maps a stat to its
 * counter, and Step, CanPump and Pump all go through it. Each getter then uses AtStep to place its
 * value between an untuned and a fully tuned end, and CurrentTuning gathers the results. The base
 * values come from GetCarSettingsFrom, and UpdateTopCarSettings folds them, car by car, into the
 * best of the catalogue.
 */
#include "player/tuning/car_pump_settings.h"

#include "platform/physics/wheel_collider.h"
#include "platform/prelude.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell {
namespace {

using namespace CarPumpConstants;

/// Null for what is no stat.
int CarPumpSettings::*StepOf(CarPumpType type) {
    // A pointer to member lets the same lookup serve both for reading a counter and for raising
    // it.
    switch (type) {
        case CarPumpType::Engine:
            return &CarPumpSettings::CurrentEnginePumpStep;
        case CarPumpType::Control:
            return &CarPumpSettings::CurrentControlPumpStep;
        case CarPumpType::Durability:
            return &CarPumpSettings::CurrentDurabilityPumpStep;
        case CarPumpType::Boost:
            return &CarPumpSettings::CurrentBoostPumpStep;
        case CarPumpType::MaxSpeed:
            return &CarPumpSettings::CurrentMaxSpeedPumpStep;
        default:
            return nullptr;
    }
}

/// Exact at both ends, so that a fully tuned car is the car as authored.
float AtStep(float untuned, float tuned, int step) {
    // The clamp holds a step outside the range at the nearer end: a stored step of 7 gives 1.4,
    // which counts as 1.
    return std::lerp(untuned, tuned, Clamp01(CarPumpSettings::CalculateInterpolationValue(step)));
}

// A base of 200 starts at 130, reaches 158 at step 2 and is back at 200 at step 5.
float EngineValueAtStep(float base, int step) { return AtStep(base * EngineDecreaseCoefficient, base, step); }

float AxleFriction(const Vorn::CarController& car, bool rear) {
    // The first wheel found on the axle stands for the whole axle. An axle without wheels counts
    // as 0.
    const auto wheel = std::ranges::find(car.Wheels, rear, [](const auto& each) { return each->RearWheel; });
    if (wheel == car.Wheels.end()) return 0;
    const WheelFrictionCurve& curve = (*wheel)->GetComponent<WheelCollider>()->sidewaysFriction;
    // Midway between the peak grip and the grip in a full slide: 1 and 0.5 give 0.75.
    return (curve.extremumValue + curve.asymptoteValue) / 2;
}

}  // namespace

void EngineSettings::Describe(Fields& fields) {
    fields.Optional("MaxMotorTorque", MaxMotorTorque);
    fields.Optional("MaxRPM", MaxRPM);
    fields.Optional("CutOffRPM", CutOffRPM);
    fields.Optional("TargetCutOffRPM", TargetCutOffRPM);
    fields.Optional("RPMToNextGear", RPMToNextGear);
    fields.Optional("MaxSpeed", MaxSpeed);
    fields.Optional("BoostAmount", BoostAmount);
}

void CarPumpSettings::Describe(Fields& fields) {
    fields.Optional("UniqId", UniqId);
    fields.Optional("CurrentEnginePumpStep", CurrentEnginePumpStep);
    fields.Optional("CurrentBoostPumpStep", CurrentBoostPumpStep);
    fields.Optional("CurrentControlPumpStep", CurrentControlPumpStep);
    fields.Optional("CurrentDurabilityPumpStep", CurrentDurabilityPumpStep);
    fields.Optional("CurrentMaxSpeedPumpStep", CurrentMaxSpeedPumpStep);
    fields.Optional("BaseDamageFactor", BaseDamageFactor);
    fields.Optional("SidewayFrictionAverageValue", SidewayFrictionAverageValue);
    fields.Optional("BaseEngineSettings", BaseEngineSettings);
}

// What is no stat reports step 0, though CanPump still refuses it.
int CarPumpSettings::Step(CarPumpType type) const { return StepOf(type) ? this->*StepOf(type) : 0; }

// At step 4 one more can be bought, at step 5 none.
bool CarPumpSettings::CanPump(CarPumpType type) const { return StepOf(type) && Step(type) < PumpStepsCount; }

void CarPumpSettings::Pump(CarPumpType type) {
    if (CanPump(type)) ++(this->*StepOf(type));
}

// Without the cast, integer division would give 0 for steps 0 to 4. Step 2 gives 0.4.
float CarPumpSettings::CalculateInterpolationValue(int step) { return static_cast<float>(step) / PumpStepsCount; }

float CarPumpSettings::GetCurrentDamageFactor() const {
    // Damage runs the other way from the engine values: tuning lowers it, from twice the base down
    // to the base. A base of 1.5 starts at 3, is 2.4 at step 2 and ends at 1.5. The cap makes a
    // base of 3 start at 5, not 6.
    const float untuned = std::clamp(BaseDamageFactor * DamageFactorDecreaseCoefficient, 0.0f, MaxDamageFactor);
    return AtStep(untuned, BaseDamageFactor, CurrentDurabilityPumpStep);
}

float CarPumpSettings::GetCurrentWheelSidewayStiffness() const {
    // Does not depend on the car's base values. Each step adds 0.1, so step 3 gives 0.8.
    return AtStep(WheelSidewayStiffnessMin, WheelSidewayStiffnessMax, CurrentControlPumpStep);
}

float CarPumpSettings::GetCurrentBoost() const {
    return EngineValueAtStep(BaseEngineSettings.BoostAmount, CurrentBoostPumpStep);
}

float CarPumpSettings::GetCurrentMaxSpeed() const {
    return EngineValueAtStep(BaseEngineSettings.MaxSpeed, CurrentMaxSpeedPumpStep);
}

EngineSettings CarPumpSettings::GetCurrentEngineSettings() const {
    // Speed and boost have counters of their own. The loop below fills in the remaining values,
    // which all follow the engine's counter.
    EngineSettings current{.MaxSpeed = GetCurrentMaxSpeed(), .BoostAmount = GetCurrentBoost()};
    for (const auto value : EngineSettings::kMotorValues) {
        current.*value = EngineValueAtStep(BaseEngineSettings.*value, CurrentEnginePumpStep);
    }
    return current;
}

Vorn::CarTuning CarPumpSettings::CurrentTuning() const {
    const EngineSettings engine = GetCurrentEngineSettings();
    return {.MaxMotorTorque = engine.MaxMotorTorque,
            .MaxRPM = engine.MaxRPM,
            .CutOffRPM = engine.CutOffRPM,
            .TargetCutOffRPM = engine.TargetCutOffRPM,
            .RPMToNextGear = engine.RPMToNextGear,
            .MaxSpeed = engine.MaxSpeed,
            .BoostAmount = engine.BoostAmount,
            .DamageFactor = GetCurrentDamageFactor(),
            .WheelSidewayStiffness = GetCurrentWheelSidewayStiffness()};
}

void TopCarSettings::Describe(Fields& fields) {
    fields.Optional("EngineSettings", EngineSettings);
    fields.Optional("DamageFactor", DamageFactor);
    fields.Optional("SidewayFrictionAverageValue", SidewayFrictionAverageValue);
}

void TopCarSettings::UpdateTopCarSettings(const CarPumpSettings& car) {
    // The type is written with its namespace because the member of the same name hides it here.
    // Each value is raised by itself, so the best may be a mix: cars with torque 300 and speed
    // 200, and torque 400 and speed 180, give 400 and 200.
    const auto raise = [&](float dentwell::EngineSettings::*value) {
        EngineSettings.*value = std::max(EngineSettings.*value, car.BaseEngineSettings.*value);
    };
    for (const auto value : dentwell::EngineSettings::kMotorValues) raise(value);
    raise(&dentwell::EngineSettings::MaxSpeed);
    raise(&dentwell::EngineSettings::BoostAmount);
    // The lowest damage is the best, hence the minimum. It starts from MaxDamageFactor, so a base
    // above that leaves it unchanged.
    DamageFactor = std::min(DamageFactor, car.BaseDamageFactor);
    SidewayFrictionAverageValue = std::max(SidewayFrictionAverageValue, car.SidewayFrictionAverageValue);
}

CarPumpSettings GetCarSettingsFrom(const Vorn::CarController& car) {
    CarPumpSettings settings;
    settings.BaseDamageFactor = car.GetComponent<Vorn::VehicleDamageController>()->DamageFactor();
    // The axles weigh the same however many wheels each has: 0.75 in front and 0.85 at the rear
    // give 0.8.
    settings.SidewayFrictionAverageValue = (AxleFriction(car, false) + AxleFriction(car, true)) / 2;
    settings.BaseEngineSettings = {.MaxMotorTorque = car.Engine.MaxMotorTorque,
                                   .MaxRPM = car.Engine.MaxRPM,
                                   .CutOffRPM = car.Engine.CutOffRPM,
                                   .TargetCutOffRPM = car.Engine.TargetCutOffRPM,
                                   .RPMToNextGear = car.Engine.RPMToNextGear,
                                   .MaxSpeed = car.Engine.MaxSpeed,
                                   .BoostAmount = car.Engine.BoostAmount};
    return settings;
}

}  // namespace dentwell
