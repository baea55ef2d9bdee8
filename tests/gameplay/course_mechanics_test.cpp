#include <gtest/gtest.h>

#include "gameplay/level/demonstration_route.h"
#include "gameplay/level/finish_trigger.h"
#include "gameplay/level/player_detect_trigger.h"
#include "gameplay/level/timer.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

// A sphere in place of a car. Without gravity or angular drag it keeps its speed and spin, so a
// change in either comes from the object under test.
Ref<Rigidbody> Puck(std::string_view tag, Vec3 position, Vec3 velocity = {}) {
    const auto body =
        TestEngine::Spawn(fmt::format("{{tag: {}, position: [{}, {}, {}], SphereCollider: {{radius: 0.3}}, "
                                      "Rigidbody: {{useGravity: false, angularDrag: 0, mass: 900}}}}",
                                      tag, position.x, position.y, position.z))
            ->GetComponent<Rigidbody>();
    body->SetVelocity(velocity);
    return body;
}

TEST(Timer, RunsOutInGameTimeAndSaysSoUntilItIsStoppedOrGivenMore) {
    TestEngine engine;
    const auto object = TestEngine::Spawn("{Rect: {}, Text: {}, Timer: {time: 3, timerText: .}}");
    const auto timer = object->GetComponent<Timer>();
    const auto text = object->GetComponent<Text>();
    int timeOuts = 0;
    timer->OnTimeIsOver.Add([&] { ++timeOuts; });
    // At half speed 1 s of running is 0.5 s of game time. With 1 s added and 2.8 s more of running
    // the sum is 0.5 + 1 + 1.4 = 2.9, just short of 3.
    Time::SetScale(0.5f);
    engine.Run(1);
    timer->AddTimeSpentBeforeCheckPoint(1);
    engine.Run(2.8f);
    EXPECT_EQ(timeOuts, 0);
    EXPECT_NEAR(timer->TimeSpent(), 2.9f, 0.05f);

    ASSERT_TRUE(engine.RunUntil([&] { return timeOuts > 0; }, 0.4f));
    // The event is raised again on each frame after the end: one that stopped the wait and two
    // more.
    engine.Frames(2);
    EXPECT_EQ(timeOuts, 3);
    EXPECT_EQ(text->GetText(), "00:00");

    // More time revives the timer. The text rounds down, so it shows 9 s as soon as a fraction of
    // the 10 is gone.
    timer->AddTime(10);
    engine.Frames(2);
    EXPECT_EQ(text->GetText(), "00 : 09");
    timer->Stop();
    // At half speed these 30 s are 15 of game time, more than the rest left, so a timer still
    // running would have fired.
    engine.Run(30);
    EXPECT_EQ(timeOuts, 3);
    EXPECT_FALSE(text->IsEnabled());
}

TEST(LevelTriggers, KnowCarsByTheirTags) {
    // The letters give the order of events: the player is detected, finishes and leaves; an enemy
    // is detected and leaves without finishing; another tag is not noticed.
    const std::pair<const char*, const char*> cases[] = {{"Player", "Pfp"}, {"Enemy", "Ee"}, {"Crate", ""}};
    for (const auto& [tag, expected] : cases) {
        TestEngine engine;
        const auto zone = TestEngine::Spawn("{BoxCollider: {}, PlayerDetectTrigger: {}, FinishTrigger: {}}");
        const auto detector = zone->GetComponent<PlayerDetectTrigger>();
        std::string heard;
        detector->OnPlayerDetected.Add([&](Collider&) { heard += 'P'; });
        detector->OnPlayerExit.Add([&](Collider&) { heard += 'p'; });
        detector->OnEnemyDetected.Add([&](Collider&) { heard += 'E'; });
        detector->OnEnemyExit.Add([&](Collider&) { heard += 'e'; });
        zone->GetComponent<FinishTrigger>()->OnFinish.Add([&] { heard += 'f'; });
        Puck(tag, {0, 0, -2}, {0, 0, 10});
        engine.Run(1.5f);
        EXPECT_EQ(heard, expected);
        // A destroyed object tests as false through its reference.
        EXPECT_EQ(!zone, heard.find('f') != std::string::npos) << "only a finish that was reached goes away";
    }
}

TEST(AccelerationPad, GivesTheSamePushAtAnyFrameRateAndNoneInAPause) {
    for (const float frame : {1 / 20.0f, 1 / 240.0f}) {
        TestEngine engine;
        TestEngine::Spawn("{template: course/acceleration_pad, with: {push: 10, seconds: 1}}");
        // The one at rest is pushed along the pad, while the one moving along x gains its 10 in
        // its own direction: 5 + 10 = 15.
        const auto standing = Puck("Player", {-1, 1, 0}), crossing = Puck("Player", {1, 1, 3}, {5, 0, 0});
        const auto bot = Puck("Enemy", {0, 1, -3});
        // The frame count is worked out from the time, 6 or 72 frames for 0.3 s, so both rates
        // cover the same stretch and are paused in the middle of the push.
        engine.Frames(RoundToInt(0.3f / frame), frame);
        Time::SetScale(0);
        // Frames go by with no game time; a push counted per frame would grow here.
        engine.Frames(50, frame);
        Time::SetScale(1);
        standing->SetPosition({-1, 1, -5.6f});  // it enters again during its push
        engine.Frames(RoundToInt(2 / frame), frame);
        // Exactly one push of 10: entering again during it must not add a second.
        EXPECT_LT(Distance(standing->Velocity(), {0, 0, 10}), 0.05f);
        EXPECT_LT(Distance(crossing->Velocity(), {15, 0, 0}), 0.05f);
        EXPECT_EQ(bot->Velocity(), Vec3());
    }
}

