/*
 * Covers graphics quality and the menu's settings. The quality tests spawn a QualityLevelManager
 * on a bare engine with the device memory or stored preferences set beforehand, since these decide
 * the first level. The menu tests work the real controls and check what holds at once or after
 * Relaunch.
 */
#include <gmock/gmock.h>

#include "audio/audio_controller.h"
#include "menu_game.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/prelude.h"
#include "platform/render/quality.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "player/settings/quality_level_manager.h"
#include "save/save_manager.h"
#include "support/ui_driver.h"

namespace dentwell {
namespace {

TEST(QualityLevels, BeginByTheDevicesMemoryAndGoRound) {
    // A row holds the memory, then the starting level and those after each change. 4500 goes 1, 2,
    // 0, so its cycle ends at 2; 5500 starts at 2 and climbs on to 5, and 8499 shows 5 returning
    // to 0.
    const std::pair<int, std::vector<int>> cases[] = {
        {4000, {0, 1, 2, 0}}, {4500, {1, 2, 0, 1}}, {5500, {2, 3, 4, 5}}, {8499, {3, 4, 5, 0}}, {12000, {4, 5, 0, 1}}};
    for (const auto& [memory, expected] : cases) {
        TestEngine engine;
        Device().memoryMb = memory;
        const auto manager = engine.Spawn("QualityLevelManager: {}")->GetComponent<QualityLevelManager>();
        engine.Frames();
        std::vector<int> levels;
        // The level is recorded before ChangeQuality runs, so the first entry is the one chosen by
        // memory.
        for (; levels.size() < expected.size(); manager->ChangeQuality()) levels.push_back(Quality::Level());
        EXPECT_EQ(levels, expected) << memory;
    }
}

TEST(QualityLevels, AStoredLevelIsClampedAndSwitchesObjects) {
    TestEngine engine;
    // With this key set the stored quality counts instead of the memory; the 7 is then cut to 5.
    Preferences::SetInt(QualityLevelManager::FirstLaunchQualityKey, 1);
    Preferences::SetInt(QualityLevelManager::QualityKey, 7);
    const auto heavy = engine.Spawn("QualityLevelActivator: {}");
    const auto light = engine.Spawn("QualityLevelActivator: {activateIfQualityIsLower: true}");
    const auto manager = engine.Spawn("QualityLevelManager: {}")->GetComponent<QualityLevelManager>();
    engine.Frames();
    EXPECT_EQ(Quality::Level(), 5);
    // Level 1 comes first, so heavy must come back from being inactive at level 2.
    for (const int level : {1, 2}) {
        QualityLevelManager::SaveIndex(level);
        manager->ApplyQualityLevel();
        EXPECT_EQ(heavy->ActiveSelf(), level == 2);
        EXPECT_EQ(light->ActiveSelf(), level == 1);
    }
}

TEST(MenuSettings, TakeEffectAgainAfterARestart) {
    MenuGame game;
    for (const char* control : {"Settings", "SoundVolume", "MusicVolume"}) Tap(game, control);
    SaveManager::instance()->targetFPS = 45;
    SaveManager::instance()->Save();
    game.Relaunch();
    EXPECT_NEAR(Zelq::AudioController::GetVolume(), 0.5f, 0.05f);
    EXPECT_NEAR(Zelq::AudioController::GetGroupVolume(Zelq::StreamGroup::MUSIC), 0.5f, 0.05f);
    // A stored 45 is not applied as it is: the frame rate becomes 30.
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST(MenuSettings, TheMenusFarSceneryComesWithTheThirdQualityLevel) {
    MenuGame game;
    QualityLevelManager::SaveIndex(1);
    game.Relaunch();
    const auto farScenery = [] { return TestEngine::Find<Transform>("FarScenery")->gameObject().ActiveSelf(); };
    EXPECT_FALSE(farScenery());
    for (const char* control : {"Settings", "Quality"}) Tap(game, control);
    EXPECT_TRUE(farScenery());
}

TEST(MenuSettings, ASecondPressReversesTheSettingsButNotTheLanguages) {
    MenuGame game;
    for (const char* button : {"Settings", "Language"}) {
        for (int press = 0; press < 2; ++press) {
            // Raised directly, so the second press, three frames after the first, reaches the
            // button even if something now covers it.
            TestEngine::Find<Button>(button)->onClick.Raise();
            game.Frames(3);
        }
        game.Run(1);
    }
    EXPECT_FALSE(ShowsText("Vibration"));
    EXPECT_TRUE(CanTap("Russian"));
}

}  // namespace
}  // namespace dentwell
