/*
 * Puts a car through drift gates and checks the missions built on them: gates in turn or at
 * random, a clock that gates extend, a lane to stay on and targets to hit. One fixture builds the
 * scene from a gate count, a show mode and a mission text, and the derived fixtures change only
 * those. Gate events are added to one string, so their order is checked along with their number.
 * Missions work through the same gates, clock and message line, which the tests look up by name.
 */
#include "gameplay/drift/drift_handler.h"
#include "gameplay/missions/count_down_timer.h"
#include "gameplay/missions/drift_check_points.h"
#include "gameplay/missions/hit_targets.h"
#include "gameplay/missions/time_mission.h"
#include "level_track.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

using testing::ElementsAre;

/// Gates 40 m apart along z, a clock and a message line, with the mission given.
class DriftMission : public testing::Test {
protected:
    explicit DriftMission(int count = 3, std::string_view mode = "Incremental", std::string_view mission = "")
        : track("DriftHandler: {carModelLoader: CarModel}", Scene(count, mode, mission)) {
        gates = TestEngine::Find<DriftCheckPointsController>("Gates");
        gates->OnCheckpointReached.Add([this] { story += "gate "; });
        gates->OnFinishReached.Add([this] { story += "finish "; });
        track.Frames(2);
    }

    static std::string Scene(int count, std::string_view mode, std::string_view mission) {
        // Two texts grow side by side: the names the controller refers to, and the gate objects
        // themselves at z = 40, 80, 120 and so on.
        std::string list;
        std::string children;
        for (int i = 1; i <= count; ++i) {
            list += fmt::format("{}G{}", i > 1 ? ", " : "", i);
            children += fmt::format("{}{{name: G{}, template: modes/drift/gate, position: [0, 0, {}]}}",
                                    i > 1 ? ", " : "", i, 40 * i);
        }
        // Doubled braces are for fmt and come out single. The mission is put in as an argument,
        // which fmt does not parse, so its text is written with single braces.
        return fmt::format(
            R"({{template: modes/drift/counter}}, {{name: Gates, DriftCheckPointsController: {{nextPointShowMode: {},
               checkPoints: [{}]}}, children: [{}]}}, {})",
            mode, list, children,
            mission.empty() ? R"({name: Mission, CheckPointsTimeMission: {infoText: Info, timer: CountDown,
                                 checkPointsController: Gates, startTime: 30, additionalTime: 10}})"
                            : mission);
    }

    /// Drives into a gate and out again.
    void Pass(int gate) {
        // The car is set down inside the gate, already moving, so the road between gates costs no
        // time.
        track.Place({0, 0.6f, 40.0f * static_cast<float>(gate)}, 0, 30);
        track.Frames(3);
        // 30 m to the side is clear of the gates, which all stand at x = 0, so the next call is a
        // fresh entry even for the same gate.
        track.Place({30, 0.6f, 0});
        track.Frames(3);
    }

    static std::string Label() {
        // Needs a gate that is still waiting: after the finish CounterPoint is empty and there is
        // no label to read.
        return TestEngine::Find<DriftCheckPointsController>("Gates")->CounterPoint()->Label();
    }
    static std::string Shown(std::string_view name) { return TestEngine::Find<Text>(name)->GetText(); }

    LevelTrack track;
    Ref<DriftCheckPointsController> gates;
    std::string story;
};

class RandomGates : public DriftMission {
protected:
    RandomGates() : DriftMission(2, "Random") {}
};

// With a single gate the first one is also the last, so one pass finishes the course.
class OneGate : public DriftMission {
protected:
    OneGate() : DriftMission(1) {}
};

TEST_F(DriftMission, GatesComeInTurnAndTheLastFinishes) {
    EXPECT_EQ(Label(), "1");
    Pass(2);
    EXPECT_EQ(story, "") << "a switched-off gate lets a car through";
    Pass(1);
    EXPECT_EQ(Label(), "2");
    Pass(2);
    EXPECT_EQ(Label(), "Finish");
    Pass(3);
    // The last gate reports the finish instead of a checkpoint: three passes give two "gate" and
    // one "finish".
    EXPECT_EQ(story, "gate gate finish ");
    EXPECT_FALSE(gates->CounterPoint());
}

