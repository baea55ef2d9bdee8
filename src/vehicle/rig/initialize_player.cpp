/*
 * Binds parts of the player's rig to a vehicle; the root binds itself first and then passes the
 * same vehicle to its parts in list order.
 */
#include "vehicle/rig/initialize_player.h"

#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/rig/camera_controller.h"

namespace dentwell::Vorn {

const Registered<PlayerController> kTypes;

void InitializePlayer::Describe(Fields& fields) { fields.Optional("TargetVehicle", TargetVehicle); }

void InitializePlayer::Start() {
    if (TargetVehicle) Initialize(TargetVehicle);
}

bool InitializePlayer::Initialize(Ref<VehicleController> target) {
    vehicle = target;
    car = target.As<CarController>();
    if (!vehicle) Log::Error("Error initialize player: Car is null");
    // Only the vehicle counts here, so binding to something other than a car still succeeds.
    return IsInitialized();
}

void PlayerController::Describe(Fields& fields) {
    InitializePlayer::Describe(fields);
    fields.Optional("cameraController", cameraController);
    fields.Optional("InitializeObjects", initializeObjects);
}

bool PlayerController::Initialize(Ref<VehicleController> target) {
    if (!InitializePlayer::Initialize(target)) {
        Destroy(gameObject());
        return false;
    }
    // A part that fails to bind does not fail the rig, as its result is dropped.
    for (const Ref<InitializePlayer>& part : initializeObjects) part->Initialize(target);
    return true;
}

}  // namespace dentwell::Vorn
