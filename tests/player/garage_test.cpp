/*
 * Plays the garage through its buttons and checks which car is current, what may be tapped, what
 * is paid for and what the save keeps. Tests tap by object name, then compare the catalogue's
 * current car and paint with the save records. A restart or Relaunch in the middle of a test shows
 * that a value was stored and not just held in memory. Free is the car the garage starts on, and
 * many expectations depend on that. The last test leaves the garage and checks the arithmetic of
 * FlexibleGridLayout on engines of its own.
 */
#include "garage_fixture.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "player/catalogue/cars_data.h"
#include "player/garage/car_button.h"
#include "player/garage/car_model_spawner.h"
#include "player/garage/cars_panel.h"
#include "player/garage/customization/customization_panels_manager.h"
#include "support/sound_recorder.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads the catalogue's current car, the same asset that the car model of Level_1 is given.
std::string Current() { return Resources::Load<CurrentCarData>("catalogue/current_car")->CurrentCarInfo->CarName; }
const Material& Paint() { return *Resources::Load<Material>("catalogue/current_paint"); }
std::string DriftCarId() { return TestEngine::Find<CarButton>("Drifter")->UniqID(); }

TEST_F(GarageTest, OffersWhatEachCarsLockAllows) {
    const struct {
        const char* car;
        bool play, buy, lockPanel;
    } cases[] = {{"Priced", false, true, false}, {"Unsold", true, false, false},   {"Pack", true, false, false},
                 {"Skill", true, false, false},  {"Missions", false, false, true}, {"DeadEnd", true, false, false},
                 {"Free", true, false, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.car);
        Tap(engine, expected.car);
        EXPECT_EQ(Current(), expected.car);
        EXPECT_EQ(CanTap("Play"), expected.play);
        EXPECT_EQ(CanTap("Buy"), expected.buy);
        EXPECT_EQ(CanTap("PlayForReward"), expected.buy);
        EXPECT_EQ(CanTap("ToLevels"), expected.lockPanel);
        EXPECT_EQ(CanTap("Trails"), !expected.lockPanel);
        // Inactive objects count too, so the previous car's model must be gone and not merely
        // hidden.
        EXPECT_EQ(FindObjectsOfType<Vorn::CarController>(Inactive::Include).size(), 1u);
    }
}