TEST_F(RandomGates, RandomGatesAlternateAndNeverFinish) {
    EXPECT_EQ(Label(), "Start");
    std::vector<std::string> labels;
    for (int pass = 0; pass < 4; ++pass) {
        // Passes go 1, 2, 1, 2. The gate just passed is not picked again, so with two gates the
        // random choice has one outcome and the test can foresee it.
        Pass(pass % 2 + 1);
        labels.push_back(Label());
    }
    EXPECT_THAT(labels, ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(story, "gate gate gate gate ");
    EXPECT_EQ(gates->CounterPoint(), TestEngine::Find<DriftCheckPoint>("G1")) << "with two gates, the other one";
}

TEST_F(DriftMission, TheClockCountsDownInWholeSecondsAndGatesAddTime) {
    const auto mission = TestEngine::Find<TimeMissionBase>("Mission");
    const auto clock = TestEngine::Find<CountDownTimer>("CountDown");
    mission->StartRace();
    EXPECT_TRUE(clock->IsShown());
    track.Run(12);
    Pass(1);
    // 30 - 12 + 10 = 28; the tolerance covers the six frames that Pass takes.
    EXPECT_NEAR(clock->TimeLeft(), 28, 0.3f);
    EXPECT_EQ(Shown("Time"), fmt::format("00:{:02}", FloorToInt(clock->TimeLeft())));
    EXPECT_EQ(Shown("Info"), "+10 sec.");
    track.Run(2.1f);
    EXPECT_EQ(Shown("Info"), "") << "a message stays two seconds";

    // Seconds are cut, not rounded: 59.99 stays at 00:59, and 0.4 already reads 00:00 though the
    // time is not yet up.
    const std::pair<float, std::string> shown[] = {{90.5f, "01:30"}, {59.99f, "00:59"}, {0.4f, "00:00"}};
    for (const auto& [left, text] : shown) {
        // The frame that follows takes its own length off the clock, so it is added here to have
        // exactly `left` on display.
        clock->StartCountdown(left + TestEngine::kFrame);
        track.Frames();
        EXPECT_EQ(Shown("Time"), text) << left;
    }
}

TEST_F(OneGate, AMissionEndsOnceWhicheverOutcomeComesFirst) {
    const auto mission = TestEngine::Find<TimeMissionBase>("Mission");
    std::string outcomes;
    mission->OnFinishReached.Add([&] { outcomes += "finish "; });
    mission->OnTimeExpired.Add([&] { outcomes += "expired "; });
    // A short countdown set directly on the clock runs out within the second that follows, with no
    // need to wait for the mission's own 30 s.
    TestEngine::Find<CountDownTimer>("CountDown")->StartCountdown(0.5f);
    track.Run(1);
    EXPECT_EQ(Shown("Info"), "Time's up!");
    EXPECT_FALSE(TestEngine::Find<CountDownTimer>("CountDown")->IsShown());
    Pass(1);
    EXPECT_EQ(story, "finish ") << "the gate itself still answers";
    // The pass came after the time was up, so the mission drops the finish although the gates
    // reported it.
    EXPECT_EQ(outcomes, "expired ");
}

// Twelve path points, 5 m apart on both axes, make a lane about 78 m long. The test slides for
// some 2 s at 12 m/s, about 25 m, and so stays well within its length.
class StayOnTrack : public DriftMission {
protected:
    // The lane runs diagonally, the way a car that faces along z slides at 45 degrees.
    StayOnTrack()
        : DriftMission(1, "Incremental", R"({name: Mission, StayOnTrackMission: {infoText: Info, timer: CountDown,
              checkPointsController: Gates, driftHandler: ^, carLoader: CarModel, maxDeviation: 6,
              pathObjects: [P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11]},
              children: [{each: {i: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}, name: P$(i), position: [$(i * 5), 0, $(i * 5)]}]})") {
    }

    void Slide(float seconds) {
        // Heading, spin and velocity are set again at every physics step, because the tyres would
        // otherwise turn or slow the car and end the drift.
        for (int step = RoundToInt(seconds / Time::kFixedStep); step > 0; --step) {
            track.car->RB()->SetRotation({});
            track.car->RB()->SetAngularVelocity({});
            track.car->RB()->SetVelocity(Euler(0, 45, 0) * kForward * 12.0f);
            track.Frames(1, Time::kFixedStep);
        }
    }

    /// Steps sideways off the lane, or back onto it.
    void Shift(float metres) {
        // (m, 0, -m) / sqrt(2) is m long and at right angles to the diagonal, so the shift changes
        // the distance from the lane but not the progress along it.
        track.car->RB()->SetPosition(track.Position() + Vec3(metres, 0, -metres) / std::sqrt(2.0f));
    }
};

