#include "catalogue.h"

#include "platform/prelude.h"
#include "player.h"
#include "player/catalogue/cars_data.h"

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
    Resources::Load<CurrentCarData>("catalogue/current_car")->Clone(cars[index]);
}

}  // namespace dentwell::playtest
