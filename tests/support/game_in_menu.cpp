/*
 * Boots the real game to its main menu for level tests and gives them short ways to change scene,
 * look for objects and reach the car and the save. Open switches scene and waits through Arrive,
 * as the constructor does.
 */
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

bool GameInMenu::Shows(std::string_view object) {
    const std::size_t slash = object.find('/');
    // "A/B/C" splits at the first slash into "A" and the path "B/C". The parent is found even when
    // inactive, but the child then counts as not shown, since ActiveInHierarchy depends on its
    // parents too.
    if (slash == std::string_view::npos) return static_cast<bool>(FindObject(object));
    const Ref<GameObject> parent = FindObject(object.substr(0, slash), Inactive::Include);
    const Ref<Transform> child = parent ? parent->transform().Find(object.substr(slash + 1)) : nullptr;
    return child && child->gameObject().ActiveInHierarchy();
}

// Dereferences what it finds, so call it only in a scene that has the player's car.
Vorn::CarController& GameInMenu::Car() { return *FindObjectOfType<CarModel>()->CurrentCarController(); }

SaveManager& GameInMenu::Save() { return *SaveManager::instance(); }

}  // namespace dentwell