TEST_F(GarageTest, ALockedCarStaysCurrentAndOpensWithItsLevels) {
    Preferences::SetInt(SaveManager::DriftLevelsKey, 4);
    Tap(engine, "Missions");
    engine.Restart();
    Arrive("MainMenu");
    // The stored number is one ahead of the levels counted: 4 shows as 3/5, and the 6 set below
    // therefore completes the five.
    EXPECT_TRUE(ShowsText("3/5"));
    Tap(engine, "ToLevels");
    // Going to the levels puts the locked car away and brings the chosen one back.
    EXPECT_EQ(Current(), "Free");

    Preferences::SetInt(SaveManager::DriftLevelsKey, 6);
    Tap(engine, "Missions");
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(GarageTest, ADriftCarIsHiddenUntilItsPointsAreIn) {
    Tap(engine, "Priced");
    Tap(engine, "NextCar");
    // Drifter sits out of the row while it is locked, so the arrow steps past it.
    EXPECT_EQ(Current(), "Unsold");

    // Writing its id straight into the save makes the hidden car the current one. Relaunch saves
    // before it restarts, so these edits reach the file.
    Save().uniqIDCurrentCar = DriftCarId();
    Save().DriftPointsProgressData.CurrentDriftPoints = 70;
    Relaunch();
    EXPECT_TRUE(ShowsText("70/"));
    EXPECT_FALSE(CanTap("Play"));

    Save().DriftPointsProgressData.UnlockedCars.push_back(DriftCarId());
    // The new entry in the list has no visible effect until this call looks at it.
    Garage().TryActivateCarForDriftPointsButton(DriftCarId());
    EXPECT_TRUE(Shown("Drifter"));
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(GarageTest, ArrowsWrapAndScrollUntilPlayEndsTheChoice) {
    Tap(engine, "PreviousCar");
    EXPECT_EQ(Current(), "DeadEnd");
    // DeadEnd is the last in the row, so the list must have scrolled for its right edge to lie
    // within the panel.
    EXPECT_LT(RectTransform::Of(*FindObject("DeadEnd")).ScreenRect().Max().x,
              RectTransform::Of(*FindObject("Cars")).ScreenRect().Max().x);
    Tap(engine, "NextCar");
    EXPECT_EQ(Current(), "Free");

    Tap(engine, "Play");
    Tap(engine, "NextCar");
    // Once Play is pressed, a late arrow must not change the car that goes to the level.
    EXPECT_EQ(Current(), "Free");
}

TEST_F(GarageTest, LeavingTheGarageOnALockedCarPutsTheChosenCarBackOnTheStage) {
    CarsPanel& panel = *FindObjectOfType<CarsPanel>();
    const auto leaveOn = [&](const char* car) {
        Tap(engine, car);
        panel.Hide();
        engine.Run(0.2f);
        // Read while the panel is hidden, because showing it again could select another car.
        std::string shown = Current();
        panel.Show();
        engine.Run(0.2f);
        return shown;
    };
    EXPECT_EQ(leaveOn("Pack"), "Pack");
    // Priced has not been bought, so leaving on it falls back to Pack, the last car that could be
    // driven.
    EXPECT_EQ(leaveOn("Priced"), "Pack");
    EXPECT_EQ(Save().uniqIDCurrentCar, "pack");
    EXPECT_EQ(leaveOn("Missions"), "Pack");

    Tap(engine, "Priced");
    Tap(engine, "PlayForReward");  // with no ads, tried at once
    EXPECT_EQ(leaveOn("Priced"), "Priced") << "a car tried once is the chosen one";
}

TEST_F(GarageTest, AWorkshopPanelOpensByKeysOnWhatTheCarWearsWaitsForAnEarlyArrowAndClosesBackToItsButton) {
    const auto focused = [] { return Focus::Current() ? Focus::Current()->gameObject().Name() : ""; };
    const std::string car = Current();
    // The car wears none of its skins, and the first of them has a price: the list starts on the first free one.
    for (const auto& [button, item] :
         {std::pair{"Paint", "Color_0"}, {"Skins", "CommonSkin_0"}, {"Wheels", "Wheel_0"}}) {
        Focus::Set(TestEngine::Find<Selectable>(button));
        PressKey(engine, KeyCode::Return);
        if (std::string_view(button) == "Paint") PressKey(engine, KeyCode::Right);  // while the palette slides in
        // The early Right must neither step to the next car nor carry the ring beyond Color_0 once
        // the palette is in.
        EXPECT_EQ(Current(), car) << button;
        engine.Run(1);
        EXPECT_EQ(focused(), item) << button;
        PressKey(engine, KeyCode::Escape);
        engine.Run(1);
        EXPECT_EQ(focused(), button) << "back where it was";
        // Once the player has led the ring inside the panel, Escape still brings it back to the button that opened it.
        PressKey(engine, KeyCode::Return);
        engine.Run(1);
        PressKey(engine, KeyCode::Right);
        // If the ring had not moved, the check after Escape would merely repeat the one before.
        ASSERT_NE(focused(), item) << button;
        PressKey(engine, KeyCode::Escape);
        engine.Run(1);
        EXPECT_EQ(focused(), button) << "back where it was, after a step inside";
    }
}

TEST_F(GarageTest, PlayStaysPressedUntilTheLevelComes) {
    Tap(engine, "Play");
    engine.Run(0.5f);
    EXPECT_EQ(TestEngine::Find<Button>("Play")->CurrentLook().pressed, 1);
}

TEST_F(GarageTest, EveryFifthCarAndPlayLetGoOfThePicturesThatNothingUses) {
    const auto loadPicture = [] {
        // A weak pointer lets the test watch the picture without being the one that keeps it
        // alive.
        return std::weak_ptr<Sprite>(Resources::Load<Sprite>("pictures/ads/jump.png").Shared());
    };
    std::weak_ptr<Sprite> picture = loadPicture();  // the first car was the first load
    for (int load = 2; load <= 5; ++load) {
        EXPECT_FALSE(picture.expired()) << load;
        Tap(engine, "NextCar");
    }
    // The first car and four taps make five loads. The picture survives the checks for loads 2 to
    // 5 and is dropped with the fifth.
    EXPECT_TRUE(picture.expired());

    picture = loadPicture();
    const Asset<Sprite> kept = Resources::Load<Sprite>("service/flags/English.svg");
    Tap(engine, "Play");
    EXPECT_TRUE(picture.expired());
    // This flag is still held by the test, so the clearing must pass it over and a new Load must
    // return the same one.
    EXPECT_EQ(Resources::Load<Sprite>("service/flags/English.svg"), kept);
}

TEST_F(GarageTest, ChoosingAFamilysLevelPutsItsRewardCarAway) {
    Tap(engine, "Skill");
    // The car belongs to another family of levels, so this call leaves it in place.
    Garage().HideCarForSkillTest(SkillLevelType::WipeOut);
    EXPECT_EQ(Current(), "Skill");
    Garage().HideCarForSkillTest(SkillLevelType::SkillTest);
    EXPECT_EQ(Current(), "Free");
}

TEST_F(GarageTest, RemoteConfigurationTakesTheDeadEndCarAway) {
    // The file goes into the data folder first, and Relaunch then starts the game with it present.
    Files::WriteAtomically(engine.DataFolder() / "remote-config.json",
                           R"({"DisableCustomLevels": {"LevelsToDisable": ["DeadEndRun"]}})");
    Relaunch();
    EXPECT_TRUE(Shown("Rimless"));
    // The search covers inactive objects as well, so the button must be absent and not just
    // hidden.
    EXPECT_FALSE(FindObject("DeadEnd", Inactive::Include));
}

TEST_F(GarageTest, ACarWithoutATemplateLeavesTheStageAsItWas) {
    // A failed spawn gives back nothing and reports one error naming the car, while the model
    // already on the stage stays selected.
    EXPECT_FALSE(FindObjectOfType<CarModelSpawner>()->SpawnCar("priced", Template::Load("cars/fleet/lost")));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("priced")));
    EXPECT_TRUE(Garage().SelectedCar());
}

