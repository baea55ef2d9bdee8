/*
 * Drains the tank in a routine that runs on fixed steps, and reports each new level through a
 * static event, so listeners need no reference to the car. `Init` has to come first, as it fetches
 * the car controller that nearly everything else uses. The throttle block, the arrow and the
 * routine change together: running dry sets the block, while refilling or stopping lifts it and
 * hides the arrow.
 */
#include "gameplay/fuel/car_fuel.h"

#include "gameplay/fuel/fuel_system.h"
#include "gameplay/level/arrow_pointer.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

const Registered<CarFuel> kTypes;

constexpr float kReleaseAfter = 0.1f;  // seconds before a moved car may turn again

struct Statics {
    Event<float> onFuelChanged;
    Event<> onEvacuateCar;
};

}  // namespace

Event<float>& CarFuel::OnFuelChanged() { return RunState<Statics>().onFuelChanged; }
Event<>& CarFuel::OnEvacuateCar() { return RunState<Statics>().onEvacuateCar; }

void CarFuel::Init(Ref<ArrowPointer> arrow) {
    if (arrow) {
        arrowPointer = arrow;
        arrow->gameObject().SetActive(false);
    }
    carController = GetComponent<Vorn::CarController>();
    currentFuel = kMaxFuel;
}

void CarFuel::OnEnable() { FuelSystem::OnRefill().Add(this, &CarFuel::Refill); }
void CarFuel::OnDisable() { FuelSystem::OnRefill().Remove(this, &CarFuel::Refill); }
void CarFuel::Start() { StartLoop(); }

void CarFuel::StartLoop() {
    // Ends the previous routine first; two at once would drain the tank twice as fast.
    loop.Stop();
    loop = StartRoutine(Consume());
    loopReferenced = true;
}

void CarFuel::ResumeFuelConsumption() {
    if (loopReferenced) return;
    StartLoop();
    // Stopping lifted the block, and with an empty tank the new routine ends before its first
    // step, so the block has to be set again here.
    if (currentFuel == 0) carController->SetIsBlockAcceleration(true);
}

void CarFuel::StopFuelConsumption() {
    loop.Stop();
    loopReferenced = false;
    carController->SetIsBlockAcceleration(false);
    ShowArrow(false);
}

void CarFuel::Refill(StationType stationType) {
    if (stationType == StationType::NitroStation) {
        carController->RefillNitro();
    } else {
        RefillFuel();
    }
}

bool CarFuel::IsFull(StationType stationType) const {
    if (stationType == StationType::NitroStation)
        return carController->BoostAmount() >= carController->Engine.BoostAmount;
    return currentFuel >= kMaxFuel;
}

void CarFuel::RefillFuel() {
    ShowArrow(false);
    carController->SetIsBlockAcceleration(false);
    currentFuel = kMaxFuel;
    OnFuelChanged().Raise(currentFuel);
    // The routine ends when the tank runs dry, so a refill needs a new one.
    StartLoop();
}

Routine CarFuel::Consume() {
    while (currentFuel > 0) {
        co_await FixedStep();
        if (carController->CurrentAcceleration() <= 0) continue;
        currentFuel -= Time::kFixedStep * kFuelConsumptionRate;
        if (currentFuel <= 0) {
            // Exactly 0, not slightly below: `ResumeFuelConsumption` and the fuel canvas both test
            // for equality with 0.
            currentFuel = 0;
            carController->SetIsBlockAcceleration(true);
        }
        currentFuel = std::min(currentFuel, kMaxFuel);
        // From a full tank the arrow appears after 0.8 / 0.014, about 57 seconds of throttle.
        ShowArrow(currentFuel <= kLowFuel);
        OnFuelChanged().Raise(currentFuel);
    }
}

void CarFuel::ShowArrow(bool shown) {
    if (arrowPointer) arrowPointer->gameObject().SetActive(shown);
}

void CarFuel::StopCar() {
    const Ref<Rigidbody> body = carController->RB();
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

void CarFuel::MoveToPosition(const Transform& target) { carController->MoveToPosition(target); }

Routine CarFuel::MoveRoutine(Vec3 position) {
    // Clears the speed first, so that the car does not carry it to the new place.
    StopCar();
    const Ref<Rigidbody> body = carController->RB();
    body->SetFreezeRotation(true);
    body->MovePosition(position);
    co_await Seconds(kReleaseAfter);
    body->SetFreezeRotation(false);
}

}  // namespace dentwell
