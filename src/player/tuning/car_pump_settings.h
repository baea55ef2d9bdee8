#pragma once

// Car tuning, which is off while `SaveManager::IsCarPumpEnabled` is. Records are stored under their fields' names.

#include <string>

namespace dentwell {

class Fields;

namespace Vorn {
class CarController;
struct CarTuning;
}  // namespace Vorn

enum class CarPumpType { None, Engine, Control, Durability, Boost, MaxSpeed };

namespace CarPumpConstants {
inline constexpr int PumpStepsCount = 5;
// What an untuned car has, as multiples of its base values.
inline constexpr float DamageFactorDecreaseCoefficient = 2;
inline constexpr float EngineDecreaseCoefficient = 0.65f;
inline constexpr float WheelSidewayStiffnessMin = 0.5f;
inline constexpr float WheelSidewayStiffnessMax = 1;
inline constexpr float MaxDamageFactor = 5;
}  // namespace CarPumpConstants

struct EngineSettings {
    float MaxMotorTorque = 0;
    float MaxRPM = 0;
    float CutOffRPM = 0;
    float TargetCutOffRPM = 0;
    float RPMToNextGear = 0;
    float MaxSpeed = 0;
    float BoostAmount = 0;

    /// The values that the `Engine` stat raises.
    static constexpr float EngineSettings::*kMotorValues[] = {
        &EngineSettings::MaxMotorTorque, &EngineSettings::MaxRPM, &EngineSettings::CutOffRPM,
        &EngineSettings::TargetCutOffRPM, &EngineSettings::RPMToNextGear};

    void Describe(Fields& fields);
};

/// One car's steps, and the base values that it reaches with all of them.
struct CarPumpSettings {
    std::string UniqId;
    int CurrentEnginePumpStep = 0;
    int CurrentBoostPumpStep = 0;
    int CurrentControlPumpStep = 0;
    int CurrentDurabilityPumpStep = 0;
    int CurrentMaxSpeedPumpStep = 0;
    float BaseDamageFactor = 0;
    float SidewayFrictionAverageValue = 0;
    EngineSettings BaseEngineSettings;

    void Describe(Fields& fields);

    int Step(CarPumpType type) const;
    bool CanPump(CarPumpType type) const;
    /// Does nothing to a stat that is at its last step.
    void Pump(CarPumpType type);

    float GetCurrentDamageFactor() const;
    float GetCurrentWheelSidewayStiffness() const;
    float GetCurrentBoost() const;
    float GetCurrentMaxSpeed() const;
    EngineSettings GetCurrentEngineSettings() const;
    /// All of the above, for `CarController::InitSettings`.
    Vorn::CarTuning CurrentTuning() const;
    static float CalculateInterpolationValue(int step);
};

/// The best of each base value over all cars, which is a full bar.
struct TopCarSettings {
    dentwell::EngineSettings EngineSettings;
    float DamageFactor = CarPumpConstants::MaxDamageFactor;
    float SidewayFrictionAverageValue = 0;

    void Describe(Fields& fields);
    void UpdateTopCarSettings(const CarPumpSettings& car);
};

/// The car's values as authored, without an id or any step. It need not have woken.
CarPumpSettings GetCarSettingsFrom(const Vorn::CarController& car);

}  // namespace dentwell
