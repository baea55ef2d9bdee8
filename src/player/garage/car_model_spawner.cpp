/*
 * Puts one car at a time on display in the menu and moves the camera to suit it. For each ID the
 * order is SpawnCarContainer, then SpawnCar, then Show; without a container the later two only
 * log. SpawnCar returns its car inactive and far away, and Show places and wakes it after
 * destroying the previous one. Containers stay in the map for reuse, whereas cars are destroyed
 * when hidden.
 */
#include "player/garage/car_model_spawner.h"

#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/effects/vehicle_sfx.h"

namespace dentwell {
namespace {

// Where a new car stands between its creation and being switched off, so that it does not flash up
// in the menu.
constexpr Vec3 kOutOfSight{999, -999, 999};

const Registered<MainMenuCar, CarModelSpawner> kTypes;

std::string NotSpawned(std::string_view uniqID, std::string_view operation) {
    return fmt::format("Car with ID {} not found. Make sure you spawned it before calling {}().", uniqID, operation);
}

void Silence(const Vorn::CarController& car) {
    if (const auto sounds = car.GetComponentInChildren<Vorn::VehicleSFX>()) sounds->gameObject().SetActive(false);
}

}  // namespace

void MainMenuCar::Describe(Fields& fields) {
    fields.Required("cameraPosition", cameraPosition);
    fields.Optional("cameraMoveDuration", cameraMoveDuration);
}

void MainMenuCar::Show(Vorn::CarController& car, const Pose& pose) {
    // Placed before it is activated, so that the car never appears or starts running at its old
    // position.
    car.transform().SetWorldPose(pose);
    car.gameObject().SetActive(true);
    // From here the container is in charge of the car: ClearOldCar destroys it.
    carController = car;
    cameraTween.Kill();
    if (const Ref<Camera> camera = Camera::Main()) {
        cameraTween = TweenMove(camera->transform(), cameraPosition->Position(), cameraMoveDuration);
    }
}

void MainMenuCar::ClearOldCar() {
    // Each container has its own tween but all move the same main camera. Unless the outgoing one
    // is stopped, it would pull against the next car's.
    cameraTween.Kill();
    // At once: the next car is about to stand in the same place.
    if (carController) DestroyNow(carController->gameObject());
}

void CarModelSpawner::Describe(Fields& fields) {
    fields.Required("carContainerTemplate", carContainerTemplate);
    fields.Required("carStartPosition", carStartPosition);
}

Ref<MainMenuCar> CarModelSpawner::ContainerOf(const std::string& uniqID) const {
    // Uses find rather than the index operator, so asking for an unknown ID adds no empty entry.
    const auto found = instances.find(uniqID);
    return found == instances.end() ? nullptr : found->second;
}

MainMenuCar& CarModelSpawner::SpawnCarContainer(const std::string& uniqID, Vec3 cameraPosition) {
    // A reference into the map: the index operator makes an empty entry for a new ID, and the
    // assignment below fills it in place.
    Ref<MainMenuCar>& container = instances[uniqID];
    if (!container) {
        container = Instantiate(carContainerTemplate, transform())->GetComponent<MainMenuCar>();
        // Set only on creation, so a later call with the same ID keeps the first camera position.
        container->SetCameraPosition(cameraPosition);
    }
    container->gameObject().SetActive(true);
    return *container;
}

Ref<Vorn::CarController> CarModelSpawner::SpawnCar(const std::string& uniqID, const Template& carTemplate) {
    const Ref<MainMenuCar> container = ContainerOf(uniqID);
    if (!container) {
        Log::Error("{}", NotSpawned(uniqID, "SpawnCar"));
        return {};
    }
    const Ref<GameObject> object =
        carTemplate ? Instantiate(carTemplate, {kOutOfSight}, container->transform()) : nullptr;
    const Ref<Vorn::CarController> car = object ? object->GetComponent<Vorn::CarController>() : nullptr;
    if (!car) {
        Log::Error("Car with ID {} has no template with a car in it.", uniqID);
        // An instance that turned out to hold no car must not be left behind out of sight.
        Destroy(object);
        return {};
    }
    object->SetActive(false);
    Silence(*car);
    return car;
}

void CarModelSpawner::Show(const std::string& uniqID, Vorn::CarController& car) {
    // Comes first because it destroys the car on display and stops its camera move. The car passed
    // in must therefore be a different object, even when the ID is the same.
    if (!shownCarID.empty()) Hide(shownCarID);
    const Ref<MainMenuCar> container = ContainerOf(uniqID);
    if (!container) return Log::Warning("{}", NotSpawned(uniqID, "Show"));
    // Repeated here because the car comes from the caller and need not have been made by SpawnCar.
    Silence(car);
    container->Show(car, carStartPosition->WorldPose());
    shownCarID = uniqID;
}

void CarModelSpawner::Hide(const std::string& uniqID) {
    const Ref<MainMenuCar> container = ContainerOf(uniqID);
    if (!container) return Log::Warning("{}", NotSpawned(uniqID, "Hide"));
    container->ClearOldCar();
}

}  // namespace dentwell
