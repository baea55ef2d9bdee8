/*
 * Checks three parts of the sandbox race without loading its scene: the draw of the racers, the
 * text of the stopwatch and the watch on the track's edge. The draw and the stopwatch are called
 * directly with plain values. The boundary checker instead runs in a small spawned world, where
 * the test moves the car, lets time pass and counts the events raised.
 */
#include "modes/race/sandbox/race_timer.h"
#include "modes/race/sandbox/sandbox_race_controller.h"
#include "modes/race/sandbox/track_boundary_checker.h"
#include "platform/geometry/spline_container.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

TEST(SandboxRace, TheDrawTriesEachBotOnceAndEndsWhenTooFewCanRace) {
    const TestEngine engine;
    const struct {
        std::vector<bool> canRace;
        std::size_t drawn;
    } cases[] = {
        {{true, true, true}, 3},
        {{true, true, true, true, true}, 3},
        {{false, true, false, false, false}, 1},
        {{false, false}, 0},
        {{}, 0},
    };
    for (const auto& [canRace, drawn] : cases) {
        SCOPED_TRACE(canRace.size());
        // One counter for each index, so that a bot asked twice shows up below even when the
        // number drawn is right.
        std::vector<int> tries(canRace.size());
        const std::vector<int> chosen =
            DrawRacers(static_cast<int>(canRace.size()), 3, [&, &canRace = canRace](int index) {
                ++tries[index];
                return canRace[index];
            });
        EXPECT_EQ(chosen.size(), drawn);
        EXPECT_TRUE(std::ranges::all_of(tries, [](int count) { return count <= 1; }));
        EXPECT_EQ(std::set(chosen.begin(), chosen.end()).size(), chosen.size());
    }
}

TEST(SandboxRace, TheStopwatchCutsItsDigits) {
    // The hundredths are cut, not rounded: rounding would give .46 here, and would carry 59.999
    // over to a full minute.
    EXPECT_EQ(RaceTimer::FormatTime(75.456f), "01:15.45");
    EXPECT_EQ(RaceTimer::FormatTime(0), "00:00.00");
    EXPECT_EQ(RaceTimer::FormatTime(59.999f), "00:59.99");
    EXPECT_EQ(RaceTimer::FormatTime(600.5f), "10:00.50");
}

TEST(SandboxRace, ACarOffTheTrackIsWarnedOnceAndPutBackEveryFiveSeconds) {
    TestEngine engine;
    // The track starts at z 100 and runs to z 300 at x 0, so at z 150 the car's x alone is its
    // distance from the line.
    const auto track = TestEngine::Spawn("{position: [0, 0, 100], SplineContainer: {points: [[0, 0, 0], [0, 0, 200]]}}")
                           ->GetComponent<SplineContainer>();
    const auto car = TestEngine::Spawn("{name: Car, position: [10, 0, 150]}");
    const auto checker = TestEngine::Spawn("TrackBoundaryChecker: {}")->GetComponent<TrackBoundaryChecker>();
    std::vector<float> warnings;
    int returns = 0;
    int respawns = 0;
    checker->OnPlayerLeftTrack.Add([&](float seconds) { warnings.push_back(seconds); });
    checker->OnPlayerReturnedToTrack.Add([&] { ++returns; });
    checker->OnRespawnRequired.Add([&] { ++respawns; });
    checker->Init(*track, car->transform());
    engine.Run(1);
    EXPECT_TRUE(warnings.empty()) << "10 m off is still on the track";

    car->transform().SetPosition({10.05f, 0, 150});
    engine.Run(4.9f);
    EXPECT_EQ(warnings, std::vector<float>{5});
    EXPECT_EQ(respawns, 0);
    // With the 4.9 seconds before, the car has been off for 10.1, past the marks at 5 and 10,
    // hence two respawns.
    engine.Run(5.2f);
    EXPECT_EQ(respawns, 2) << "still off the track, it is put back again without a new warning";
    EXPECT_EQ(warnings.size(), 1);

    car->transform().SetPosition({2, 0, 150});
    engine.Run(0.1f);
    EXPECT_EQ(returns, 1);
    car->transform().SetPosition({-30, 0, 150});
    engine.Run(0.1f);
    EXPECT_EQ(warnings.size(), 2) << "a new excursion is warned afresh";
    checker->Stop();
    engine.Run(6);
    EXPECT_EQ(respawns, 2);
}

}  // namespace
}  // namespace dentwell
