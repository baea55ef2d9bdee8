/*
 * Plays the chest hunt of City_1 in a running game and checks its pay, its clock, its panels and
 * its map through what appears on the screen and in the save. The ChestSearch fixture supplies the
 * moves: Begin waits out the opening tour, MoveCar and Collect teleport the car, and CollectWave
 * clears a wave. Two derived fixtures change only the device settings, to bring in a banner or to
 * leave videos unavailable. Two tests need no hunt in progress: one calls PlaceEdgeMarker with
 * plain numbers, the other builds a small scene with too few spots in it.
 */
#include <gtest/gtest.h>

#include "framework/scenes/scene_loader_base.h"
#include "modes/race/chest_search/chest.h"
#include "modes/race/chest_search/chest_markers_controller.h"
#include "modes/race/chest_search/chest_spawner.h"
#include "platform/device/application.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "player/car/car_model.h"
#include "player/hud/timer_display.h"
#include "save/save_manager.h"
#include "support/game_in_menu.h"
#include "support/sound_recorder.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

namespace Loader = Zelq::SceneLoaderBase;

// Checked against unscaled time, since the hunt's own clock is paused during the tour.
constexpr float kTour = 10.4f;          // real seconds from the start to the controls: 1 + 2 + 3 x 2.3 + 0.5
constexpr float kTimeForWave = 90;      // City_1's
constexpr float kBetweenWaves = 14;     // the fade and the next tour, with room to spare
constexpr float kAfterLastWave = 4.5f;  // its longer fade

TEST(EdgeMarker, StaysOnTheScreenGoesToTheFarEdgeForWhatIsBehindAndKeepsOutFromUnderTheBanner) {
    struct Case {
        Vec3 projected;
        bool behind;
        glm::ivec2 screen;
        std::optional<Vec2> banner;
        Vec2 expected;
    };
    const Vec2 marker{64, 64};
    const glm::ivec2 landscape{1280, 720}, portrait{1080, 1920};
    // The marker is 64 wide, so its centre stays 32 from the edges: x = 2000 becomes 1280 - 32 =
    // 1248. A point behind the camera goes to the opposite side: 300 lies left of the middle at
    // 640, so the marker lands on the right at 1248. The 320 wide banner spans 380 to 700 on the
    // portrait screen. At x = 540 the marker must drop to 1920 - 50 - 32 = 1838, while at x = 300
    // it reaches only to 332 and may stay at 1888.
    const Case cases[] = {
        {{500, 300, 20}, false, landscape, {}, {500, 300}},
        {{2000, -80, 20}, false, landscape, {}, {1248, 32}},
        {{300, 200, -20}, true, landscape, {}, {1248, 688}},
        {{900, 500, -20}, true, landscape, {}, {32, 32}},
        {{540, 5000, 20}, false, portrait, Vec2(320, 50), {540, 1838}},
        {{300, 5000, 20}, false, portrait, Vec2(320, 50), {300, 1888}},
        {{540, 5000, 20}, false, portrait, {}, {540, 1888}},
    };
    for (const Case& one : cases) {
        const Vec3 placed = PlaceEdgeMarker(one.projected, one.behind, marker, one.screen, one.banner);
        EXPECT_EQ(Vec2(placed), one.expected) << one.projected.x << ", " << one.projected.y;
        // The depth passes through unchanged, sign included, even when x and y are moved.
        EXPECT_EQ(placed.z, one.projected.z);
    }
}

class ChestSearch : public GameInMenu {
protected:
    // Derived fixtures pass another device description here; the tests on this class itself run
    // with "ads: none".
    explicit ChestSearch(std::string device = "ads: none") : GameInMenu(std::move(device)) {}

    /// Into the hunt, until the first wave's controls come.
    void Begin() {
        Loader::SwitchToScene("City_1");
        Arrive("City_1");
        // A failed ASSERT leaves only this helper, and the calling test runs on. The limit of 20 s
        // leaves ample room over the 10.4 s of the tour.
        ASSERT_TRUE(engine.RunUntil([] { return Shows("Controls"); }, 20));
    }
    // Dereferenced without a check, so a scene with a TimerDisplay must be loaded before the call.
    static TimerDisplay& Clock() { return *FindObjectOfType<TimerDisplay>(); }
    static std::string Label(std::string_view object) { return TestEngine::Find<Text>(object)->GetText(); }
    static std::vector<Ref<Chest>> ChestsOut() { return FindObjectsOfType<Chest>(); }

