#pragma once

#include "platform/scene/layers.h"
#include "vehicle/driving/car_config.h"
#include "vehicle/driving/car_control.h"
#include "vehicle/driving/vehicle_controller.h"

namespace dentwell {
class CarHealth;
}

namespace dentwell::Vorn {

class DamageableObject;
class TrailerController;
class VehicleDamageController;

/// A drivable car. Every fixed step it reads its driver and runs the engine, the gearbox, the brakes and the steering.
class CarController : public VehicleController {
public:
    static constexpr int kReverseGear = -1;
    static constexpr int kNeutralGear = 0;

    // Authored, under these names.
    EngineConfig Engine;
    SteerConfig Steer;
    GearboxConfig Gearbox;
    /// Its health scales the throttle.
    Ref<DamageableObject> EngineDamageableObject;
    Ref<Transform> SteerWheel;
    float SteerWheelMaxAngle = 0;  // degrees at full lock
    LayerMask TrailerConnectorMask;
    /// A direct child.
    Ref<Transform> TrailerConnectorPosition;

    Event<> BackFireAction;
    /// With the new gear.
    Event<int> OnChangeGearAction;
    /// After hitching and after unhitching.
    Event<> OnConnectTrailer;

    void Describe(Fields& fields) override;

    Ref<ICarControl> CarControl() const { return carControl; }
    void SetCarControl(Ref<ICarControl> driver) { carControl = driver; }
    /// While set, the car ignores its driver.
    bool BlockControl() const { return blockControl; }
    void SetBlockControl(bool block) { blockControl = block; }
    /// While set, the car brakes and steers but gets no throttle.
    bool IsBlockAcceleration() const { return isBlockAcceleration; }
    void SetIsBlockAcceleration(bool block) { isBlockAcceleration = block; }
    Ref<dentwell::CarHealth> CarHealth() const { return carHealth; }
    Ref<VehicleDamageController> DamageController() const { return damageController; }

    float EngineRPM() const { return engineRpm; }
    float TargetRPM() const { return targetRpm; }
    float MaxRPM() const { return Engine.MaxRPM; }
    float MinRPM() const { return Engine.MinRPM; }
    /// -1..1.
    float EngineLoad() const { return engineLoad; }
    float EngineHealth() const;
    bool InCutOff() const { return inCutOff; }
    /// The share of the engine's torque that the revs, the turbo and the boost give.
    float CurrentMotorTorque() const;
    /// The throttle and the brake as applied, in 0..1.
    float CurrentAcceleration() const { return currentAcceleration; }
    float CurrentBrake() const { return currentBrake; }
    float CurrentTurbo() const { return currentTurbo; }
    void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
    void PlayBackfireWithProbability(float probability);

    /// Seconds left in the tank.
    float BoostAmount() const { return boostAmount; }
    bool InBoost() const { return inBoost; }
    void FillBoost() { boostAmount = Engine.BoostAmount; }
    void RefillNitro() { FillBoost(); }
    /// Adds a share of a full tank.
    void FillBoostAmount(float amountPercent);

    int CurrentGear() const { return currentGear; }
    int CurrentGearIndex() const { return currentGear + 1; }
    float ChangeGearTimer() const { return changeGearTimer; }
    bool InChangeGear() const { return changeGearTimer > 0; }
    void NextGear();
    void PrevGear();

    bool InHandBrake() const;
    float HorizontalControl() const;
    float CurrentSteerAngle() const { return currentSteerAngle; }
    float WheelMaxSteerAngle() const { return wheelMaxSteerAngle; }

    bool CanConnectTrailer() const { return canConnectTrailer; }
    Ref<TrailerController> NearestTrailer() const { return nearestTrailer; }
    Ref<TrailerController> ConnectedTrailer() const { return connectedTrailer; }
    virtual void TryConnectDisconnectTrailer();

    void ResetVehicle() override;
    void StopCar();
    /// Puts the car there, standing, and keeps it from turning for a moment.
    void MoveToPosition(const Transform& target);
    void InitSettings(const CarTuning& tuning);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void SetUpCar();
    /// Null without a driver and while control is blocked.
    const ICarControl* ActiveDriver() const { return blockControl ? nullptr : carControl.Get(); }
    Routine SettleAt(Pose pose);
    void UpdateBrakes();
    bool IsHitchTrigger(const Collider& other) const;

    // car_engine.cpp
    void UpdateEngine();
    void ReadPedals();
    void HoldCutOff();
    float MeanDriveWheelRpm() const;
    void FollowWheels();
    void UpdateTurbo();
    void UpdateBoost();

    // car_gearbox.cpp
    void BuildGearTable();
    int TopGear() const { return static_cast<int>(allGearsRatio.size()) - 2; }
    float RatioOf(int gear) const { return allGearsRatio[gear + 1]; }
    void SetGear(int gear);
    void UpdateTransmission();
    void DriveTheWheels();
    bool ShouldShiftUp() const;
    bool ShouldShiftDown() const;
    void LeaveOrEnterNeutral();

    // car_steering.cpp
    void UpdateSteering();
    bool NeedsDriftHelp() const;
    void HelpYaw();
    void TurnOnTheSpot();
    float SteerRate(bool driftHelp) const;
    void TurnSteerWheel();

    Ref<ICarControl> carControl;
    Ref<dentwell::CarHealth> carHealth;
    Ref<VehicleDamageController> damageController;
    bool blockControl = false;
    bool isBlockAcceleration = false;

    float currentAcceleration = 0;
    float currentBrake = 0;
    float engineRpm = 0;
    float targetRpm = 0;
    float engineLoad = 0;
    float maxMotorTorque = 0;  // of one drive wheel
    float cutOffTimer = 0;
    bool inCutOff = false;
    float currentTurbo = 0;
    float boostAmount = 0;
    bool inBoost = false;

    int currentGear = kNeutralGear;
    float changeGearTimer = 0;
    std::vector<float> allGearsRatio;  // reverse, neutral, then the forward gears
    std::vector<Ref<Wheel>> driveWheels;

    float currentSteerAngle = 0;
    float prevSteerAngle = 0;
    float wheelMaxSteerAngle = 0;
    float steerWheelStartXAngle = 0;
    std::vector<Ref<Wheel>> steeringWheels;

    bool canConnectTrailer = false;
    Ref<TrailerController> nearestTrailer;
    Ref<TrailerController> connectedTrailer;
};

}  // namespace dentwell::Vorn
