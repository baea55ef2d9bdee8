/*
 * Spawns scenes from text into a test engine, advances it by whole frames and checks race ranking,
 * place billboards and the start countdown. The fixture holds one place controller on a straight
 * track; the ranking tests register cars with it, let frames run and then read each car's place
 * and progress. The billboard tests move a camera or a car and check how the number turns, scales
 * and which look is active. The countdown test samples text, sound and opacity frame by frame.
 * Changes are read only after frames have run, because the components update there.
 */
#include <gtest/gtest.h>

#include "modes/race/race_kit/race_place_controller.h"
#include "modes/race/race_kit/race_start.h"
#include "modes/race/race_kit/racer.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/sound/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

// A straight track 100 m long along z, a little off the origin, so that the container's own space is used. Its points
// lie as far apart as a road's do.
constexpr std::string_view kTrack =
    "{children: [{name: Line, position: [5, 0, 0], SplineContainer: {points: [[0, 0, 0], [0, 0, 20], [0, 0, 40], "
    "[0, 0, 60], [0, 0, 80], [0, 0, 100]]}}, {name: Places, RacePlaceController: {splineContainer: Line}}]}";

class RaceKit : public testing::Test {
protected:
    // The constructor body runs after the members are built, so the engine exists before the track
    // is spawned into it.
    RaceKit() { places = TestEngine::Spawn(kTrack)->GetComponentInChildren<RacePlaceController>(); }

    // Progress is a fraction of the 100 m track: 0.7 puts the car at z = 70. The car is placed
    // before it is registered, and its board starts inactive.
    Racer& AddCar(float progress) {
        const auto car = TestEngine::Spawn(
            "{Rigidbody: {isKinematic: true}, Racer: {positionBillboard: Board}, children: [{name: Board, active: "
            "false, "
            "position: [0, 2, 0], RacePositionBillboard: {postionText: Number}, children: [{name: Number, Text: "
            "{}}]}]}");
        Racer& racer = *car->GetComponent<Racer>();
        MoveTo(racer, progress);
        places->AddRacer(racer);
        return racer;
    }
    // The car stands at x = 10 while the line runs at x = 5, so progress has to come from the
    // nearest point on the line. Transform and body are both set so that they agree whichever is
    // read.
    static void MoveTo(Racer& racer, float progress) {
        racer.transform().SetPosition({10, 0, 100 * progress});
        racer.GetComponent<Rigidbody>()->SetPosition({10, 0, 100 * progress});
    }
    // The board may still be hidden, so the search has to include inactive objects.
    static std::string Shown(Racer& racer) { return racer.GetComponentInChildren<Text>(Inactive::Include)->GetText(); }

    TestEngine engine;
    Ref<RacePlaceController> places;
};

TEST_F(RaceKit, CarsAreRankedByProgressAndShowTheirPlace) {
    std::vector<Racer*> cars;
    for (const float progress : {0.7f, 0.4f, 0.9f, 0.1f}) cars.push_back(&AddCar(progress));
    engine.Frames(2);
    // Places are in the order the cars were added: 0.7 is behind only 0.9, so the first car is
    // second.
    const int expected[] = {2, 3, 1, 4};
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_EQ(cars[i]->PlaceInRace(), expected[i]) << i;
        EXPECT_EQ(Shown(*cars[i]), std::to_string(expected[i]));
    }
    EXPECT_NEAR(cars[0]->DistanceAlongTrack, 0.7f, 0.002f);
}

TEST_F(RaceKit, ASmallSlipBackKeepsTheProgressAndALargerOneLowersIt) {
    struct Case {
        float matched;
        float kept;
    };
    // From 0.5, a slip of 0.003 (0.3 m) is ignored, a slip of 0.01 (1 m) is taken over, and a move
    // forward counts at once.
    for (const Case given : {Case{0.497f, 0.5f}, Case{0.49f, 0.49f}, Case{0.525f, 0.525f}}) {
        places->ClearRacers();
        Racer& racer = AddCar(0.5f);
        // These frames record 0.5 as the progress from which the next move slips back.
        engine.Frames(2);
        MoveTo(racer, given.matched);
        engine.Frames(2);
        EXPECT_NEAR(racer.DistanceAlongTrack, given.kept, 0.001f) << given.matched;
    }
}

