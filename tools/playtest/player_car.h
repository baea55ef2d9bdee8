#pragma once

#include "vehicle/driving/car_controller.h"

namespace dentwell::playtest {

/// Throws outside a driving scene.
Vorn::CarController& PlayerCar();

}  // namespace dentwell::playtest
