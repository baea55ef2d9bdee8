#pragma once

#include <array>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell::Vorn {

class CarController;
class LightObject;

enum class CarLightType { Main = 0, Brake = 1, TurnLeft = 2, TurnRight = 3, Reverse = 4 };
enum class TurnsStates { Off = 0, Left = 1, Right = 2, Alarm = 3 };

/// Works the lamps below it: brake and reverse by themselves, the rest on request.
class CarLighting : public Component {
public:
    float TurnsSwitchHalfRepeatTime = 0.5f;  // seconds
    /// A hitched trailer's lights, which repeat every switch.
    Ref<CarLighting> AdditionalLighting;
    Event<CarLightType, bool> OnSetActiveLight;

    void Describe(Fields& fields) override;

    Ref<CarController> Car() const { return car; }
    void SetCar(Ref<CarController> newCar);
    bool MainLightsIsOn() const { return mainLightsIsOn; }
    TurnsStates CurrentTurnsState() const { return currentTurnsState; }

    void SwitchMainLights();
    void SetActiveMainLights(bool on) { SetActive(CarLightType::Main, on); }
    void SetActiveBrake(bool on) { SetActive(CarLightType::Brake, on); }
    void SetActiveReverse(bool on) { SetActive(CarLightType::Reverse, on); }
    /// Asking for the state that is blinking switches it off.
    void TurnsEnable(TurnsStates state);
    void SwithOffAllLights();

private:
    using Lamps = std::vector<Ref<LightObject>>;

    void Start() override;
    void Update() override;
    Lamps& LampsOf(CarLightType type) { return lamps[static_cast<std::size_t>(type)]; }
    void SetActive(CarLightType type, bool on);
    void OnChangeGear(int gear) { SetActiveReverse(gear < 0); }
    Routine Blink();

    std::array<Lamps, 5> lamps;  // by kind
    Lamps activeTurns;
    RoutineHandle blinking;
    Ref<CarController> car;
    TurnsStates currentTurnsState = TurnsStates::Off;
    bool inBrake = false;
    bool mainLightsIsOn = false;
};

}  // namespace dentwell::Vorn
