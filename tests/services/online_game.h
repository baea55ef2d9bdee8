/*
 * Writes a small set of scenes to a temporary folder, boots a TestEngine over it and moves the
 * game between menu and levels. Construction, GoTo and Restart all end in Reach, so a test gets
 * control back once the scene is active and no load is running.
 */
#pragma once

#include <map>
#include <string>

#include "framework/scenes/scene_loader_base.h"
#include "platform/content/content_files.h"
#include "platform/core/text.h"
#include "support/games_project.h"
#include "support/ui_driver.h"

namespace dentwell {

/// The game's real boot scene and services, round a bare menu and empty levels. It starts in the menu.
class OnlineGame {
public:
    explicit OnlineGame(const std::string& device = "{}", std::map<std::string, std::string> dataFiles = {})
        : engine({.firstScene = "InitScene", .extraContent = {WriteContent()}}, With(std::move(dataFiles), device)) {
        Reach("MainMenu");
    }

    /// Runs until that scene is active and the screen is clear.
    void Reach(std::string_view scene) {
        using namespace Zelq::SceneLoaderBase;
        // A failed assertion leaves only this function; the caller carries on.
        ASSERT_TRUE(engine.RunUntil([scene] { return GetCurrentSceneName() == scene && !IsLoadingLevel(); })) << scene;
        engine.Run(1);
    }

    void GoTo(const std::string& scene) {
        Zelq::SceneLoaderBase::SwitchToScene(scene);
        Reach(scene);
    }

    void Restart() {
        engine.Restart();
        Reach("MainMenu");
    }

private:
    static std::map<std::string, std::string> With(std::map<std::string, std::string> files,
                                                   const std::string& device) {
        // Replaces any "device.yaml" among the files, so device settings belong in the first
        // argument. JSON will do here, as YAML readers accept it.
        files["device.yaml"] = Node::FromYaml(device, "device").With("opener", "").ToJson();
        return files;
    }

    std::filesystem::path WriteContent() const {
        const auto write = [this](const std::string& file, std::string_view text) {
            Files::WriteAtomically(content.Path() / (file + ".yaml"), text);
        };
        // InitScene is listed but no file is written for it, so the game's own is used.
        std::vector<Node> scenes{"InitScene", "MainMenu"};
        for (const std::string level : {"Level_3", "Train", "DriftTutorial", "DeadEndRun_LVL1"}) {
            write("scenes/" + level, "objects: [{template: service/pause_panel}]");
            scenes.emplace_back(level);
        }
        write("scenes/MainMenu",
              "objects: [{template: services/rate_me}, {template: ui/kit/canvas, children: [{template: "
              "services/hidden_spot}]}]");
        // GamesProject runs an engine of its own for a moment, which works here because this one
        // hasn't been built yet.
        write("project", GamesProject().With("scenes", Node::List(scenes)).ToJson());
        return content.Path();
    }

    // Has to stay above engine: members are built in this order and destroyed in reverse, so the
    // folder exists before the engine reads it and outlives it.
    Files::TemporaryFolder content;

public:
    TestEngine engine;
};

}  // namespace dentwell
