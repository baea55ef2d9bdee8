/*
 * Keeps one shared list of cars and answers pursuers' queries for a target. Cars arrive through
 * AddCar or AddCars, or from the car model's loading event, and the static methods all work on the
 * registered instance. Both query kinds judge a car by IsFit.
 */
#include "gameplay/cars/cars_manager.h"

#include <limits>

#include "framework/utils/utils.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

const Registered<CarsManager> kTypes;

// An empty reference is unfit, so callers may pass one straight from a query.
bool IsFit(CarsManager::Car car, const Vorn::CarController& pursuer) {
    return car && Vorn::CanBeChased(car->RB(), pursuer);
}

}  // namespace

Ref<CarsManager> CarsManager::instance() { return InstanceOf<CarsManager>(); }

void CarsManager::Describe(Fields& fields) { fields.Required("carModel", carModel); }

// One step ahead of the car model, so that the registry and its listener are in place before the
// model announces a car.
int CarsManager::ExecutionOrder() const { return CarModel::kExecutionOrder - 1; }

void CarsManager::Awake() {
    // The first manager to wake keeps the post. A second one still listens to its own model, but
    // its cars go into the first one's list.
    if (instance()) return;
    InstanceOf<CarsManager>() = this;
    InstanceOf<Vorn::IPursuitTargets>() = this;
}

void CarsManager::OnEnable() {
    carModel->OnCarControllerLoaded.Add(this, [](Vorn::CarController& car) { AddCar(car); });
}

void CarsManager::OnDisable() {
    if (carModel) carModel->OnCarControllerLoaded.RemoveAll(this);
}

void CarsManager::AddCar(Car car) {
    if (instance()) instance()->carControllers.push_back(car);
}

void CarsManager::AddCars(std::span<const Car> cars) {
    for (const Car& car : cars) AddCar(car);
}

void CarsManager::RemoveCar(Car car) {
    if (!instance()) return;
    std::vector<Car>& cars = instance()->carControllers;
    // Takes out one entry. AddCar does not check for duplicates, so a car added twice remains
    // listed once.
    if (const auto first = std::ranges::find(cars, car); first != cars.end()) cars.erase(first);
}

CarsManager::Car CarsManager::GetNearestCar(const Vorn::CarController& target, Vec3 fromWorldPoint) {
    if (!instance()) return {};
    Car nearest;
    float least = std::numeric_limits<float>::max();
    for (const Car& car : instance()->carControllers) {
        if (!IsFit(car, target)) continue;
        const float distance = Distance(car->RB()->WorldCenterOfMass(), fromWorldPoint);
        // The strict comparison keeps the earlier car on a tie: at distances 12, 8 and 8 the
        // second car is returned.
        if (distance < least) {
            least = distance;
            nearest = car;
        }
    }
    return nearest;
}

CarsManager::Car CarsManager::GetRandomCar(const Vorn::CarController& target) {
    if (!instance() || instance()->carControllers.empty()) return {};
    return Zelq::Utils::GetRandomElement(instance()->carControllers, [&](Car car) { return IsFit(car, target); });
}

CarsManager::Car CarsManager::RandomTarget(const Vorn::CarController& except) {
    const Car car = GetRandomCar(except);
    // GetRandomCar can fall back to an unfit car, so the result is tested again and a pursuer gets
    // null instead.
    return IsFit(car, except) ? car : nullptr;
}

}  // namespace dentwell
