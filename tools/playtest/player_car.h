#pragma once

#include "vehicle/driving/car_controller.h"

namespace dentwell::playtest {

/// Throws outside a driving scene.
Vorn::CarController& PlayerCar();

/// Whether there is ground within 3 m under the place `metres` behind the car's centre, where reversing would take it.
bool GroundBehind(const Vorn::CarController& car, float metres);

}  // namespace dentwell::playtest