    void MoveCar(Vec3 position) {
        // The old speed is cleared first, or the car would drift away from the new place during
        // the three frames that let the triggers notice it.
        Car().RB()->SetVelocity({});
        Car().RB()->SetPosition(position);
        engine.Frames(3);
    }
    /// Drives into the chest, as far as the chest can tell, and waits for it to go.
    void Collect(const Chest& chest) {
        MoveCar(chest.transform().Position() + Vec3(0, 0.3f, 0));
        // Looked for right after the three frames of MoveCar, before the longer wait below.
        EXPECT_THAT(SoundsPlaying(), testing::Contains("box_click"));
        engine.Run(0.6f);
    }
    /// Collects a whole wave, checking the pay and the counter as it goes; gives the wave's chest pay.
    int CollectWave(int reward) {
        // The list is taken once, before the first pickup, so the loop walks the same three chests
        // while the wave is being used up.
        const std::vector<Ref<Chest>> wave = ChestsOut();
        EXPECT_EQ(wave.size(), 3u);
        int paid = 0;
        for (std::size_t taken = 0; taken < wave.size(); ++taken) {
            const int before = Save().money;
            Collect(*wave[taken]);
            // Exactly the chest's reward: the wave bonus must not have landed yet 0.6 s after the
            // third chest, or this difference would be too large.
            EXPECT_EQ(Save().money - before, reward);
            paid += Save().money - before;
            EXPECT_EQ(Label("Count"), fmt::format("{}/3", taken + 1));
            // The third chest completes the wave, and its pay text is not looked for.
            if (taken < 2) {
                EXPECT_TRUE(ShowsText(fmt::format(" + {}$", reward)));
            }
        }
        return paid;
    }
    // Kills the engine's damageable part, which the hunt takes as a wreck of the car.
    static void Wreck() { Car().EngineDamageableObject->Kill(); }
    static int Count(const std::string& text, std::string_view part) {
        int found = 0;
        // The search resumes one character after the last match, so overlapping matches count too:
        // "aa" is found twice in "aaa".
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
        return found;
    }
    std::string Events() const { return engine.Journal(); }
};

TEST_F(ChestSearch, TheHuntStartsBesideAStandardChestAndHandsOverAfterTheTour) {
    Loader::SwitchToScene("City_1");
    Arrive("City_1");
    // Taken on arrival, so that the measured span covers the tour and not the loading of the
    // scene.
    const float start = Time::UnscaledNow();
    // Four seconds fall well inside the 10.4 s tour, when the tour camera and the wave title are
    // both up.
    engine.Run(4);
    EXPECT_TRUE(Shows("TourCamera"));
    EXPECT_FALSE(Shows("Controls"));
    EXPECT_TRUE(ShowsText("Wave 1"));
    // The clock is paused through the tour, and a paused clock hides its time.
    EXPECT_FALSE(Shows("TimeLeft"));
    ASSERT_TRUE(engine.RunUntil([] { return Shows("Controls"); }, 20));
    EXPECT_NEAR(Time::UnscaledNow() - start, kTour, 0.25f);
    EXPECT_FALSE(Shows("TourCamera"));

    const std::vector<Ref<Chest>> wave = ChestsOut();
    ASSERT_EQ(wave.size(), 3u);
    for (const Ref<Chest>& chest : wave) EXPECT_EQ(chest->Rank(), ChestRank::Standart);
    const auto carNear = [&](const Ref<Chest>& chest) {
        // CarPose is a sibling of the chest under its spawn point. The car has to stand within 2
        // units of that pose at one of the three spots, whichever one was picked.
        const Vec3 pose = chest->transform().Parent()->Find("CarPose")->Position();
        return Distance(Car().transform().Position(), pose) < 2;
    };
    EXPECT_TRUE(std::ranges::any_of(wave, carNear));
    EXPECT_EQ(Label("Count"), "0/3");
    EXPECT_EQ(Label("WaveName"), "Wave 1/3");
    EXPECT_EQ(TestEngine::Find<Text>("Count")->GetColor(), *Color::Parse("#cfd6e0"));
    // Still nearly the full 90 s, which shows that the tour took nothing off the clock.
    EXPECT_NEAR(Clock().TimeLeft(), kTimeForWave, 0.5f);
    EXPECT_TRUE(Shows("Marker"));
}

