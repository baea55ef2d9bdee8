#pragma once

#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class CurrentCarData;

namespace Vorn {
class CarController;
}

/// No dent and no part that a repair would mend.
bool IsWhole(const Vorn::CarController& car);

/// Makes the player's car where its object stands, as it wakes, and dresses it as the garage left it.
class CarModel : public Component {
public:
    /// Raised once, at the end of waking. A later listener reads `CurrentCarController` instead.
    Event<Vorn::CarController&> OnCarControllerLoaded;

    void Describe(Fields& fields) override;
    /// Those who only listen must come before this; everybody else finds the car there.
    int ExecutionOrder() const override { return kExecutionOrder; }
    static constexpr int kExecutionOrder = -50;

    Ref<Vorn::CarController> CurrentCarController() const { return currentCarController; }
    void RecoverCar();

private:
    void Awake() override;
    void CreateChosenCar();
    void ApplySavedCustomization();
    void TryInitCarSettings(std::string_view uniqID);
    void ApplyRemoteDamageSettings();

    Asset<CurrentCarData> currentCarData;
    Ref<Vorn::CarController> playerCar;  // one that the scene brings, in place of the garage's
    bool showCarHealthBar = true;
    Ref<Vorn::CarController> currentCarController;
};

}  // namespace dentwell