TEST_F(GarageTest, ItemsArePaidForOnceAndOnlyInFull) {
    int refusals = 0;
    FindObjectOfType<CustomizationPanelsManager>()->OnNotEnoughMoney.Add([&] { ++refusals; });
    Save().money = 99;
    Tap(engine, "Wheels");
    EXPECT_TRUE(Marked("Wheel_0")) << "the free stock rim is marked as fitted";
    // While the wheels are open, neither the cars nor the other workshop buttons can be reached.
    EXPECT_FALSE(CanTap("Priced") || CanTap("Skins") || CanTap("Paint"));
    EXPECT_FALSE(Shown("Wheel_2")) << "it is not for sale";
    EXPECT_FALSE(Shown("Wheel_4")) << "the car has four rims";
    Tap(engine, "Wheel_1");
    EXPECT_EQ(refusals, 1);
    EXPECT_THAT(SoundsPlaying(), Contains("ui_error"));
    EXPECT_TRUE(ShowsText("finish levels")) << "the refusal says where money comes from";
    Tap(engine, "ShortOk");
    // A refused rim must not stay fitted, even though the player tapped it.
    EXPECT_EQ(Save().GetCar("free")->InstalledRimIndex, 0);

    Save().money = 105;
    // Wheel_1 and Wheel_3 cost 105 together, the whole purse. Going back to Wheel_1, and to
    // Wheel_3 after a change of car, must therefore be free.
    for (const char* tap : {"Wheel_1", "Wheel_3", "Wheel_0", "Wheel_1", "WheelPanel/Drawer/Done", "Priced", "Free",
                            "Wheels", "Wheel_3"}) {
        Tap(engine, tap);
    }
    engine.Restart();
    Arrive("MainMenu");
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(Save().money, 0);
    // The free rim 0 was fitted along the way but is not entered as a purchase.
    EXPECT_THAT(Save().GetCar("free")->purchasedWheels, ElementsAre(1, 3));
    EXPECT_EQ(Save().GetCar("free")->InstalledRimIndex, 3);
    Tap(engine, "Wheels");
    EXPECT_TRUE(Marked("Wheel_3") && !Marked("Wheel_0"));
}