TEST_F(ChestSearch, EveryChestAndWavePaysOnceAndOnlyTheFirstWinUnlocksThePack) {
    // Both wins happen in one engine with one save, so the second round meets a pack that is
    // already unlocked.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first win" : "second win");
        Begin();
        const int start = Save().money;
        // Held from before the wave is collected, so that the same chest can be visited again
        // afterwards.
        const Ref<Chest> touchedTwice = ChestsOut().front();
        int paid = 0;
        // Pay for one chest, then the bonus for the whole wave. Three chests at 50, 250 and 450
        // make 150 + 750 + 1350 = 2250, and the bonuses make 300 + 600 + 900 = 1800.
        for (const auto& [reward, bonus] : {std::pair(50, 300), std::pair(250, 600), std::pair(450, 900)}) {
            paid += CollectWave(reward);
            if (reward == 50) {
                // Back at a chest that has already paid: the total must remain at the 150 of the
                // first wave.
                MoveCar(touchedTwice->transform().Position() + Vec3(0, 0.3f, 0));
                EXPECT_EQ(Save().money - start, paid);
            }
            // The clock stands still from the third chest until the next wave's controls.
            const float left = Clock().TimeLeft();
            const int beforeBonus = Save().money;
            // The bonus has to arrive within this wait; the last wave gets the longer one.
            engine.Run(bonus == 900 ? kAfterLastWave : 1.5f);
            EXPECT_EQ(Save().money - beforeBonus, bonus);
            paid += bonus;
            if (bonus == 900) break;
            ASSERT_TRUE(engine.RunUntil([] { return Shows("Controls"); }, kBetweenWaves));
            // The time added grows with the bonus just paid: 300 gives 90 s, and 600 gives 90 x
            // 600 / 300 = 180 s, both on top of what was left.
            EXPECT_NEAR(Clock().TimeLeft(), left + kTimeForWave * static_cast<float>(bonus) / 300, 0.1f);
        }
        EXPECT_EQ(Save().money - start, 2250 + 1800);
        EXPECT_TRUE(Save().GetCarPackUnlockStatus(CarPack::ChestSearch));
        // The pack's panel appears on the first win only, though the unlock itself holds in both
        // rounds.
        EXPECT_EQ(Shows("PackBackdrop"), first);
        // The journal covers both rounds, so a count of 1 after the second win shows that the
        // event was not sent again.
        EXPECT_EQ(Count(Events(), "City_1_RusCarPackAchieved"), 1);
        EXPECT_TRUE(ShowsText(fmt::format("Time - {}", Clock().GetTotalSpentTime())));
        // Nine chests at 1.5 s each give a limit of 13.5 s. The nine waits in Collect already take
        // 5.4 s, so counting even one tour of 10.4 s would break it.
        EXPECT_LT(Clock().TimeSpent(), 3 * 3 * 1.5f);

        // A wreck after the win offers no repair that would start the clock again.
        Wreck();
        engine.Run(1.5f);
        EXPECT_FALSE(CanTap("Continue"));
        EXPECT_TRUE(Clock().IsPaused());
        // The pack's panel came up in the first round alone, so there is nothing to close in the
        // second.
        if (first) Tap(engine, "PackClose");
        Tap(engine, "WinButtons/Restart");
        // The restart has to finish loading before the next round's Begin asks for the scene
        // again.
        Arrive("City_1");
    }
}

