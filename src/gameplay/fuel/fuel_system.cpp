/*
 * Fits the player's car with a CarFuel when the car controller is announced, and keeps the
 * reference through which the tow and the on/off switch work. Both listeners are added on enable
 * and removed on disable. Until a car has come, a tow request does nothing.
 */
#include "gameplay/fuel/fuel_system.h"

#include "gameplay/fuel/fuel_canvas.h"
#include "gameplay/level/arrow_pointer.h"
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell {
namespace {

const Registered<FuelSystem> kTypes;

struct Statics {
    Event<StationType> onRefill;
};

}  // namespace

Event<StationType>& FuelSystem::OnRefill() { return RunState<Statics>().onRefill; }

void FuelSystem::Describe(Fields& fields) {
    fields.Required("_carEvacuatePoint", carEvacuatePoint);
    fields.Optional("_arrowPointer", arrowPointer);
    fields.Required("_fuelCanvas", fuelCanvas);
    fields.Operation("ChangeFuelStatus", this, &FuelSystem::ChangeFuelStatus);
}

void FuelSystem::OnEnable() {
    Vorn::GameController::OnCarInited().Add(this, &FuelSystem::HandleCarInited);
    CarFuel::OnEvacuateCar().Add(this, &FuelSystem::EvacuateCar);
}

void FuelSystem::OnDisable() {
    Vorn::GameController::OnCarInited().Remove(this, &FuelSystem::HandleCarInited);
    CarFuel::OnEvacuateCar().Remove(this, &FuelSystem::EvacuateCar);
}

void FuelSystem::HandleCarInited(Vorn::CarController& carController) {
    carFuel = carController.gameObject().AddComponent<CarFuel>();
    carFuel->Init(arrowPointer);
}

void FuelSystem::EvacuateCar() {
    if (carFuel) carFuel->MoveToPosition(*carEvacuatePoint);
}

// The HUD is switched before the tank is looked for, so it can be hidden or shown even when no car
// has been fitted yet.
void FuelSystem::ChangeFuelStatus(bool status) {
    fuelCanvas->ChangeFuelUIStatus(status);
    if (!carFuel) return;
    if (status) {
        carFuel->ResumeFuelConsumption();
    } else {
        carFuel->StopFuelConsumption();
    }
}

}  // namespace dentwell
