#include "gameplay/fuel/gas_station_trigger.h"

#include "platform/physics/collider.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<GasStationTrigger> kTypes;

struct Statics {
    Event<StationType> onStationEnter;
};

}  // namespace

Event<StationType>& GasStationTrigger::OnStationEnter() { return RunState<Statics>().onStationEnter; }

void GasStationTrigger::Describe(Fields& fields) { fields.Optional("stationType", stationType); }

void GasStationTrigger::OnTriggerEnter(Collider& other) {
    const Ref<CarFuel> fuel = other.gameObject().GetComponent<CarFuel>();
    if (!fuel) return;
    OnStationEnter().Raise(stationType);
    fuel->StopCar();
}

}  // namespace dentwell