TEST_F(ChestSearch, TheFirstTimeOutSellsThreeMinutesAndTheSecondEndsTheHunt) {
    Begin();
    // One second more than the full 90 s of the wave, so the clock must run out by itself within
    // the wait.
    ASSERT_TRUE(engine.RunUntil([] { return !Clock().IsActive(); }, kTimeForWave + 1));
    EXPECT_FALSE(Shows("Controls"));
    EXPECT_TRUE(ShowsText("+3 minutes"));
    // The offer is on the screen but takes no press yet; 0.9 s later it does.
    EXPECT_FALSE(CanTap("Continue"));
    engine.Run(0.9f);
    Tap(engine, "Continue");
    ASSERT_TRUE(engine.RunUntil([] { return Shows("Controls"); }, 3));
    EXPECT_NEAR(Clock().TimeLeft(), 180, 1);

    // The time bought may read up to 181 under the tolerance above, so the wait is that long.
    ASSERT_TRUE(engine.RunUntil([] { return !Clock().IsActive(); }, 181));
    engine.Run(1);
    // The extra time is sold once, so this second panel leaves only Restart and Exit.
    EXPECT_FALSE(Shows("LoseButtons/Continue"));
    EXPECT_TRUE(CanTap("LoseButtons/Restart"));
    EXPECT_TRUE(CanTap("LoseButtons/Exit"));
    // A chest reached now changes nothing.
    const int money = Save().money;
    // Collect still expects the click of the box here, so the chest does react to the car; it is
    // the money that must not move.
    Collect(*ChestsOut().front());
    EXPECT_EQ(Save().money, money);
    Tap(engine, "LoseButtons/Restart");
    Arrive("City_1");
}

TEST_F(ChestSearch, AWreckIsRepairedForAVideoEveryTimeWhileTheClockWaits) {
    Begin();
    for (int wreck = 0; wreck < 3; ++wreck) {
        SCOPED_TRACE(wreck);
        Wreck();
        engine.Run(1);
        EXPECT_TRUE(ShowsText("Repair the car"));
        // The first wreck shows the repair offer without a Restart button; from the second wreck
        // on, both are there.
        EXPECT_EQ(Shows("LoseButtons/Restart"), wreck > 0);
        const float left = Clock().TimeLeft();
        engine.Run(2);
        // Compared as equal after two more seconds, because a paused clock loses nothing at all.
        EXPECT_FLOAT_EQ(Clock().TimeLeft(), left);
        EXPECT_FALSE(Shows("TimeLeft"));
        Tap(engine, "Continue");
        ASSERT_TRUE(engine.RunUntil([] { return Shows("Controls"); }, 3));
        EXPECT_FLOAT_EQ(Car().CarHealth()->GetCurrentHealth(), 1);
        engine.Run(1);
        // One second of play must take off at least half a second, which proves that the repair
        // started the clock again.
        EXPECT_LT(Clock().TimeLeft(), left - 0.5f);
    }
}

TEST_F(ChestSearch, ACarThatFallsOutIsPutBackAtTheSafeSpotAtRest) {
    Begin();
    // The object named CarModel marks the safe spot. Its position is read through this reference
    // after the fall.
    const Transform& safe = FindObject("CarModel")->transform();
    // Far to the side and below the ground, with a downward speed of 20, so both the return and
    // the lost speed are put to the test.
    Car().RB()->SetPosition({300, -10.2f, 300});
    Car().RB()->SetVelocity({0, -20, 0});
    engine.Frames(2);
    EXPECT_LT(Distance(Car().RB()->Position(), safe.Position()), 0.5f);
    EXPECT_LT(Length(Car().RB()->Velocity()), 1);
}

