/*
 * Checks what a drift earns by its angle, when the points are banked or lost, and what the counter
 * shows. The drift handler and the score system sit on the level object, and the score system
 * passes its figures to the counter. Slide forces the car's motion at every physics step, so
 * scores can be worked out from angle and time. The fixture notes each banked amount together with
 * the total at that moment. Row choice and praise are tested by handing in rows directly.
 */
#include "gameplay/drift/drift_handler.h"
#include "gameplay/drift/drift_score_counter_ui.h"
#include "gameplay/drift/drift_score_system.h"
#include "level_track.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

using testing::ElementsAre;

class DriftScoring : public testing::Test {
protected:
    DriftScoring() {
        // Both lists grow together, so an amount and the total at the time it was announced share
        // an index.
        score->OnScoreUpdated.Add([this](int banked) {
            this->banked.push_back(banked);
            totalWhenTold.push_back(score->TotalDriftScore());
        });
    }

    /// Holds the car at 15 m/s, so many degrees off its nose.
    void Slide(float seconds, float angle) {
        for (int step = RoundToInt(seconds / Time::kFixedStep); step > 0; --step) {
            // The nose is held along z while the velocity is turned by `angle`. Repeating this
            // each step keeps the tyres from straightening the car; an angle of 0 is straight
            // driving and lets the drift end.
            track.car->RB()->SetRotation({});
            track.car->RB()->SetAngularVelocity({});
            track.car->RB()->SetVelocity(Euler(0, angle, 0) * kForward * 15.0f);
            track.Frames(1, Time::kFixedStep);
        }
    }

    static std::string Shown(std::string_view name) { return TestEngine::Find<Text>(name)->GetText(); }
    // The running counter is hidden through its alpha, so looking for an active object would not
    // tell.
    static bool RunningShown() { return TestEngine::Find<CanvasGroup>("Running")->Alpha() > 0; }

    LevelTrack track{R"(DriftHandler: {carModelLoader: CarModel, failObstacleLayerMask: Obstacle},
        DriftScoreSystem: {driftHandler: ., driftScoreCounterUi: Counter, driftMultipliers: [
            {RequiredDriftAngle: 0, Multiplier: 1, PraiseText: ONE}, {RequiredDriftAngle: 30, Multiplier: 2, PraiseText: TWO},
            {RequiredDriftAngle: 60, Multiplier: 3, PraiseText: THREE}]})",
                     "{template: modes/drift/counter}"};
    // These two read components from `track`, so they have to stay declared after it.
    Ref<DriftScoreSystem> score = track.level->GetComponent<DriftScoreSystem>();
    Ref<DriftHandler> handler = track.level->GetComponent<DriftHandler>();
    std::vector<int> banked;
    std::vector<int> totalWhenTold;
};

TEST(DriftMultiplierRows, TheLastRowReachedWinsAndNoneReachedPaysOnce) {
    const std::vector<DriftMultiplier> sorted{{0, 1, "a"}, {30, 2, "b"}, {60, 3, "c"}};
    const std::vector<DriftMultiplier> unsorted{{60, 3, "c"}, {30, 2, "b"}};
    const std::vector<DriftMultiplier> high{{25, 2, "b"}, {40, 3, "c"}};
    // Reaching a threshold exactly is enough, as at 60. In the unsorted table 70 reaches both rows
    // and the later one wins, though it pays less. In the high table 22 reaches none: the first
    // row's word is shown, but the rate is 1, not that row's 2.
    const std::tuple<const std::vector<DriftMultiplier>*, float, int, std::string> cases[] = {
        {&sorted, 45, 2, "b"},   {&sorted, 60, 3, "c"}, {&sorted, 29.9f, 1, "a"},
        {&unsorted, 70, 2, "b"}, {&high, 22, 1, "b"},   {&high, 41, 3, "c"},
    };
    for (const auto& [rows, angle, multiplier, shown] : cases) {
        int paid = 0;
        EXPECT_EQ(DriftScoreSystem::RowFor(*rows, angle, paid).PraiseText, shown) << angle;
        EXPECT_EQ(paid, multiplier) << angle;
    }
    int paid = 0;
    EXPECT_EQ(DriftScoreSystem::RowFor({}, 50, paid).Multiplier, 1) << "with no rows a drift still pays the base rate";
}

