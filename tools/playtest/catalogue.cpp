/*
 * Lists the catalogue's cars, reports what the player's car is wearing and switches the player to
 * another entry. The report is taken from the objects on show, not from the catalogue's data. A
 * switch goes through the garage when there is one, and through the current-car record in either
 * case.
 */
#include "catalogue.h"

#include "platform/prelude.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "player.h"
#include "player/car/car_customizer.h"
#include "player/catalogue/cars_data.h"
#include "player/garage/car_selection.h"
#include "player_car.h"

namespace dentwell::playtest {
namespace {

std::span<const CarInfo> Cars() { return Resources::Load<CarsData>("catalogue/cars")->CarsInfo(); }

Node CarNames() {
    std::vector<std::string> names;
    for (const CarInfo& car : Cars()) names.push_back(car.CarName);
    return WriteField(names);
}

/// The name of the first active object below that one; null when there is none.
Node ShownBelow(const Transform& parent) {
    const auto shown =
        std::ranges::find_if(parent.Children(), [](auto* child) { return child->gameObject().ActiveSelf(); });
    return shown == parent.Children().end() ? Node() : Node((*shown)->Name());
}

/// Read off the car itself, in the garage or in a level.
Node Outfit() {
    const Ref<CarSelection> garage = FindObjectOfType<CarSelection>();
    // With no garage in the scene this falls back on PlayerCar, which throws when there is no car.
    const Transform& car = garage ? garage->SelectedCar()->transform() : PlayerCar().transform();
    // The lookups go by object name, so the car's model must keep these names. The first wheel
    // found speaks for all of them.
    const Transform& hub = *car.GetComponentInChildren<WheelCustomizer>()->transform().Find("Hub");
    const Material& paint = *car.Find("Shell")->GetComponent<MeshRenderer>()->Materials().front();
    const Pixel color = Pixel::From(paint.color);
    // Two hex digits for each channel: 255, 128, 0 reads ff8000.
    return Node::Map({{"color", fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b)},
                      {"skin", paint.texture ? Node(paint.texture->Name()) : Node()},
                      {"tyre", ShownBelow(hub)},
                      {"rim", ShownBelow(*hub.Find("Rims"))},
                      {"trail", ShownBelow(*car.Find("LeftSide/TrailLeft"))},
                      {"yaw", car.EulerAngles().y}});
}

const Printable kCars{"cars", &CarNames};
const Printable kOutfit{"outfit", &Outfit};

}  // namespace

void ChooseCar(int index) {
    const std::span<const CarInfo> cars = Cars();
    if (index < 0 || index >= std::ssize(cars)) throw Error("the cars are 0 to {}", cars.size() - 1);
    // The garage goes by the entry's unique id, not by its place in the list.
    if (const Ref<CarSelection> garage = FindObjectOfType<CarSelection>()) garage->SelectCarById(cars[index].UniqID);
    CurrentCarData& current = *Resources::Load<CurrentCarData>("catalogue/current_car");
    // A record that already holds this car is left alone, as Clone would put the catalogue's entry
    // over it.
    if (!current.CurrentCarInfo || current.CurrentCarInfo->UniqID != cars[index].UniqID) current.Clone(cars[index]);
}

}  // namespace dentwell::playtest