TEST_F(RaceKit, FinishersKeepTheirOrderAndANewRaceForgetsIt) {
    Racer& leader = AddCar(0.9f);
    Racer& second = AddCar(0.6f);
    Racer& third = AddCar(0.8f);
    Racer& last = AddCar(0.1f);
    engine.Frames(2);
    places->RegisterFinish(leader);
    // This car is at 0.6, behind the unfinished one at 0.8, so only its finish can give it second
    // place. Registering it twice must count once.
    places->RegisterFinish(second);
    places->RegisterFinish(second);
    engine.Frames(2);
    EXPECT_EQ(places->FinishedCount(), 2);
    EXPECT_EQ(leader.PlaceInRace(), 1);
    EXPECT_EQ(second.PlaceInRace(), 2);
    EXPECT_EQ(third.PlaceInRace(), 3);
    EXPECT_EQ(last.PlaceInRace(), 4);

    // 0.95 is further than every other car, yet it gains only third place, passing the one
    // unfinished car at 0.8.
    MoveTo(last, 0.95f);
    engine.Frames(2);
    EXPECT_EQ(second.PlaceInRace(), 2) << "a finished car is not overtaken";
    EXPECT_EQ(last.PlaceInRace(), 3);

    // With the finishes forgotten, progress alone ranks the same cars: 0.95, 0.9, 0.8, 0.6. The
    // earlier second finisher therefore drops to fourth.
    places->ClearRacers();
    for (Racer* racer : {&leader, &second, &third, &last}) places->AddRacer(*racer);
    places->ShowPacersPlaceBillboard();
    engine.Frames(2);
    EXPECT_FALSE(second.IsFinished);
    EXPECT_EQ(last.PlaceInRace(), 1);
    EXPECT_EQ(second.PlaceInRace(), 4);
    // Inactive objects are not asked for here, so finding the board shows that it was switched on.
    EXPECT_TRUE(leader.GetComponentInChildren<RacePositionBillboard>());
}

TEST_F(RaceKit, TheNumberTurnsOnlyAboutTheVerticalTowardsTheCamera) {
    TestEngine::Spawn("{name: Eye, tag: MainCamera, position: [10, 10, 60], Camera: {}}");
    Racer& racer = AddCar(0.5f);
    racer.ShowPlaceBillboard();
    racer.transform().SetRotation(Euler(0, 0, 30));  // the car lies on its side
    engine.Frames(2);
    const Transform& board = racer.GetComponentInChildren<RacePositionBillboard>()->transform();
    EXPECT_NEAR(Dot(board.Up(), kUp), 1, 1e-4f);
    Vec3 toCamera = FindObject("Eye")->transform().Position() - board.Position();
    // The board turns only about the vertical, so its forward is compared with the level part of
    // the direction to the camera.
    toCamera.y = 0;
    EXPECT_NEAR(Dot(board.Forward(), Normalized(toCamera)), 1, 1e-4f);

    // Right over the number, the camera leaves it as it was, whatever the car does.
    const Quat before = board.LocalRotation();
    racer.transform().SetRotation(Euler(0, 90, 30));
    // Only about 0.014 m of level offset remains, too little to give a direction. The position is
    // read after the car has turned, since the board moves with it.
    FindObject("Eye")->transform().SetPosition(board.Position() + Vec3(0.01f, 8, 0.01f));
    engine.Frames(1);
    EXPECT_LT(Angle(board.LocalRotation(), before), 0.01f);
}