TEST_F(GarageTest, ACarOneCoinShortIsRefusedWithABuzz) {
    // Priced costs 300, as the palette test shows by buying it with exactly that sum.
    Save().money = 299;
    Tap(engine, "Priced");
    Tap(engine, "Buy");
    EXPECT_THAT(SoundsPlaying(), Contains("ui_error"));
    EXPECT_EQ(Save().money, 299);
    engine.Run(0.5f);
    EXPECT_TRUE(ShowsText("finish levels") && !CanTap("Buy"));
    TapAt(engine, {100, 360});  // beside the pop-up
    engine.Run(0.5f);
    // Closing the pop-up gives the Buy button back, and the car is still not owned.
    EXPECT_TRUE(CanTap("Buy") && !CanTap("Play"));
}

TEST_F(GarageTest, ACommonSkinIsBoughtForEveryCarAndAnOwnSkinForOne) {
    Save().money = 250;
    for (const char* tap : {"Skins", "CommonSkin_1", "Skin_0"}) Tap(engine, tap);
    EXPECT_EQ(Save().money, 0);
    // -1 stands for no skin. Putting on the car's own skin takes the common one off, although both
    // were paid for.
    EXPECT_EQ(Save().GetCar("free")->InstalledCommonSkinIndex, -1);
    EXPECT_EQ(Paint().texture->Name(), "hatchback");

    // With the money spent, Priced is refused its own Skin_0, and ShortOk closes the message that
    // says so.
    for (const char* tap : {"SkinPanel/Drawer/Done", "Priced", "Skins", "Skin_0", "ShortOk"}) Tap(engine, tap);
    EXPECT_FALSE(Paint().texture) << "nothing of the last car's paint remains";
    Tap(engine, "CommonSkin_1");
    // The purse is empty here, so this works because the skin was already bought on Free.
    EXPECT_EQ(Paint().texture->Name(), "stripes");

    for (const char* tap : {"SkinPanel/Drawer/Done", "Free", "Skins", "CommonSkin_0"}) Tap(engine, tap);
    EXPECT_EQ(Save().GetCar("free")->InstalledSkinIndex, -1);
    // CommonSkin_0 has no texture, so choosing it clears both the own skin and the picture on the
    // paint.
    EXPECT_FALSE(Paint().texture);
}

TEST_F(GarageTest, APanelWithNothingToListKeepsNoneOfTheLastCarsItems) {
    Tap(engine, "Paint");
    EXPECT_FALSE(CanTap("Wheels"));
    // The cars stay within reach while the palette is open, so the car can change under an open
    // panel.
    Tap(engine, "Rimless");
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("No customization items of type Wheel found for car with uniqID: rimless"));
    EXPECT_FALSE(Shown("Wheels") || Shown("Wheel_1") || Shown("Paint"));
    EXPECT_TRUE(CanTap("Trails"));

    // Going back must build the list again. No expectation is needed, since Tap itself throws when
    // a control cannot be tapped.
    for (const char* tap : {"Free", "Wheels", "Wheel_0"}) Tap(engine, tap);
}

TEST_F(GarageTest, ThePaletteFramesTheColourEachCarWears) {
    const auto framed = [] {
        std::vector<std::string> swatches;
        for (int i = 0; i < 16; ++i) {
            // Collecting the marked swatches in a list exposes a second frame left behind as well
            // as a missing one.
            if (Marked(fmt::format("Color_{}", i))) swatches.push_back(fmt::format("Color_{}", i));
        }
        return swatches;
    };
    Tap(engine, "Paint");
    EXPECT_THAT(framed(), IsEmpty()) << "Free wears a red of its own";
    Tap(engine, "Color_3");
    EXPECT_THAT(framed(), ElementsAre("Color_3"));
    Tap(engine, "Priced");
    EXPECT_THAT(framed(), ElementsAre("Color_7")) << "its own colour is in the palette";
    for (const char* tap : {"Paint", "Color_9", "Color_12", "Free"}) Tap(engine, tap);
    // Colours tried on Priced must not spill over to Free, which keeps its own choice.
    EXPECT_THAT(framed(), ElementsAre("Color_3"));
    Tap(engine, "Rimless");
    engine.TakeErrors();  // it has no wheels to list
    Tap(engine, "Free");
    EXPECT_THAT(framed(), ElementsAre("Color_3")) << "a car that may not be painted leaves nothing behind";

    Save().money = 300;
    for (const char* tap : {"Priced", "Buy"}) Tap(engine, tap);
    // Color_12 was picked before the car was bought. The purchase keeps that last pick, and
    // neither Color_9 nor the car's own Color_7 returns.
    EXPECT_THAT(framed(), ElementsAre("Color_12"));
    Relaunch();
    EXPECT_THAT(framed(), ElementsAre("Color_12"));
    Tap(engine, "Free");
    EXPECT_THAT(framed(), ElementsAre("Color_3"));
}

