/*
 * Sets the car up from its settings, runs its systems every fixed step and looks after braking,
 * placing and hitching. SetUpCar derives the wheel lists, the torque per wheel, the gear table and
 * the boost tank from the settings, so it has to run again whenever those change, as InitSettings
 * does. The driver is read through ActiveDriver, which gives null while control is blocked.
 * Trigger events remember the trailer in reach, and TryConnectDisconnectTrailer acts on it.
 */
#include "vehicle/driving/car_controller.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/trailer/trailer_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

const Registered<CarController> kTypes;

constexpr float kSettleTime = 0.2f;  // seconds

}  // namespace

void CarController::Describe(Fields& fields) {
    VehicleController::Describe(fields);
    fields.Optional("Engine", Engine);
    fields.Optional("Steer", Steer);
    fields.Required("Gearbox", Gearbox);
    fields.Optional("EngineDamageableObject", EngineDamageableObject);
    fields.Optional("SteerWheel", SteerWheel);
    fields.Optional("SteerWheelMaxAngle", SteerWheelMaxAngle);
    fields.Optional("TrailerConnectorMask", TrailerConnectorMask);
    fields.Optional("TrailerConnectorPosition", TrailerConnectorPosition);
    fields.Optional("carHealth", carHealth);
    fields.Optional("_damageController", damageController);
}

void CarController::Awake() {
    VehicleController::Awake();
    if (SteerWheel) steerWheelStartXAngle = SteerWheel->LocalEulerAngles().x;
    SetUpCar();
}

void CarController::SetUpCar() {
    // Whatever is already set wins over a lookup, so a driver given through SetCarControl survives
    // a second setup.
    if (!carControl) carControl = GetComponent<ICarControl>();
    if (!damageController) damageController = GetComponent<VehicleDamageController>();
    if (!carHealth) carHealth = GetComponent<dentwell::CarHealth>();

    // Emptied first because setup can run more than once, and a wheel listed twice would halve its
    // share of the torque or worse.
    driveWheels.clear();
    steeringWheels.clear();
    wheelMaxSteerAngle = 0;
    for (const Ref<Wheel>& wheel : Wheels) {
        if (wheel->DriveWheel) driveWheels.push_back(wheel);
        if (wheel->IsSteeringWheel()) steeringWheels.push_back(wheel);
        // Takes the absolute value so that wheels steering the opposite way count too: -0.5 weighs
        // as much as 0.5.
        wheelMaxSteerAngle = std::max(wheelMaxSteerAngle, std::abs(wheel->SteerPercent));
    }
    // 150 N m over two drive wheels is 75 each; without any, the check avoids a division by zero.
    maxMotorTorque = driveWheels.empty() ? 0 : Engine.MaxMotorTorque / static_cast<float>(driveWheels.size());
    BuildGearTable();
    FillBoost();
}

void CarController::InitSettings(const CarTuning& tuning) {
    Engine.MaxMotorTorque = tuning.MaxMotorTorque;
    Engine.MaxRPM = tuning.MaxRPM;
    Engine.CutOffRPM = tuning.CutOffRPM;
    Engine.TargetCutOffRPM = tuning.TargetCutOffRPM;
    Engine.RPMToNextGear = tuning.RPMToNextGear;
    Engine.MaxSpeed = tuning.MaxSpeed;
    Engine.BoostAmount = tuning.BoostAmount;
    // Must follow the assignments, or the torque share and the boost tank would come from the old
    // figures. It also looks up the damage controller used next.
    SetUpCar();
    if (damageController) damageController->SetDamageAndMeshFactor(tuning.DamageFactor);
    for (const Ref<Wheel>& wheel : Wheels) {
        if (wheel->RearWheel) wheel->SetSidewayFrictionStiffness(tuning.WheelSidewayStiffness);
    }
}

void CarController::FixedUpdate() {
    VehicleController::FixedUpdate();
    UpdateEngine();
    UpdateTransmission();
    UpdateBrakes();
    UpdateSteering();
    TurnSteerWheel();
}

bool CarController::InHandBrake() const {
    const ICarControl* driver = ActiveDriver();
    return driver && driver->HandBrake();
}

void CarController::UpdateBrakes() {
    const bool handBrake = InHandBrake();
    const bool burnout = currentAcceleration > 0 && currentBrake > 0;
    for (const Ref<Wheel>& wheel : Wheels) {
        if (handBrake) {
            wheel->SetHandBrake(true);
        } else {
            // Throttle and brake together make a burnout: the drive wheels are left unbraked to
            // spin while the others hold the car.
            wheel->SetFootBrake(burnout && wheel->DriveWheel ? 0 : currentBrake);
        }
    }
}

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    engineRpm = Engine.MinRPM;
    SetGear(kNeutralGear);
}

void CarController::StopCar() {
    RB()->SetVelocity({});
    RB()->SetAngularVelocity({});
}

// The pose is taken now and passed by value, so the routine doesn't depend on the target after it
// suspends.
void CarController::MoveToPosition(const Transform& target) { StartRoutine(SettleAt(target.WorldPose())); }

Routine CarController::SettleAt(Pose pose) {
    StopCar();
    // Rotation stays frozen for 0.2 seconds, so that contacts on arrival can't turn the car; its
    // position is left free.
    RB()->SetFreezeRotation(true);
    RB()->MovePosition(pose.position);
    RB()->MoveRotation(pose.rotation);
    co_await Seconds(kSettleTime);
    RB()->SetFreezeRotation(false);
}

void CarController::OnTriggerEnter(Collider& other) {
    if (!IsHitchTrigger(other)) return;
    canConnectTrailer = true;
    // IsHitchTrigger has already made sure of the attached body. The trailer is still empty if
    // that body has no TrailerController.
    nearestTrailer = other.AttachedRigidbody()->GetComponent<TrailerController>();
}

void CarController::OnTriggerExit(Collider& other) {
    // While hitched, leaving the trigger changes nothing, so the trailer is still remembered after
    // unhitching and can be hitched again.
    if (connectedTrailer || !IsHitchTrigger(other)) return;
    canConnectTrailer = false;
    nearestTrailer = nullptr;
}

bool CarController::IsHitchTrigger(const Collider& other) const {
    return TrailerConnectorMask.Contains(other.gameObject().Layer()) && other.AttachedRigidbody();
}

void CarController::TryConnectDisconnectTrailer() {
    if (connectedTrailer) {
        // The field is emptied before the trailer is told, so anything that call runs already sees
        // the car as unhitched.
        std::exchange(connectedTrailer, nullptr)->ConnectVehicle(nullptr);
    } else if (nearestTrailer) {
        connectedTrailer = nearestTrailer;
        connectedTrailer->ConnectVehicle(this);
    } else {
        // Nothing was hitched or unhitched, so the event isn't raised.
        return;
    }
    OnConnectTrailer.Raise();
}

}  // namespace dentwell::Vorn