TEST(AccelerationPad, LightsOneArrowAtATimeOnlyWhileItIsSeen) {
    TestEngine engine;
    const auto camera = TestEngine::Spawn("{position: [0, 2, -15], Camera: {}}");
    const auto pad = TestEngine::Spawn("{template: course/acceleration_pad}");
    // Joins the names of the lit arrows, so two lit at once give a longer text that matches none
    // of the expected names.
    const auto lit = [&] {
        std::string names;
        for (const auto& renderer : pad->GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->OverridesFor(0).color) names += renderer->Name();
        }
        return names;
    };
    // Ends with the first arrow again to show that the row starts over.
    for (const char* arrow : {"Arrow0", "Arrow1", "Arrow2", "Arrow3", "Arrow0"}) {
        EXPECT_TRUE(engine.RunUntil([&] { return lit() == arrow; }, 0.15f)) << arrow;
    }
    // The camera turns its back on the pad, and no arrow may stay lit.
    camera->transform().SetEulerAngles({0, 180, 0});
    engine.Run(0.5f);
    EXPECT_EQ(lit(), "");
}

TEST(Portals, SetOnlyThePlayerDownLevelAndStandingAtTheExit) {
    // In the first pair the player enters at A, in the second at B, so both directions are
    // covered. The exit at x = 100 faces along x after its turn by 90 degrees, and the player is
    // set 12 m in front of it, at 112. A one-way portal uses the place of its Exit as it stands.
    const std::pair<const char*, Vec3> cases[] = {
        {"{template: course/portal_pair, overrides: {B: {position: [100, 0, 0], rotation: [0, 90, 20]}}}", {112, 0, 0}},
        {"{template: course/portal_pair, overrides: {A: {position: [100, 0, 0], rotation: [0, 90, 20]}}}", {112, 0, 0}},
        {"{template: course/one_way_portal, overrides: {Exit: {position: [0, 50, 0], rotation: [30, 90, 0]}}}",
         {0, 50, 0}},
    };
    for (const auto& [portals, exit] : cases) {
        SCOPED_TRACE(portals);
        TestEngine engine;
        const auto system = TestEngine::Spawn(portals);
        const auto player = Puck("Player", {0, 1, -3}, {0, 0, 20}), bot = Puck("Enemy", {2, 1, -3}, {0, 0, 20});
        player->SetAngularVelocity({0, 0.01f, 0});
        engine.Run(0.5f);
        EXPECT_LT(Distance(player->Position(), exit), 0.2f);
        // Only the turn about the vertical is taken over; the exit's tilt of 20 or 30 degrees is
        // not.
        EXPECT_LT(Angle(player->Rotation(), Euler(0, 90, 0)), 1);
        EXPECT_EQ(player->Velocity(), Vec3());
        // The speed is taken away but the spin is kept.
        EXPECT_NEAR(player->AngularVelocity().y, 0.01f, 0.001f);
        // The bot flies straight on: -3 + 20 * 0.5 = 7.
        EXPECT_NEAR(bot->Position().z, 7, 0.5f);
        EXPECT_EQ(
            std::ranges::count_if(system->GetComponentsInChildren<ParticleSystem>(),
                                  [](const auto& effect) { return effect->Name() == "Burst" && effect->IsPlaying(); }),
            1);
    }
}

TEST(Portals, OneThatGoesBeforeItsBurstIsLeftAlone) {
    TestEngine engine;
    const auto portal = TestEngine::Spawn("{template: course/one_way_portal}");
    const auto player = Puck("Player", {0, 1, 0});
    // The player has no speed of its own, so a place beyond 10 means the portal has moved it. The
    // portal is then destroyed before its effect has played, and the effect still to come must not
    // touch it.
    ASSERT_TRUE(engine.RunUntil([&] { return player->Position().z > 10; }, 1));
    DestroyNow(portal);
    engine.Run(0.5f);
    EXPECT_TRUE(engine.TakeErrors().empty());
}

TEST(DemonstrationRoute, JoinsItsLegsAndBreaksAtPortals) {
    TestEngine engine;
    const auto runs = TestEngine::Spawn(R"(
Road: {style: course/roads/stunt, pieces: [{straight: 100}]}
DemonstrationRoute:
  legs:
    - {road: ., from: 10, until: 60, swerves: [{at: 20}, {at: 40, x: 3}, {at: 60}]}
    - {points: [[0, 0, 80]], speed: 7}
    - {points: [[50, 0, 0], [50, 0, 10]], afterPortal: true})")
                          ->GetComponent<DemonstrationRoute>()
                          ->Runs();
    ASSERT_EQ(runs.size(), 2u);
    // Points lie 1 m apart. The road gives 51 from 10 to 60 and the next leg 20 more up to 80,
    // which makes 71 without doubling the joint.
    ASSERT_EQ(runs[0].size(), 71u);
    // Index 30 is 10 + 30 = 40 m along the road, where the swerve is widest.
    EXPECT_LT(Distance(runs[0][30].position, {3, 0, 40}), 0.01f);
    // Ten metres past the road's end, on the straight line to the single point at 80, which
    // already has that leg's speed.
    EXPECT_LT(Distance(runs[0][60].position, {0, 0, 70}), 0.01f);
    EXPECT_EQ(runs[0][60].speed, 7);
    // The leg after the portal starts a run of its own, so no points are laid across the gap: 0 to
    // 10 gives 11.
    EXPECT_EQ(runs[1].size(), 11u);
}

}  // namespace
}  // namespace dentwell
