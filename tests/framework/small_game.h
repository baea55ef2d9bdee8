#pragma once

#include <map>
#include <string>

#include "framework/scenes/scene_loader_base.h"
#include "platform/content/content_files.h"
#include "support/games_project.h"
#include "support/test_engine.h"

namespace dentwell {

/// The real framework and its templates round a few nearly empty scenes: InitScene, MainMenu, Level_1 and Shop.
class SmallGame {
public:
    /// `settings` are fields of the settings file, in place of the game's own.
    explicit SmallGame(const std::string& settings = {}, const std::map<std::string, std::string>& dataFiles = {})
        : engine({.firstScene = "InitScene", .extraContent = {WriteContent(settings)}}, dataFiles) {}

    /// Runs until that scene is active and no transition runs.
    [[nodiscard]] bool Reaches(std::string_view scene) {
        using namespace Zelq::SceneLoaderBase;
        // Enough frames for a loopback server, which answers in real time.
        return engine.RunUntil([scene] { return GetCurrentSceneName() == scene && !IsLoadingLevel(); }, 3000);
    }

private:
    std::filesystem::path WriteContent(const std::string& settings) const {
        const auto write = [this](std::string_view file, std::string_view text) {
            Files::WriteAtomically(content.Path() / file, text);
        };
        write("project.yaml",
              GamesProject().With("scenes", Node::List({"InitScene", "MainMenu", "Level_1", "Shop"})).ToJson());
        write("scenes/InitScene.yaml", "objects: [{name: Services, ServiceContainer: {}}]");
        write("scenes/MainMenu.yaml", "objects: [{template: service/quit_menu}]");
        write("scenes/Level_1.yaml", "objects: [{template: service/pause_panel}]");
        write("scenes/Shop.yaml", "objects: []");
        if (!settings.empty()) write("ProjectSettings.yaml", "ZelqSettingsData: {" + settings + "}");
        return content.Path();
    }

    Files::TemporaryFolder content;

public:
    TestEngine engine;
};

}  // namespace dentwell
