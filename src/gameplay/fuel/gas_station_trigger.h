#pragma once

#include "gameplay/fuel/car_fuel.h"

namespace dentwell {

/// A station's forecourt: it stops the player's car dead and asks for the station's panel, also when the tow truck
/// sets the car down at its pumps, unless what the station fills is full already.
class GasStationTrigger : public Component {
public:
    static Event<StationType>& OnStationEnter();

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Serve(CarFuel& fuel);
    void CarTowed();
    /// A car towed from the forecourt to a place within it never leaves it, and so never drives in.
    Routine ServeIfStillHere(Ref<CarFuel> fuel);

    StationType stationType = StationType::FuelStation;
    Ref<CarFuel> inside;
};

}  // namespace dentwell