// The game's own billboard: the player's car shows the small badge over its roof, a rival's number keeps its share of
// the view near and far, and both say the same place.
TEST_F(RaceKit, ThePlayersOwnNumberIsABadgeAndARivalsKeepsItsShareOfTheView) {
    const auto eye = TestEngine::Spawn("{tag: MainCamera, position: [0, 3, -6], Camera: {fieldOfView: 60}}");
    const auto spawnCar = [](std::string_view tag, float x) {
        return TestEngine::Spawn(fmt::format("{{tag: {}, position: [{}, 0, 0], Rigidbody: {{isKinematic: true}}, "
                                             "Racer: {{positionBillboard: PlaceBillboard}}, children: [{{template: "
                                             "modes/race_kit/place_billboard, with: {{height: 2, roof: 1.5}}}}]}}",
                                             tag, x))
            ->GetComponent<Racer>();
    };
    const Ref<Racer> own = spawnCar("Player", 0), rival = spawnCar("Enemy", 3);
    // Returns the player's look first and the rival's second, for either car, so the hidden one
    // changes sides between the two calls.
    const auto looks = [](const Ref<Racer>& car) {
        const auto board = car->GetComponentInChildren<RacePositionBillboard>(Inactive::Include);
        return std::pair{board->transform().Find("Own"), board->transform().Find("Rival")};
    };
    for (const auto& car : {own, rival}) {
        car->ShowPlaceBillboard();
        // The place is set directly; these cars are not registered with the controller, which
        // would rank them itself.
        car->ChangePlace(car == own ? 2 : 1);
    }
    engine.Frames(2);
    const auto [ownBadge, ownHidden] = looks(own);
    EXPECT_TRUE(ownBadge->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(ownHidden->gameObject().ActiveInHierarchy());
    EXPECT_LT(ownBadge->Position().y, 2);
    EXPECT_EQ(ownBadge->GetComponentInChildren<Text>()->GetText(), "2");
    const auto [rivalHidden, rivalNumber] = looks(rival);
    EXPECT_FALSE(rivalHidden->gameObject().ActiveInHierarchy());
    EXPECT_EQ(rivalNumber->GetComponentInChildren<Text>()->GetText(), "1");

    // The rival's number is 0.6 m tall at its own scale, and takes 4.5% to 8% of the view's height.
    struct Case {
        float distance;  // metres from the camera
        float scale;
    };
    // Height of the view at 1 m for the 60 degree camera, about 1.155 m; it grows in proportion to
    // distance.
    const float viewPerMetre = 2 * std::tan(30 * kDegToRad);
    // At 10 m the number fills 0.6 / 11.55, about 5.2%, so its scale stays 1. At 4 m it shrinks to
    // about 0.62 and at 30 m grows to about 2.6. At 200 m the share would need about 17, but the
    // scale stops at 4.
    for (const Case c : {Case{4, 0.08f * 4 * viewPerMetre / 0.6f}, Case{10, 1},
                         Case{30, 0.045f * 30 * viewPerMetre / 0.6f}, Case{200, 4}}) {
        eye->transform().SetPosition(rivalNumber->Position() - Vec3(0, 0, c.distance));
        engine.Frames(1);
        EXPECT_NEAR(rivalNumber->LocalScale().x, c.scale, 0.01f) << c.distance;
    }
}

TEST_F(RaceKit, TheCountdownCallsGoAfterThreeSecondsAndFadesASecondLater) {
    const auto countdown =
        TestEngine::Spawn(
            "{CanvasGroup: {alpha: 0}, RaceStartCountdown: {countdownText: Count, canvasGroup: ., beep: Beep, goBeep: "
            "Go},"
            " children: [{name: Count, Text: {}}, {name: Beep, AudioSource: {clip: Sounds/NonLanguage/countdown}},"
            " {name: Go, AudioSource: {clip: Sounds/NonLanguage/countdown_go}}]}")
            ->GetComponent<RaceStartCountdown>();
    const auto text = countdown->GetComponentInChildren<Text>();
    int beeps = 0;
    bool beeping = false;
    bool goHeard = false;
    std::vector<std::pair<std::string, float>> shown;
    // Stays negative if the callback never runs, which makes the later time check fail.
    float wentAt = -1;
    countdown->OnCountdownFinished.Add([&] { wentAt = Time::Now(); });
    const float start = Time::Now();
    countdown->StartCountdown();
    for (int frame = 0; frame < 300; ++frame) {
        // Stores a text only when it changes, with the seconds since the start.
        if (shown.empty() || shown.back().first != text->GetText())
            shown.emplace_back(text->GetText(), Time::Now() - start);
        // The group starts at alpha 0 and ends there, so this look just before the fourth second
        // shows that it was visible in between.
        if (Time::Now() - start > 3.9f && Time::Now() - start < 3.95f) {
            EXPECT_EQ(countdown->GetComponent<CanvasGroup>()->Alpha(), 1);
        }
        const bool now = TestEngine::Find<AudioSource>("Beep")->IsPlaying();
        // Counts only the change from silent to playing, so a beep lasting several frames counts
        // once.
        beeps += now && !beeping ? 1 : 0;
        beeping = now;
        goHeard = goHeard || TestEngine::Find<AudioSource>("Go")->IsPlaying();
        engine.Frames(1);
    }
    // Stops the test here on a wrong count, because the loop below indexes four entries.
    ASSERT_EQ(shown.size(), 4U);
    const char* texts[] = {"3", "2", "1", "GO!"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].first, texts[i]);
        EXPECT_NEAR(shown[i].second, static_cast<float>(i), 0.05f) << texts[i];
    }
    EXPECT_NEAR(wentAt - start, 3, 0.05f);
    EXPECT_EQ(beeps, 3);
    EXPECT_TRUE(goHeard);
    EXPECT_EQ(countdown->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(text->Alpha(), 0);
}

}  // namespace
}  // namespace dentwell