TEST_F(DriftScoring, ADriftPaysByItsAngleAndIsBankedAfterTheGrace) {
    EXPECT_EQ(Shown("Total"), "Drift: 0000");
    EXPECT_FALSE(RunningShown());
    Slide(1, 45);
    EXPECT_TRUE(RunningShown());
    // A second at 45 degrees falls in the x2 row and gives about 20, so the base rate is roughly
    // 10 points a second.
    EXPECT_NEAR(score->CurrentDriftScore(), 20, 0.7f);
    EXPECT_EQ(Shown("Multiplier"), "x2");
    EXPECT_EQ(Shown("Points"), fmt::format("{}", RoundToInt(score->CurrentDriftScore())));

    // A second at 65 degrees pays thirty more; the banking waits out the grace time.
    Slide(1, 65);
    // Read while the drift is still running, because this is the amount that has to be banked
    // later.
    const int expected = RoundToInt(score->CurrentDriftScore());
    // After 0.9 s of straight driving nothing is banked yet; after 1.3 s in all it is, so the
    // grace time ends in between.
    Slide(0.9f, 0);
    EXPECT_TRUE(banked.empty());
    Slide(0.4f, 0);
    ASSERT_THAT(banked, ElementsAre(expected));
    EXPECT_NEAR(expected, 50, 1.5f);
    EXPECT_THAT(totalWhenTold, ElementsAre(0)) << "listeners hear of the points before the totals take them";
    EXPECT_EQ(score->TotalDriftScore(), expected);
    EXPECT_EQ(score->CollectedPointsOnSession(), expected);
    EXPECT_FALSE(RunningShown());
    EXPECT_EQ(Shown("Number"), fmt::format("{}", expected));
    // Only the hue is compared, green for points kept; setting alpha to 1 leaves the text's
    // transparency out of it.
    EXPECT_EQ(TestEngine::Find<Text>("Number")->GetColor().WithAlpha(1), Color::Parse("#45d66b"));
    track.Run(0.6f);
    EXPECT_EQ(Shown("Total"), fmt::format("Drift: {}", expected)) << "counted up, with no leading zeros";
}

TEST_F(DriftScoring, AnObstacleLosesTheRunningDrift) {
    float running = 0;
    // Holds the last running score announced. It must still be above 25 after the crash, so losing
    // the drift does not send listeners a drop to zero.
    score->OnCurrentScoreChanged.Add([&](float points) { running = points; });
    Slide(1.5f, 45);
    // At 15 m/s and 45 degrees the car moves about 10.6 m/s towards +x, or 3.2 m in 0.3 s, which
    // brings it to a wall centred 3 m away. The layer must be the one in the handler's
    // failObstacleLayerMask.
    track.Block(track.Position() + Vec3(3, 1, 0), {1, 2, 40})->SetLayer(*LayerNamed("Obstacle"));
    Slide(0.3f, 45);
    EXPECT_TRUE(banked.empty());
    EXPECT_EQ(score->TotalDriftScore(), 0);
    EXPECT_EQ(score->CollectedPointsOnSession(), 0);
    EXPECT_GT(running, 25);
    EXPECT_EQ(Shown("Number"), fmt::format("{}", RoundToInt(running)));
    EXPECT_EQ(TestEngine::Find<Text>("Number")->GetColor().WithAlpha(1), Color::Parse("#ff4545"));
}

TEST_F(DriftScoring, AfterTheRaceDriftsStillCountBehindAHiddenCounter) {
    score->FinishRace();
    // Finishing with no drift under way still announces a banking, of 0 points.
    EXPECT_THAT(banked, ElementsAre(0));
    Slide(1, 45);
    EXPECT_FALSE(RunningShown());
    EXPECT_GT(score->CurrentDriftScore(), 15);
}

TEST_F(DriftScoring, DoublingAddsTheRunsPointsToTheTotalOnce) {
    // A total that starts above zero shows that only this run is doubled: a run of 20 points would
    // end with 40 for the session and 1040 in total.
    score->SetDriftScore(1000);
    Slide(1, 45);
    Slide(1.2f, 0);
    const int run = score->CollectedPointsOnSession();
    score->DoubleCollectedPoints();
    EXPECT_EQ(score->CollectedPointsOnSession(), 2 * run);
    EXPECT_EQ(score->TotalDriftScore(), 1000 + 2 * run);
    // The log names the amount after doubling, not the amount that was added.
    EXPECT_TRUE(track.Logged(fmt::format("Collected points {} doubled", 2 * run)));
    track.Run(0.6f);
    EXPECT_EQ(Shown("Total"), fmt::format("Drift: {}", 1000 + 2 * run));
}

TEST_F(DriftScoring, PraiseComesEachTimeTheMultiplierClimbs) {
    const auto counter = TestEngine::Find<DriftScoreCounterUi>("Counter");
    const auto praise = TestEngine::Find<DriftMultiplierPraiseText>("Praise");
    const DriftMultiplier one{0, 1, "ONE"}, two{30, 2, "TWO"}, three{60, 3, "THREE"};
    std::vector<std::string> praised;
    // Praise is due for the first row and for each step up: 1, 2 and 3 count, a repeated 2 does
    // not, nor does the fall back to 1, and the climb to 2 after it counts again.
    for (const DriftMultiplier* row : {&one, &two, &two, &three, &one, &two}) {
        // Hidden before each call, so a word on show can only have come from the row just given.
        praise->Hide();
        counter->SetDriftScore(5, *row);
        if (praise->IsShown()) praised.push_back(Shown("Word"));
    }
    EXPECT_THAT(praised, ElementsAre("ONE", "TWO", "THREE", "TWO"));
    track.Run(1.1f);
    EXPECT_FALSE(praise->IsShown()) << "gone a second later";
}

}  // namespace
}  // namespace dentwell
