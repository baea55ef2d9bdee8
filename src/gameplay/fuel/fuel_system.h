#pragma once

#include "gameplay/fuel/car_fuel.h"

namespace dentwell {

class FuelCanvas;
namespace Vorn {
class CarController;
}

/// The fuel of a level: gives the player's car its tank once the car is ready, tows it when the tow is paid for, and
/// is switched off for a race.
class FuelSystem : public Component {
public:
    /// A panel has refilled the tank or the boost.
    static Event<StationType>& OnRefill();

    void Describe(Fields& fields) override;

    void HandleCarInited(Vorn::CarController& carController);
    void EvacuateCar();
    /// Shows or hides the fuel HUD and resumes or stops the consumption.
    void ChangeFuelStatus(bool status);

    Ref<CarFuel> Fuel() const { return carFuel; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> carEvacuatePoint;
    Ref<ArrowPointer> arrowPointer;
    Ref<FuelCanvas> fuelCanvas;
    Ref<CarFuel> carFuel;
};

}  // namespace dentwell
