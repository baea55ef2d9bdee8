#include "support/game_in_menu.h"

#include "player/car/car_model.h"
#include "player/catalogue/cars_data.h"
#include "save/save_manager.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {

namespace Loader = Zelq::SceneLoaderBase;

GameInMenu::GameInMenu(std::string device) : engine{{.firstScene = "InitScene"}, {{"device.yaml", std::move(device)}}} {
    Arrive("MainMenu");
    Resources::Load<CurrentCarData>("catalogue/current_car")
        ->Clone(Resources::Load<CarsData>("catalogue/cars")->CarsInfo()[0]);
}

void GameInMenu::Arrive(std::string_view scene) {
    ASSERT_TRUE(engine.RunUntil([&] { return Loader::IsSceneActive(scene) && !Loader::IsLoadingLevel(); })) << scene;
}

void GameInMenu::Open(std::string_view scene) {
    Loader::SwitchToScene(std::string(scene));
    Arrive(scene);
}

Vorn::CarController& GameInMenu::Car() { return *FindObjectOfType<CarModel>()->CurrentCarController(); }

SaveManager& GameInMenu::Save() { return *SaveManager::instance(); }

}  // namespace dentwell
