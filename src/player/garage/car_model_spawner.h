#pragma once

#include <map>
#include <string>

#include "platform/scene/instantiate.h"
#include "platform/tween/tween.h"

namespace dentwell {

namespace Vorn {
class CarController;
}

/// Holds one catalogue car while it is on the stage, and the point from which that car is best seen.
class MainMenuCar : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(Vorn::CarController& car, const Pose& pose);
    void ClearOldCar();
    void SetCameraPosition(Vec3 position) { cameraPosition->SetPosition(position); }

private:
    void OnDestroy() override { cameraTween.Kill(); }

    Ref<Transform> cameraPosition;
    float cameraMoveDuration = 0.5f;  // seconds

    Tween cameraTween;
    Ref<Vorn::CarController> carController;
};

/// The garage's stage, which shows one silent car at a time.
class CarModelSpawner : public Component {
public:
    void Describe(Fields& fields) override;

    MainMenuCar& SpawnCarContainer(const std::string& uniqID, Vec3 cameraPosition);
    /// Makes the car out of sight and inactive. Empty, with an error in the log, without a container or a car.
    Ref<Vorn::CarController> SpawnCar(const std::string& uniqID, const Template& carTemplate);
    /// Destroys the car that was shown before.
    void Show(const std::string& uniqID, Vorn::CarController& car);
    void Hide(const std::string& uniqID);

private:
    Ref<MainMenuCar> ContainerOf(const std::string& uniqID) const;

    Template carContainerTemplate;
    Ref<Transform> carStartPosition;

    std::map<std::string, Ref<MainMenuCar>> instances;
    std::string shownCarID;
};

}  // namespace dentwell
