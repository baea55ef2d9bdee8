/*
 * Starts the game through MenuGame, prepares preferences, the save or data files, drives the menu
 * by taps, keys and time, and compares what is on screen. Helpers reduce the screen to values that
 * compare easily: a string of marks, a scroll position, the focused name, the menu events from the
 * journal. State that the menu takes in at its start has to be stored before Relaunch.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "audio/audio_controller.h"
#include "audio/click_sounds.h"
#include "audio/sound_names.h"
#include "menu_game.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "player/menu/level_button.h"
#include "player/menu/level_list.h"
#include "save/save_manager.h"
#include "support/sound_recorder.h"
#include "support/ui_driver.h"

namespace dentwell {
namespace {

using testing::Contains;
using testing::ElementsAre;

// FindObject passes over inactive objects unless given Inactive::Include, so found means active.
bool IsActive(std::string_view name) { return static_cast<bool>(FindObject(name)); }

/// A letter a skill test: completed, current or locked.
std::string SkillTestMarks() {
    std::string marks;
    for (int level = 1; level <= 10; ++level) {
        const Ref<Button> button = TestEngine::Find<Button>(fmt::format("Level_{}", level));
        const auto shows = [&](const char* mark) { return button->transform().Find(mark)->gameObject().ActiveSelf(); };
        // Interactable comes first, so a locked button is '-' whatever marks it carries. A '?'
        // means an open level with neither mark and matches none of the expected strings.
        marks += !button->Interactable() ? '-' : shows("Completed") ? 'c' : shows("Start") ? '>' : '?';
    }
    return marks;
}

float SkillTestScroll() {
    return FindObject("Level_1")->GetComponentInParent<ScrollRect>()->HorizontalNormalizedPosition();
}

std::vector<std::string> MenuEvents(const TestEngine& game) {
    const std::string journal = game.Journal();
    std::vector<std::string> events;
    // Finds a quote followed by Menu, then reads up to the next quote. With
    // "MenuLevelSelect_Crash" at position 0 the closing quote is at 22, so 22 - 0 - 1 = 21
    // characters are taken from position 1. Repeats are kept, in journal order.
    for (auto at = journal.find("\"Menu"); at != std::string::npos; at = journal.find("\"Menu", at + 1)) {
        events.push_back(journal.substr(at + 1, journal.find('"', at + 1) - at - 1));
    }
    return events;
}

// count is the number of unlocked levels, the last of them being the current one. The flag marks
// the unlock as not yet presented, and Save comes last so that a following Relaunch finds it.
void Unlock(SkillLevelType type, int count) {
    Preferences::SetInt(SaveManager::UnlockedLevelsKey(type), count);
    SaveManager::instance()->ProgressOf(type)->NewLevelUnlocked = true;
    SaveManager::instance()->Save();
}

TEST(MainMenu, EveryLevelOnOfferIsInTheBuild) {
    MenuGame game;
    // The lists are named after their buttons, SkillTest giving SkillTestLevels. They are
    // activated so that FindObjectsOfType returns their level buttons.
    for (const auto& mode : FindObjectsOfType<SkillTestCategoryButton>()) {
        FindObject(mode->Name() + "Levels", Inactive::Include)->SetActive(true);
    }
    FindObject("DriftPoints", Inactive::Include)->SetActive(true);
    const auto levels = FindObjectsOfType<LevelButton>();
    // Guards against an empty search, which would let the loop below pass without checking
    // anything.
    EXPECT_GE(levels.size(), 13u);
    for (const auto& level : levels)
        EXPECT_EQ(std::ranges::count(SceneManager::ScenesInBuild(), EnumName(level->TargetScene())), 1)
            << level->Name();
}

TEST(MainMenu, ListsLevelsByTheUnlockCount) {
    struct Case {
        int count;
        std::string marks;
        std::string progress;
        float scroll;
    };
    MenuGame game;
    // With ten cards the scroll is (count - 1) / 9: a count of 4 gives three completed, the fourth
    // current and 3 / 9. A count of 14 goes past the last level, so none is current and the scroll
    // stays at 0.
    for (const Case& row : {Case{1, ">---------", "0 / 10", 0}, Case{4, "ccc>------", "3 / 10", 3 / 9.0f},
                            Case{10, "ccccccccc>", "9 / 10", 1}, Case{14, "cccccccccc", "10 / 10", 0}}) {
        // Written without the flag that Unlock raises, so no unlock waits to be presented. The
        // same game is kept, so the count must be read anew at each opening.
        Preferences::SetInt("levels", row.count);
        Tap(game, "SkillTest");
        game.Run(0.3f);
        EXPECT_EQ(SkillTestMarks(), row.marks);
        EXPECT_TRUE(ShowsText(row.progress)) << row.progress;
        EXPECT_NEAR(SkillTestScroll(), row.scroll, 0.01f) << row.count;
        Tap(game, "Back");
    }
    Preferences::SetInt("levels", 1);
    LevelList::unlockLevelsForTest() = true;
    Tap(game, "SkillTest");
    EXPECT_EQ(SkillTestMarks(), "cccccccccc");
}

TEST(MainMenu, OpensOnTheFirstNewUnlockAndAnimatesItOnce) {
    MenuGame game;
    Unlock(SkillLevelType::SkillTest, 4);
    Unlock(SkillLevelType::WipeOut, 2);
    game.Relaunch();
    // The list opened by itself and still shows the state before the unlock, with level 3 current;
    // the animation then moves the mark to level 4.
    EXPECT_EQ(SkillTestMarks(), "cc>-------");
    EXPECT_FALSE(TestEngine::Find<Button>("Back")->Interactable());
    EXPECT_FALSE(IsActive("WipeOutLevels"));
    game.Run(0.6f);
    EXPECT_FALSE(CanTap("Level_3"));

    game.Run(1);
    EXPECT_EQ(SkillTestMarks(), "ccc>------");
    // (2 + 16 / 15) / 9 is about 0.341, a little past the 3 / 9 = 0.333 of a plain opening; the
    // tolerance of 0.002 tells them apart.
    EXPECT_NEAR(SkillTestScroll(), (2 + 16 / 15.0f) / 9, 0.002f);
    EXPECT_TRUE(ShowsText("3 / 10") && CanTap("Back") && CanTap("Level_4"));
    EXPECT_THAT(MenuEvents(game), ElementsAre("MenuCategorySelect_SkillTest"));

    // The first launch used up the SkillTest flag, so this one comes to WipeOut.
    game.Relaunch();
    EXPECT_FALSE(IsActive("SkillTestLevels"));
    EXPECT_TRUE(IsActive("WipeOutLevels"));
}

TEST(MainMenu, LeavingAListInMidAnimationDoesNotLeaveItBlocked) {
    MenuGame game;
    Unlock(SkillLevelType::SkillTest, 2);
    // No relaunch here: the tap itself starts the animation, and Back cuts it short. Levels refuse
    // taps while it runs, so a block left behind would stop Level_2.
    Tap(game, "SkillTest");
    Tap(game, "Back");
    Tap(game, "SkillTest");
    Tap(game, "Level_2");
    EXPECT_TRUE(IsActive("Play"));
}

TEST(MainMenu, ShowsANewDriftMissionAndNewPointsTogetherAndRemembersTheChosenMission) {
    MenuGame game;
    // Set before Unlock, whose Save writes this field too.
    SaveManager::instance()->DriftPointsProgressData.NewEarnedPoints = 100;
    Unlock(SkillLevelType::DriftLevels, 3);
    game.Relaunch();
    Tap(game, "Miision_3");
    // The first two events come from the menu opening both screens by itself, the third from the
    // tap.
    EXPECT_THAT(MenuEvents(game), ElementsAre("MenuCategorySelect_DriftLevels", "MenuCategorySelect_DriftPointProgress",
                                              "MenuLevelSelect_OceanCity"));
    EXPECT_EQ(SaveManager::GetLaunchedDriftLevelIndex(), 3);
    game.Run(1);
    EXPECT_TRUE(CanTap("BuyNitro"));
}

std::string Focused() { return Focus::Current() ? Focus::Current()->gameObject().Name() : ""; }

/// Leads the focus by arrows to the control with that name, within a few steps along one row.
void ArrowTo(TestEngine& game, KeyCode key, std::string_view name) {
    for (int step = 0; step < 12 && Focused() != name; ++step) PressKey(game, key);
    ASSERT_EQ(Focused(), name);
}

TEST(MainMenu, AfterALevelTheKeysStartOnTheCardJustPlayedOrTheNextOne) {
    MenuGame game({{"device.yaml", std::string("ads: none")}});
    Unlock(SkillLevelType::SkillTest, 4);
    game.Relaunch();
    game.Run(2);  // the list shows the unlock
    PressKey(game, KeyCode::Down);
    EXPECT_EQ(Focused(), "Level_4");
    PressKey(game, KeyCode::Escape);
    game.Run(1);  // the cards grow in
    EXPECT_EQ(Focused(), "SkillTest");

    ArrowTo(game, KeyCode::Right, "Crash");
    PressKey(game, KeyCode::Return);
    PressKey(game, KeyCode::Return);  // Play
    for (const char* scene : {"Crash", "MainMenu"}) {
        // Crash is already loading after Return, so the first pass only waits; the second starts
        // the way back itself.
        if (scene[0] == 'M') Zelq::SceneLoaderBase::SwitchViaEmpty(scene);
        ASSERT_TRUE(game.RunUntil([&] {
            return Zelq::SceneLoaderBase::GetCurrentSceneName() == scene && !Zelq::SceneLoaderBase::IsLoadingLevel();
        }));
    }
    game.Run(1);
    PressKey(game, KeyCode::Down);
    EXPECT_EQ(Focused(), "Crash");
}

TEST(MainMenu, InTheGarageTheArrowsPickTheCarButTheRingNeverRestsOnTheCarArrows) {
    MenuGame game;
    game.Run(1);
    PressKey(game, KeyCode::Down);
    ArrowTo(game, KeyCode::Right, "ShortSandBox");
    PressKey(game, KeyCode::Return);
    game.Run(1);
    EXPECT_EQ(Focused(), "Play");
    PressKey(game, KeyCode::Right);
    game.Frames(2);
    EXPECT_EQ(Focused(), "Buy") << "in the place of Play, which a locked car does not have";
    for (const KeyCode key : {KeyCode::Right, KeyCode::Left, KeyCode::Down, KeyCode::Left}) {
        // Copied before the key press, as the label changes with the car.
        const std::string car = FindObject("CarName")->GetComponent<Text>()->GetText();
        PressKey(game, key);
        game.Frames(2);
        EXPECT_THAT(Focused(), testing::Not(testing::AnyOf("NextCar", "PreviousCar"))) << EnumName(key);
        if (key == KeyCode::Right) {
            EXPECT_NE(FindObject("CarName")->GetComponent<Text>()->GetText(), car) << "the arrows pick the car";
        }
    }
}

TEST(MainMenu, TheDriftCarsScreenStartsTheKeysOnItsOwnWayIntoTheCity) {
    MenuGame game;
    game.Run(1);
    Focus::Set(TestEngine::Find<Selectable>("DriftPointsProgress"));
    PressKey(game, KeyCode::Return);
    game.Run(1);
    EXPECT_EQ(Focused(), "DriftTutorial");
    PressKey(game, KeyCode::Left);
    EXPECT_EQ(Focused(), "DriftLevels");
}

TEST(MainMenu, ReportsALocationChosenTwiceOnlyOnce) {
    MenuGame game;
    // The second Crash repeats the last reported location and adds no event; ShortSandBox differs
    // and does.
    for (const char* control : {"Crash", "Back", "Crash", "Back", "ShortSandBox"}) Tap(game, control);
    EXPECT_THAT(MenuEvents(game), ElementsAre("MenuLevelSelect_Crash", "MenuLevelSelect_ShortSandBox"));
}

TEST(MainMenu, AModeWhoseCarMustBeEarnedUncoversAndPresentsIt) {
    MenuGame game;
    game.Spawn(R"(
        template: ui/kit/canvas
        with: {order: 35}
        children:
          - {name: Back, Button: {}}
          - {name: Mode, template: menu/modes/mode_panel,
             with: {mode: WipeOut, scenes: [Arena, Train], car: pictures/cars/van.png, color: red},
             overrides: {Reward: {SkillLevelsManager: {levelType: DriftLevels}}}}
          - {template: menu/rewards})");
    // The panel's reward is overridden to follow DriftLevels, so this unlock feeds it. It is
    // stored before SetActive sets the panel going.
    Unlock(SkillLevelType::DriftLevels, 3);
    const Ref<GameObject> mode = FindObject("Mode", Inactive::Include);
    const Ref<Image> cover = mode->transform().Find("Reward/Car/Cover")->GetComponent<Image>();
    mode->SetActive(true);
    EXPECT_EQ(cover->FillAmount(), 0.5f);
    ASSERT_TRUE(game.RunUntil([] { return ShowsText("New car!"); }, 4));
    EXPECT_EQ(cover->FillAmount(), 0);
    game.Run(1);
    Tap(game, "Take");
    game.Run(1);
    EXPECT_FALSE(ShowsText("New car!"));
    EXPECT_FALSE(SaveManager::instance()->DriftProgress.RewardPanelShown);
}

TEST(MainMenu, TheRemoteConfigurationHidesLevels) {
    // BigTramplin hides the button Big_Tramplin although the names differ by an underscore.
    // Lower-case crash leaves Crash shown, and an unknown name changes nothing.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"DisableCustomLevels": {"LevelsToDisable": ["BigTramplin", "crash", "Nowhere"]}})", "ShortSandBox Crash "},
        {R"({"DisableFailLevels": {"DisableFailLevels": true}})", "ShortSandBox "},
    };
    for (const auto& [config, expected] : cases) {
        MenuGame game({{"remote-config.json", config}});
        game.Run(3);
        game.Relaunch();
        std::string shown;
        for (const std::string level : {"ShortSandBox", "Crash", "Big_Tramplin"})
            shown += IsActive(level) ? level + " " : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST(MainMenu, OffersTheDriftTutorialUntilItHasBeenPlayed) {
    const std::string config = R"({"DriftTutorialEnable": {"IsEnabled": true}})";
    MenuGame game({{"remote-config.json", config}});
    game.Run(3);
    FindObject("DriftLevelsRow", Inactive::Include)->SetActive(true);
    for (const bool played : {false, true}) {
        // Changed between openings with no relaunch, so the screen must read it each time it
        // opens.
        SaveManager::instance()->DriftTutorialCompleted = played;
        Tap(game, "DriftPointsProgress");
        EXPECT_EQ(CanTap("OceanCity"), played);
        EXPECT_EQ(CanTap("DriftTutorial"), !played);
        Tap(game, "Back");
    }
}

TEST(MainMenu, DialogsSoundAsTheyOpenAndCloseUnderTheMusic) {
    MenuGame game;
    game.Run(1);
    for (const auto& [tap, sound] : {std::pair{"Settings", "ui_open"}, {"SettingsDialog/Close", "ui_close"}}) {
        Tap(game, tap);
        EXPECT_THAT(SoundsPlaying(), Contains(sound));
        game.Run(1);
    }

    // The music is measured before it is muted, and the sounds are then recorded without it. With
    // a music level of 0.1 a sound must stay below 0.07.
    const float music = Listen(game, 2).Level();
    Zelq::AudioController::SetStreamsVolume(Zelq::StreamGroup::MUSIC, 0);
    for (const char* sound : {SoundNames::UiOpen, SoundNames::UiClose, SoundNames::UiError}) {
        Listen(game);
        PlayInterfaceSound(sound);
        const float level = Record(game, 0.4f).Level();
        EXPECT_GT(level, 1e-3f) << sound;
        EXPECT_LT(level, music * 0.7f) << sound;
    }
}

TEST(MainMenu, TheLoadingBarDrivesFromEmptyToFullOnEveryLoad) {
    MenuGame game;
    for (const char* scene : {"ShortSandBox", "MainMenu"}) {
        Zelq::SceneLoaderBase::SwitchViaEmpty(scene);
        std::vector<float> seen;
        ASSERT_TRUE(game.RunUntil([&] {
            for (const Ref<Slider>& road : FindObjectsOfType<Slider>()) {
                if (road->Name() != "Road") continue;
                EXPECT_EQ(road->fillRect->AnchorMax().x, road->Value());
                // Only changes are kept: 0, 0.4, 0.4, 1 becomes 0, 0.4, 1. A bar that slips back
                // adds a smaller value, and is_sorted below fails.
                if (seen.empty() || seen.back() != road->Value()) seen.push_back(road->Value());
            }
            return Zelq::SceneLoaderBase::GetCurrentSceneName() == scene && !Zelq::SceneLoaderBase::IsLoadingLevel();
        }));
        ASSERT_GE(seen.size(), 3u) << scene;
        EXPECT_LT(seen.front(), 0.1f) << scene;
        EXPECT_EQ(seen.back(), 1) << scene;
        EXPECT_TRUE(std::ranges::is_sorted(seen)) << scene;
    }
}

}  // namespace
}  // namespace dentwell
