#pragma once

#include "framework/scenes/scene_loader_base.h"
#include "player/garage/car_selection.h"
#include "save/save_manager.h"
#include "support/ui_driver.h"

namespace dentwell {

/// The real boot scene, and then the real garage alone, open, on the catalogue in tests/content/garage/.
class GarageTest : public testing::Test {
protected:
    explicit GarageTest(const std::map<std::string, std::string>& dataFiles = {{"device.yaml", "ads: none"}})
        : engine({.firstScene = "InitScene", .extraContent = {WriteScenes()}}, dataFiles) {
        Arrive("MainMenu");
    }

    void Arrive(std::string_view scene) {
        using namespace Zelq::SceneLoaderBase;
        EXPECT_TRUE(engine.RunUntil([&] { return GetCurrentSceneName() == scene && !IsLoadingLevel(); }));
        engine.Run(1);  // the fade takes the pointers until it has cleared
    }
    void GoTo(const std::string& scene) {
        Zelq::SceneLoaderBase::SwitchViaEmpty(scene);
        Arrive(scene);
    }
    void Relaunch() {
        Save().Save();
        engine.Restart();
        Arrive("MainMenu");
    }

    static SaveManager& Save() { return *SaveManager::instance(); }
    static CarSelection& Garage() { return *FindObjectOfType<CarSelection>(); }
    static bool Shown(std::string_view name) { return static_cast<bool>(FindObject(name)); }
    /// Whether an item's button wears the frame of what the car has on.
    static bool Marked(std::string_view name) {
        const Ref<GameObject> button = FindObject(name);
        return button && button->transform().Find("Selected")->gameObject().ActiveSelf();
    }

private:
    std::filesystem::path WriteScenes() const {
        Files::WriteAtomically(content.Path() / "scenes/MainMenu.yaml", "objects: [{template: garage/menu}]");
        Files::WriteAtomically(content.Path() / "scenes/Level_1.yaml",
                               "objects: [{name: CarModel, position: [3, 0, 4], "
                               "CarModel: {currentCarData: catalogue/current_car}}]");
        return content.Path();
    }

    Files::TemporaryFolder content;

protected:
    TestEngine engine;
};

}  // namespace dentwell
