#pragma once

#include "gameplay/fuel/car_fuel.h"

namespace dentwell {

/// A station's forecourt: it stops the player's car dead and asks for the station's panel.
class GasStationTrigger : public Component {
public:
    static Event<StationType>& OnStationEnter();

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    StationType stationType = StationType::FuelStation;
};

}  // namespace dentwell
