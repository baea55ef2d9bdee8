#pragma once

#include "vehicle/driving/car_controller.h"

namespace dentwell::playtest {

/// Throws outside a driving scene.
Vorn::CarController& PlayerCar();

/// m/s along the car's nose; negative in reverse.
float ForwardSpeed(const Vorn::CarController& car);
/// Degrees to turn to the right, measured in the car's own plane, to face `point`.
float BearingTo(const Vorn::CarController& car, Vec3 point);

/// Holds the gamepad's stick and triggers as a driver would: steering from -1 (left) to 1, pedals from -1 (brake and
/// reverse) to 1 (throttle), each kept within that range.
void HoldPad(float steering, float pedals);

/// Whether there is ground within 3 m under the place `metres` behind the car's centre, where reversing would take it.
bool GroundBehind(const Vorn::CarController& car, float metres);

}  // namespace dentwell::playtest