TEST_F(ChestSearch, TheMapOpensOnceForTwoQuickPressesAndItsButtonHintsAtHalfAndLowTime) {
    Begin();
    const Ref<Camera> mapCamera = TestEngine::Find<Camera>("MapCamera");
    EXPECT_FALSE(mapCamera->IsEnabled());
    Tap(engine, "MapButton/Face");
    // The button refuses a second press straight after the first; otherwise two quick taps would
    // open and close the map at once.
    EXPECT_FALSE(CanTap("MapButton/Face"));
    engine.Run(0.5f);
    EXPECT_TRUE(Shows("MapPanel"));
    EXPECT_TRUE(mapCamera->IsEnabled());
    const Vec3 icon = FindObject("CarIcon")->transform().Position();
    // The car's icon floats 10 units above the car.
    EXPECT_LT(Distance(icon, Car().transform().Position() + Vec3(0, 10, 0)), 0.5f);
    Tap(engine, "MapButton/Face");
    engine.Run(0.5f);
    EXPECT_FALSE(Shows("MapPanel"));
    EXPECT_FALSE(mapCamera->IsEnabled());

    // The marks are 45 s and 29.97 s. They lie about 15 s apart, so the first glow, gone in under
    // 6 s, is over before the second begins.
    for (const float mark : {kTimeForWave / 2, kTimeForWave * 0.333f}) {
        SCOPED_TRACE(mark);
        ASSERT_TRUE(engine.RunUntil([&] { return Clock().TimeLeft() <= mark; }, kTimeForWave));
        engine.Frames(2);
        EXPECT_TRUE(Shows("MapButton/Glow"));
        // These two waits bracket the glow: still lit after 5.4 s, dark after 5.8 s.
        engine.Run(5.4f);
        EXPECT_TRUE(Shows("MapButton/Glow"));
        engine.Run(0.4f);
        EXPECT_FALSE(Shows("MapButton/Glow"));
    }
}

TEST_F(ChestSearch, AVideoCarriesTheCarBackToTheLastGatePassedAsOftenAsAsked) {
    Begin();
    // Nothing to go back to until a gate has been passed, so the button is hidden at first.
    EXPECT_FALSE(Shows("CarryButton"));
    const Ref<Chest> chest = ChestsOut().front();
    const Transform& gate = *chest->transform().Parent()->Find("Gate");
    MoveCar(gate.Position() + Vec3(0, 0.3f, 0));
    engine.Run(0.5f);
    ASSERT_TRUE(Shows("CarryButton"));
    for (int carry = 0; carry < 2; ++carry) {
        // Away from the gate, so that a carry which did nothing would fail the distance check
        // below.
        MoveCar({0, 0.3f, -100});
        Tap(engine, "CarryButton");
        engine.Run(0.5f);
        EXPECT_LT(Distance(Car().RB()->Position(), gate.Position()), 1);
        EXPECT_TRUE(Shows("Controls"));
        EXPECT_FALSE(Clock().IsPaused());
    }
}

class ChestSearchWithBanner : public ChestSearch {
protected:
    // The test on this fixture requires a Banner object, which these settings bring.
    ChestSearchWithBanner() : ChestSearch("{}") {}
};

TEST_F(ChestSearchWithBanner, TheClockAndTheTitlesStayClearOfTheBannerOnWideAndSquareScreens) {
    // With a gap that the eye sees: touching the banner reads as being under it.
    const auto below = [](std::string_view object, const Rect& banner) {
        // Screen y grows upward and the banner sits at the top, so the object's upper edge must
        // lie at least 10 below the banner's lower edge.
        return RectTransform::Of(*FindObject(object)).ScreenRect().Max().y + 10 <= banner.min.y;
    };
    Loader::SwitchToScene("City_1");
    Arrive("City_1");
    // Three seconds in, the tour is still running and the wave title can be measured; Begin would
    // wait until the controls come.
    engine.Run(3);
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
        SCOPED_TRACE(screen.x);
        Screen::SetSize(screen);
        engine.Run(0.1f);
        // Found and measured again after each resize, so the rectangle belongs to the current
        // layout.
        const Ref<GameObject> banner = FindObject("Banner");
        ASSERT_TRUE(banner);
        const Rect bannerRect = RectTransform::Of(*banner).ScreenRect();
        EXPECT_NEAR(bannerRect.Max().y, static_cast<float>(screen.y), 0.5f);
        for (const std::string_view shown : {"ClockPlate", "WaveTitle"}) EXPECT_TRUE(below(shown, bannerRect)) << shown;
    }
}

class ChestSearchWithoutVideos : public ChestSearch {
protected:
    // With these settings a request for a video comes to nothing, which is what both tests here
    // rely on.
    ChestSearchWithoutVideos() : ChestSearch("ads: {fill: false}") {}
};

