#include "gameplay/fuel/gas_station_trigger.h"

#include "platform/physics/collider.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<GasStationTrigger> kTypes;

// Long enough for the tow to have set the car down and for the forecourt to have seen it go, if it went.
constexpr float kTowSettleSeconds = 0.3f;

struct Statics {
    Event<StationType> onStationEnter;
};

}  // namespace

Event<StationType>& GasStationTrigger::OnStationEnter() { return RunState<Statics>().onStationEnter; }

void GasStationTrigger::Describe(Fields& fields) { fields.Optional("stationType", stationType); }

void GasStationTrigger::OnEnable() { CarFuel::OnEvacuateCar().Add(this, &GasStationTrigger::CarTowed); }
void GasStationTrigger::OnDisable() { CarFuel::OnEvacuateCar().Remove(this, &GasStationTrigger::CarTowed); }

void GasStationTrigger::OnTriggerEnter(Collider& other) {
    const Ref<CarFuel> fuel = other.gameObject().GetComponent<CarFuel>();
    if (!fuel) return;
    inside = fuel;
    Serve(*fuel);
}

void GasStationTrigger::OnTriggerExit(Collider& other) {
    if (inside && other.gameObject().GetComponent<CarFuel>() == inside) inside = {};
}

void GasStationTrigger::Serve(CarFuel& fuel) {
    // A full tank has nothing to buy here, and drives on through.
    if (fuel.IsFull(stationType)) return;
    OnStationEnter().Raise(stationType);
    fuel.StopCar();
}

void GasStationTrigger::CarTowed() {
    if (inside) StartRoutine(ServeIfStillHere(inside));
}

Routine GasStationTrigger::ServeIfStillHere(Ref<CarFuel> fuel) {
    co_await Seconds(kTowSettleSeconds);
    if (fuel && inside == fuel) Serve(*fuel);
}

}  // namespace dentwell
