#pragma once

#include <gtest/gtest.h>

#include "framework/scenes/scene_loader_base.h"
#include "support/test_engine.h"

namespace dentwell {

/// The real game, standing in its main menu.
class MenuGame : public TestEngine {
public:
    explicit MenuGame(const std::map<std::string, std::string>& dataFiles = {})
        : TestEngine({.firstScene = "InitScene"}, dataFiles) {
        AwaitMenu();
    }

    /// Returns as the menu begins to fade in.
    void Relaunch() {
        Restart();
        AwaitMenu();
    }

private:
    void AwaitMenu() {
        using namespace Zelq::SceneLoaderBase;
        ASSERT_TRUE(RunUntil([] { return GetCurrentSceneName() == "MainMenu" && !IsLoadingLevel(); }));
        Frames(2);
    }
};

}  // namespace dentwell
