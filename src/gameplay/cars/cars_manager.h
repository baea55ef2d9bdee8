#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "vehicle/drivers/pursuit_targets.h"

namespace dentwell {

class CarModel;

/// The level's cars, from which pursuers pick their targets. Without a registry, changes do nothing and queries
/// find nothing.
class CarsManager : public Component, public Vorn::IPursuitTargets {
public:
    using Car = Ref<Vorn::CarController>;

    static Ref<CarsManager> instance();

    static void AddCar(Car car);
    static void AddCars(std::span<const Car> cars);
    static void RemoveCar(Car car);
    /// The nearest car with a live engine, other than `target`. The earlier registered wins a tie.
    static Car GetNearestCar(const Vorn::CarController& target, Vec3 fromWorldPoint);
    /// Likewise at random, but when no car is fit it gives an unfit one.
    static Car GetRandomCar(const Vorn::CarController& target);

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override;

    Car RandomTarget(const Vorn::CarController& except) override;
    Car NearestTarget(const Vorn::CarController& except, Vec3 from) override { return GetNearestCar(except, from); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<CarModel> carModel;
    std::vector<Car> carControllers;
};

}  // namespace dentwell
