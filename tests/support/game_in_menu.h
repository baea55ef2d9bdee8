#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/scenes/scene_loader_base.h"
#include "support/test_engine.h"

namespace dentwell {

class SaveManager;
namespace Vorn {
class CarController;
}

/// The real game with the ads off, standing in its main menu with the starter car chosen: what a level's test begins
/// with.
class GameInMenu : public testing::Test {
protected:
    explicit GameInMenu(std::string device = "ads: none");

    /// Runs until that scene is active and no transition runs.
    void Arrive(std::string_view scene);
    /// Switches to that scene and arrives there.
    void Open(std::string_view scene);

    /// Whether the object of that name, or "Parent/Name", is active.
    static bool Shows(std::string_view object);
    /// The player's car in the level.
    static Vorn::CarController& Car();
    static SaveManager& Save();

    TestEngine engine;
};

}  // namespace dentwell