TEST_F(GarageTest, ReportsSkinsTrailsAndTheChosenCar) {
    Save().money = 1000;
    for (const char* tap : {"Skins", "Skin_0", "CommonSkin_2", "SkinPanel/Drawer/Done", "Trails", "Trail_1", "Play"}) {
        Tap(engine, tap);
    }
    // One of the expected events names Level_1, so the journal is read after that scene has been
    // reached.
    GoTo("Level_1");
    const std::string events = engine.Journal();
    for (const auto& [event, message] : {std::pair("unique_skin_applied", "Free_0"),
                                         {"common_skin_applied", "2"},
                                         {"trial_applied", "1"},
                                         {"SelectCar", "MainMenu_Free"},
                                         {"Custom", "Level_1_CarName_Free"}}) {
        // The journal is matched as raw text, so the order of the fields and the lack of spaces
        // count too.
        EXPECT_THAT(events, HasSubstr(fmt::format(R"("{}","parameters":{{"message":"{}"}})", event, message)));
    }
}

TEST(FlexibleGridLayout, SharesOutItsRectangle) {
    // Uniform with 5 children makes a grid of 3 by 3: cells are (320 - 20) / 3 = 100 wide and (200
    // - 20) / 3 = 60 high. Width keeps the 3 columns but just the 2 rows it needs, so cells are
    // (200 - 10) / 2 = 95 high. Height does the reverse, with 3 rows and 2 columns of (320 - 10) /
    // 2 = 155.
    const struct {
        const char* fields;
        int children;
        Vec2 cell;
        Vec2 lastCorner;  // from the top left
    } cases[] = {{"fitType: Uniform", 5, {100, 60}, {110, 70}},
                 {"fitType: Width", 5, {100, 95}, {110, 105}},
                 {"fitType: Height", 5, {155, 60}, {0, 140}},
                 {"fitType: FitColumns, columns: 4", 8, {72.5f, 95}, {247.5f, 105}},
                 {"fitType: FitRows, rows: 1, padding: 5", 2, {150, 190}, {165, 5}},
                 {"fitType: Width", 0, {}, {}}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.fields);
        TestEngine engine;
        TestEngine::Spawn(fmt::format(R"({{Canvas: {{}}, children: [{{name: Grid, Rect: {{size: [320, 200]}},
            FlexibleGridLayout: {{fitX: true, fitY: true, spacing: 10, {}}},
            children: [{{each: {{i: {}}}, Rect: {{}}}}]}}]}})",
                                      expected.fields, expected.children));
        engine.Frames();
        // An empty grid has no last cell to measure, so this row checks that laying it out does no
        // harm.
        if (expected.children == 0) continue;
        const RectTransform& grid = RectTransform::Of(*FindObject("Grid"));
        const Rect last = RectTransform::Of(grid.transform().GetChild(expected.children - 1)).ScreenRect();
        EXPECT_EQ(last.size, expected.cell);
        // Screen y grows upwards, so the distance from the top is the grid's upper edge minus the
        // cell's.
        EXPECT_EQ(Vec2(last.min.x - grid.ScreenRect().min.x, grid.ScreenRect().Max().y - last.Max().y),
                  expected.lastCorner);
    }
}

}  // namespace
}  // namespace dentwell