TEST_F(StayOnTrack, ADriftOffTheLaneFailsAfterHalfASecond) {
    const auto handler = track.level->GetComponent<DriftHandler>();
    int failed = 0;
    handler->OnDriftFailed.Add([&] { ++failed; });
    Slide(1);
    // The rest of the test means something only if the car is already drifting; the position is
    // printed to show where it ended up if not.
    ASSERT_TRUE(handler->IsDrift()) << track.Position().x << " " << track.Position().z;
    // 10 m is beyond the maxDeviation of 6.
    Shift(10);
    Slide(0.4f);
    EXPECT_EQ(Shown("Info"), "Stay on track!");
    Shift(-10);
    Slide(0.1f);
    EXPECT_EQ(Shown("Info"), "You are back!");
    EXPECT_EQ(failed, 0) << "0.4 s off the lane is allowed";
    Shift(10);
    // This second spell is longer than half a second by itself, so it has to fail whatever became
    // of the first 0.4 s.
    Slide(0.56f);
    EXPECT_EQ(failed, 1);
}

// The eight spawn points stand in a row at z = 60, 12 m apart from x = -42 to x = 42, so a car can
// aim at one board without touching its neighbours.
class Targets : public DriftMission {
protected:
    Targets()
        : DriftMission(1, "Incremental", R"({name: Mission, HitTargetsMission: {infoText: Info, timer: CountDown,
              checkPointsController: Gates, targetsSpawner: Spawner, additionalTime: 5},
              children: [{name: Spawner, position: [0, 0, 60],
                TargetsSpawner: {targetPrefab: modes/drift/target, spawnPoints: [S0, S1, S2, S3, S4, S5, S6, S7], timeBeforeRelease: 3},
                children: [{each: {i: [0, 1, 2, 3, 4, 5, 6, 7]}, name: S$(i), position: [$(i * 12 - 42), 0, 0], HitTargetMission.SpawnPoint: {}}]}]})") {
    }

    // Lists the points that hold a target, knocked-down ones included until they are released.
    static std::vector<int> Held() {
        std::vector<int> held;
        const auto& points = TestEngine::Find<TargetsSpawner>("Spawner")->SpawnPoints();
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            if (points[i]->HitTarget()) held.push_back(i);
        }
        return held;
    }
};

TEST_F(Targets, TargetsStandRoundTheRingAndAHitAddsTimeOnce) {
    EXPECT_THAT(Held(), ElementsAre(0, 1, 2, 3, 4));
    const auto spawner = TestEngine::Find<TargetsSpawner>("Spawner");
    const auto clock = TestEngine::Find<CountDownTimer>("CountDown");
    TestEngine::Find<TimeMissionBase>("Mission")->StartRace();

    // Into the board at 2 from behind it, twice.
    const Vec3 board = spawner->SpawnPoints()[2]->Position();
    const float before = clock->TimeLeft();
    for (int ram = 0; ram < 2; ++ram) {
        // From 6 m behind the board, at the same spot both times, so the second run meets the
        // wreck and must earn nothing.
        track.Place(board + Vec3(0, 0.6f, -6), 0, 40);
        track.Run(0.5f);
    }
    // One bonus of 5 s, less the two runs of 0.5 s each.
    EXPECT_NEAR(clock->TimeLeft(), before + 5 - 1, 0.1f);
    EXPECT_EQ(Shown("Info"), "+5 sec.");
    // The replacement takes the next free point, 5, at once, while point 2 stays taken until the 3
    // s of timeBeforeRelease are over.
    EXPECT_THAT(Held(), ElementsAre(0, 1, 2, 3, 4, 5)) << "the wreck lies a while beside its replacement";
    track.Run(3);
    EXPECT_THAT(Held(), ElementsAre(0, 1, 3, 4, 5));
    EXPECT_EQ(spawner->Standing(), 5);
}

TEST_F(Targets, APassReplacesTheTargetAtOnceForNoTime) {
    const auto spawner = TestEngine::Find<TargetsSpawner>("Spawner");
    const auto target = spawner->SpawnPoints()[0]->HitTarget();
    // Raised by hand, so no car is needed. No frame runs before the checks, so the swap has to be
    // complete when the call returns.
    target->OnPassed.Raise(*target);
    EXPECT_THAT(Held(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(Shown("Info"), "");
    EXPECT_FALSE(target->gameObject().ActiveSelf());

    // Taken again from the pool, it stands upright and still at its new place.
    for (int pass = 0; pass < 4; ++pass) {
        const auto next = spawner->SpawnPoints()[(pass + 1) % 8]->HitTarget();
        next->OnPassed.Raise(*next);
    }
    const auto again = spawner->SpawnPoints()[0]->HitTarget();
    ASSERT_TRUE(again);
    // Gives physics a chance to show any spin or speed left over from the target's earlier use.
    track.Frames(2);
    EXPECT_NEAR(Angle(again->transform().Up(), kUp), 0, 1);
    EXPECT_NEAR(Length(again->GetComponent<Rigidbody>()->Velocity()), 0, 0.1f);
}

}  // namespace
}  // namespace dentwell