TEST_F(ChestSearchWithoutVideos, AContinueTakesPressesOnceThePanelHasGrownAndStaysWhenNoVideoPlays) {
    Begin();
    Wreck();
    ASSERT_TRUE(engine.RunUntil([] { return Shows("LoseButtons/Continue"); }, 3));
    // Visible comes before pressable: the button appears at once and takes presses after the wait
    // below.
    EXPECT_FALSE(CanTap("LoseButtons/Continue"));
    engine.Run(0.9f);
    // Pressed twice, so that a first press without a video cannot use up the offer.
    for (int press = 0; press < 2; ++press) {
        Tap(engine, "LoseButtons/Continue");
        engine.Run(1);
        EXPECT_TRUE(CanTap("LoseButtons/Continue"));
        EXPECT_FALSE(Shows("Controls"));
    }
}

TEST_F(ChestSearchWithoutVideos, ACarryWithNoVideoLeavesTheCarWhereItStands) {
    Begin();
    const Ref<Chest> chest = ChestsOut().front();
    MoveCar(chest->transform().Parent()->Find("Gate")->Position() + Vec3(0, 0.3f, 0));
    engine.Run(0.5f);
    MoveCar({0, 0.3f, -100});
    Tap(engine, "CarryButton");
    engine.Run(1);
    // The car was dropped at a height of 0.3, and 1.5 leaves it room to settle but not to have
    // been carried.
    EXPECT_LT(Distance(Car().RB()->Position(), Vec3(0, 0, -100)), 1.5f);
    EXPECT_TRUE(Shows("Controls"));
    EXPECT_FALSE(Clock().IsPaused());
}

TEST(ChestSpawner, RefusesAWaveWithTooFewSpotsAndTheMarkerWantsTheMainCamera) {
    TestEngine engine;
    engine.AllowErrors("standartSpawnPoints holds 2 spots, and a wave needs at least 3");
    engine.AllowErrors("no camera with tag MainCamera found");
    // Five spots are made, Spot0 to Spot4. The standard list names just two, one short of a wave,
    // while the rare and legendary lists share three and raise no error. The one camera has no
    // MainCamera tag, which brings the second error.
    const Ref<GameObject> hunt = TestEngine::Spawn(R"(
Canvas: {}
children:
  - {name: Tour, active: false, Camera: {}}
  - {name: Fade, ScreenFade: {fadeImage: Black}, children: [{name: Black, active: false, Image: {}}]}
  - {name: Title, Text: {}, AppearingText: {textComponent: .}}
  - name: Counter
    CollectedChestsVisualization: {chestCountText: Count, waveNameText: Name, standartColor: white, rareColor: blue,
                                   legendaryColor: yellow, collectedTextColor: green}
    children: [{name: Count, Text: {}}, {name: Name, Text: {}}]
  - {name: Marker, active: false, Image: {}}
  - each: {i: 5}
    name: Spot$(i)
    ChestSpawnPoint: {rank: Standart, spawnPoint: ., cameraPoint: ., chestPrefab: ./Chest, carNearSpawnPoint: .}
    children: [{name: Chest, active: false, BoxCollider: {isTrigger: true}, Chest: {rank: Standart}}]
  - name: Rules
    ChestMarkersController: {markerImage: Marker}
    ChestSpawner:
      standartSpawnPoints: [Spot0, Spot1]
      rareSpawnPoints: [Spot2, Spot3, Spot4]
      legendarySpawnPoints: [Spot2, Spot3, Spot4]
      fade: Fade
      spawnCamera: Tour
      waveNumberText: Title
      chestMarker: .
      chestsVisualization: Counter
)");
    engine.Frames(2);
    const std::vector<std::string> errors = engine.TakeErrors();
    // Exactly two, so a complaint about the other lists or a repeated message would fail here.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("standartSpawnPoints holds 2 spots")));
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("no camera with tag MainCamera found")));
    // The refusal goes beyond the log: asking for a standard wave throws.
    EXPECT_ANY_THROW(TestEngine::Find<ChestSpawner>("Rules")->StartNewWave(ChestRank::Standart));
    DestroyNow(hunt);
}

}  // namespace
}  // namespace dentwell
