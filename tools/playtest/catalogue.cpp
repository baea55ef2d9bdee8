#include "catalogue.h"

#include "platform/prelude.h"
#include "player.h"
#include "player/catalogue/cars_data.h"
#include "player/garage/car_selection.h"

namespace dentwell::playtest {
namespace {

std::span<const CarInfo> Cars() { return Resources::Load<CarsData>("catalogue/cars")->CarsInfo(); }

Node CarNames() {
    std::vector<std::string> names;
    for (const CarInfo& car : Cars()) names.push_back(car.CarName);
    return WriteField(names);
}

const Printable kCars{"cars", &CarNames};

}  // namespace

void ChooseCar(int index) {
    const std::span<const CarInfo> cars = Cars();
    if (index < 0 || index >= std::ssize(cars)) throw Error("the cars are 0 to {}", cars.size() - 1);
    if (const Ref<CarSelection> garage = FindObjectOfType<CarSelection>()) garage->SelectCarById(cars[index].UniqID);
    CurrentCarData& current = *Resources::Load<CurrentCarData>("catalogue/current_car");
    if (!current.CurrentCarInfo || current.CurrentCarInfo->UniqID != cars[index].UniqID) current.Clone(cars[index]);
}

}  // namespace dentwell::playtest
