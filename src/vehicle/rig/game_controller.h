#pragma once

#include <vector>

#include "platform/core/event.h"
#include "vehicle/package/singleton.h"

namespace dentwell {
class Text;
}

namespace dentwell::Vorn {

class CarController;
class InitializePlayer;
class VehicleController;

/// One to a driving scene. As it starts it settles which car is the player's and builds the rig for it.
class GameController : public Singleton<GameController> {
public:
    std::vector<Ref<CarController>> AllCars;

    /// Once a scene, with the player's car.
    static Event<CarController&>& OnCarInited();
    static bool IsMobilePlatform();
    /// For a level's loader: the car to take for the player's, unless the scene presets one.
    static void SetLoadedCar(Ref<CarController> car);

    void Describe(Fields& fields) override;
    /// Those who start after it find the rig there.
    int ExecutionOrder() const override { return -40; }

    Ref<CarController> PlayerCar1() const { return playerCar; }
    Ref<InitializePlayer> Player1() const { return player; }

    /// Gives the rig now in use: the same one only if it was bound to that car already.
    static Ref<InitializePlayer> UpdateSelectedCar(Ref<InitializePlayer> rig, Ref<CarController> car);
    void UpdateSelectedCars() { player = UpdateSelectedCar(player, playerCar); }
    void SetNextCar();
    /// Replaces the player's car with a new one of its kind.
    void TryResetCar();
    void RestartScene();
    void ChangeTimeScale(float delta);

private:
    void Start() override;
    void ChoosePlayerCar();
    Pose StartPose() const;
    Ref<CarController> MakeCarLike(Ref<CarController> model) const;

    Ref<Text> timeScaleText;
    std::vector<Ref<Transform>> startPositions;
    std::vector<Ref<VehicleController>> allVehicles;
    Ref<CarController> playerCar;
    Ref<InitializePlayer> player;
};

}  // namespace dentwell::Vorn
