/*
 * Checks when a slide counts as a drift, what drifts, speed and jumps pay, and how the reward
 * notice behaves. `Slide` forces the car's motion at each physics step, so a test sets speed and
 * slip angle exactly instead of steering. `Watch` starts a tracker and collects its payments in
 * `paid`, which the tests compare as a whole, so an extra or misplaced payment fails as surely as
 * a missing one. The notice is tested alone, without a car.
 */
#include "gameplay/drift/drift_handler.h"
#include "gameplay/tricks/trick_reward_notification.h"
#include "gameplay/tricks/trick_reward_trackers.h"
#include "level_track.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

using testing::ElementsAre;

class Tricks : public testing::Test {
protected:
    // The handler is added before tracking starts, so that no payment can slip by unrecorded.
    void Watch(TrickRewardTracker& tracker) {
        tracker.Initialize(MakeAsset<TrickRewardConfig>());
        tracker.OnRewardEarned.Add([this](int amount) { paid.push_back(amount); });
        tracker.StartTracking(*track.car);
    }

    /// Holds the car at a speed in m/s, so many degrees off its nose.
    void Slide(float seconds, float speed, float angle) {
        // Rounding keeps a quotient that lands just below a whole number from losing a step.
        for (int step = RoundToInt(seconds / Time::kFixedStep); step > 0; --step) {
            // Rotation and spin are cleared at each step, which keeps the nose along z; otherwise
            // the tyres would turn the car and the slip angle would drift away from `angle`.
            track.car->RB()->SetRotation({});
            track.car->RB()->SetAngularVelocity({});
            track.car->RB()->SetVelocity(Euler(0, angle, 0) * kForward * speed);
            track.Frames(1, Time::kFixedStep);
            // `drifts` has its time handed to it here, while the other trackers get theirs from
            // the running frames.
            drifts.Advance(Time::kFixedStep);
        }
    }

    // Members are built in this order, and `handler` is looked up in the track's level, so `track`
    // has to come first.
    LevelTrack track{"DriftHandler: {carModelLoader: CarModel, failObstacleLayerMask: Obstacle}"};
    Ref<DriftHandler> handler = track.level->GetComponent<DriftHandler>();
    DriftRewardTracker drifts;
    std::vector<int> paid;
};

TEST_F(Tricks, ADriftIsAFastForwardSlide) {
    // Either side counts. The failing cases are too small an angle, too low a speed and a car
    // sliding backwards.
    const std::tuple<float, float, bool> cases[] = {
        {15, 45, true}, {15, -45, true}, {15, 15, false}, {4.5f, 45, false}, {15, 135, false}};
    for (const auto& [speed, angle, drifting] : cases) {
        Slide(0.5f, speed, angle);
        // `IsDrifting` turns false within half a second, although a drift outlives a break of 0.9
        // s, so it describes the moment and not the whole drift.
        EXPECT_EQ(handler->IsDrifting(), drifting) << speed << " m/s at " << angle;
    }
}

TEST_F(Tricks, ADriftSurvivesAShortBreakAndFailsOnAnObstacle) {
    std::string story;
    int reports = 0;
    handler->OnDriftStarted.Add([&] { story += "start "; });
    handler->OnDriftEnded.Add([&] { story += "end "; });
    handler->OnDriftFailed.Add([&] { story += "fail "; });
    handler->OnUpdateDriftScore.Add([&] { ++reports; });
    Slide(1, 15, 45);
    const int beforeBreak = reports;
    // Score reports pause during the break, but with no "end" the next slide continues the same
    // drift and adds no second "start".
    Slide(0.9f, 15, 0);
    EXPECT_EQ(reports, beforeBreak);
    Slide(1, 15, 45);
    EXPECT_EQ(story, "start ");
    // A break of 1.04 s does end the drift, and 0.18 s of sliding is too short to start another;
    // the further 0.5 s is enough.
    Slide(1.04f, 15, 0);
    Slide(0.18f, 15, 45);
    EXPECT_EQ(story, "start end ");
    Slide(0.5f, 15, 45);

    const Vec3 beside = track.Position() + Vec3(3, 1, 0);
    track.Block(beside, {1, 2, 40})->SetLayer(*LayerNamed("Obstacle"));
    // Sideways the car moves at about 10.6 m/s, or 2.1 m in this time, which carries its flank
    // into the wall whose near face is 2.5 m from its centre.
    Slide(0.2f, 15, 45);
    EXPECT_THAT(story, testing::StartsWith("start end start fail "));
    EXPECT_FALSE(handler->IsDrift());
}

