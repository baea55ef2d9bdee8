/*
 * Switches groups of lamps, sorted by kind, as the car brakes, shifts into reverse or is asked to
 * signal. Brake lamps are polled every frame, reverse lamps follow the car's gear event, and turn
 * signals run in a routine that blinks until it is stopped. Switches are repeated to an attached
 * second set of lights, which keeps its own state.
 */
#include "vehicle/effects/car_lighting.h"

#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/effects/light_object.h"

namespace dentwell::Vorn {
namespace {

const Registered<CarLighting> kTypes;

void SwitchAll(const std::vector<Ref<LightObject>>& lamps, bool on) {
    for (const Ref<LightObject>& lamp : lamps) {
        if (lamp) lamp->Switch(on, false);
    }
}

}  // namespace

void CarLighting::Describe(Fields& fields) {
    fields.Optional("TurnsSwitchHalfRepeatTime", TurnsSwitchHalfRepeatTime);
    fields.Optional("MainLights", LampsOf(CarLightType::Main));
    fields.Optional("LeftTurnLights", LampsOf(CarLightType::TurnLeft));
    fields.Optional("RightTurnLights", LampsOf(CarLightType::TurnRight));
    fields.Optional("BrakeLights", LampsOf(CarLightType::Brake));
    fields.Optional("ReverseLights", LampsOf(CarLightType::Reverse));
    fields.Operation("SwitchMainLights", this, &CarLighting::SwitchMainLights);
}

void CarLighting::Start() {
    // Lamps found on the children join those already listed in the authored fields.
    for (const Ref<LightObject>& lamp : GetComponentsInChildren<LightObject>()) LampsOf(lamp->Kind()).push_back(lamp);
    SetCar(GetComponent<CarController>());
    for (const Lamps& ofOneKind : lamps) {
        for (const Ref<LightObject>& lamp : ofOneKind) lamp->TryInitSoftSwitch();
    }
}

void CarLighting::SetCar(Ref<CarController> newCar) {
    if (car) {
        car->OnChangeGearAction.Remove(this, &CarLighting::OnChangeGear);
        // The old car can no longer send the gear change that would put these lamps out.
        SetActiveReverse(false);
    }
    car = newCar;
    if (car) car->OnChangeGearAction.Add(this, &CarLighting::OnChangeGear);
}

void CarLighting::Update() {
    const bool braking = car && car->CurrentBrake() > 0;
    // Acts only when braking starts or ends, so lamps and listeners are not called every frame.
    // Losing the car counts as releasing the brake.
    if (std::exchange(inBrake, braking) != braking) SetActiveBrake(braking);
}

void CarLighting::SwitchMainLights() {
    if (LampsOf(CarLightType::Main).empty()) return;
    mainLightsIsOn = !mainLightsIsOn;
    SetActiveMainLights(mainLightsIsOn);
}

void CarLighting::SetActive(CarLightType type, bool on) {
    SwitchAll(LampsOf(type), on);
    OnSetActiveLight.Raise(type, on);
    if (AdditionalLighting) AdditionalLighting->SetActive(type, on);
}

void CarLighting::TurnsEnable(TurnsStates state) {
    // The routine must stop before its lamps go out, or it could light them again. The exchange
    // also leaves activeTurns empty, which Blink needs when it appends the right-hand lamps.
    blinking.Stop();
    SwitchAll(std::exchange(activeTurns, {}), false);

    // Left asked for while Left blinks gives Off; Right asked for then gives Right.
    const bool on = state != currentTurnsState;
    currentTurnsState = on ? state : TurnsStates::Off;
    if (state != TurnsStates::Off) {
        OnSetActiveLight.Raise(state == TurnsStates::Left ? CarLightType::TurnLeft : CarLightType::TurnRight, on);
    }
    if (currentTurnsState != TurnsStates::Off) blinking = StartRoutine(Blink());
    // Passes on the request, not the outcome, because the other set does its own toggling. The two
    // stay in step as long as they started in the same state.
    if (AdditionalLighting) AdditionalLighting->TurnsEnable(state);
}

Routine CarLighting::Blink() {
    // Alarm passes both tests and collects both sides. The lamps are kept in a member so that
    // TurnsEnable can put out exactly these.
    if (currentTurnsState != TurnsStates::Right) activeTurns = LampsOf(CarLightType::TurnLeft);
    if (currentTurnsState != TurnsStates::Left) {
        std::ranges::copy(LampsOf(CarLightType::TurnRight), std::back_inserter(activeTurns));
    }
    for (bool on = true;; on = !on) {
        SwitchAll(activeTurns, on);
        // Waits half a cycle: 0.5 s gives one flash a second.
        co_await Seconds(TurnsSwitchHalfRepeatTime);
    }
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

}  // namespace dentwell::Vorn