TEST_F(Tricks, EachMilestonePaysOnceADrift) {
    drifts.SetDriftHandler(handler);
    Watch(drifts);
    Slide(9, 15, 45);
    // Failing clears the progress: 4 s into the second drift the first milestone is not yet paid
    // again, and after 4 + 28 = 32 s all three are.
    handler->FailDrift();
    Slide(4, 15, 45);
    EXPECT_THAT(paid, ElementsAre(5));
    Slide(28, 15, 45);
    EXPECT_THAT(paid, ElementsAre(5, 5, 25, 50));
}

TEST_F(Tricks, SpeedPaysForEachUnbrokenSpell) {
    SpeedRewardTracker tracker(*handler);
    Watch(tracker);
    Slide(9, 35, 0);
    // A tenth of a second below the limit breaks the spell, so 9 s before and 9 s after do not add
    // up. The second spell then lasts 9 + 11.2 = 20.2 s and pays twice.
    Slide(0.1f, 32, 0);
    Slide(9, 35, 0);
    EXPECT_THAT(paid, ElementsAre());
    Slide(11.2f, 35, 0);
    EXPECT_THAT(paid, ElementsAre(25, 25));
    tracker.StopTracking();
}

TEST_F(Tricks, AJumpPaysOnLandingUnlessItIsAHopOrTooSoon) {
    JumpRewardTracker tracker(*handler);
    Watch(tracker);
    const auto drop = [&](float height) {
        track.Place({0, height, 0});
        // Gives the car time to leave the ground, or the wait below could end on the old contact.
        track.Run(0.1f);
        ASSERT_TRUE(track.RunUntil([&] { return track.car->VehicleIsGrounded(); }));
        track.Frames(2);
    };
    drop(0.35f);
    EXPECT_THAT(paid, ElementsAre());
    // The first drop pays and the second comes too soon. The third pays again, so an unpaid
    // landing does not start the wait over.
    drop(1.5f);
    drop(1.5f);
    EXPECT_THAT(paid, ElementsAre(10));
    drop(1.5f);
    EXPECT_THAT(paid, ElementsAre(10, 10));

    // The reset button's hop, from the wheels or from the roof, is no stunt.
    for (const bool onItsRoof : {false, true}) {
        track.Run(1);
        if (onItsRoof) {
            track.car->transform().SetWorldPose({track.Position() + Vec3(0, 0.5f, 0), Euler(0, 0, 180)});
            track.Run(2);
            track.car->transform().SetWorldPose({track.Position() + Vec3(0, 0.5f, 0), Quat()});
        }
        track.car->ResetVehicle();
        track.Run(0.1f);
        ASSERT_TRUE(track.RunUntil([&] { return track.car->VehicleIsGrounded(); }));
        track.Frames(2);
    }
    EXPECT_THAT(paid, ElementsAre(10, 10));
    track.Run(1);
    drop(1.5f);
    EXPECT_THAT(paid, ElementsAre(10, 10, 10)) << "once the car has settled on its wheels";
    // The tracker is local and dies before the fixture's car, so it stops tracking first.
    tracker.StopTracking();
}

TEST(TrickNotice, ANewOneRestartsItAndItGoesAway) {
    TestEngine engine;
    const auto label = engine.Spawn("{Rect: {size: 200}, Text: {}, TrickRewardNotification: {rewardText: .}}");
    const auto notice = label->GetComponent<TrickRewardNotification>();
    const auto text = label->GetComponent<Text>();
    notice->ShowReward(5, "");
    EXPECT_EQ(text->GetText(), "+ 5$");
    engine.Run(2.1f);
    EXPECT_LT(text->Alpha(), 0.5f);
    notice->ShowReward(10, "JUMP!");
    // 3.9 s after the first notice the text is fully opaque, so the second one restarted the
    // timing in the middle of a fade. It is gone 2.4 s after its own start.
    engine.Run(1.8f);
    EXPECT_EQ(text->GetText(), "+ 10$\nJUMP!");
    EXPECT_EQ(text->Alpha(), 1);
    EXPECT_EQ(label->transform().LocalScale().x, 1);
    EXPECT_NEAR(RectTransform::Of(*label).AnchoredPosition().y, 50, 0.01f);
    engine.Run(0.6f);
    EXPECT_EQ(label->transform().LocalScale().x, 0);
}

}  // namespace
}  // namespace dentwell
