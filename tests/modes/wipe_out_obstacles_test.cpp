/*
 * Tries the obstacles of the wipe out courses one at a time, each spawned from its template with a
 * few settings. A floating ball tagged as the player mostly stands in for the car: it sets off
 * triggers by where it is put, and it is moved to cross a stop line. The tests then let time run
 * and compare what is lit, thrown, moved or hidden with the schedule the settings ask for. Most
 * expectations depend on elapsed time, so changing a wait shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "../vehicle/test_track.h"
#include "modes/race/wipe_out/flamethrower.h"
#include "modes/race/wipe_out/moving_platform.h"
#include "modes/race/wipe_out/rolling_spiky_log.h"
#include "modes/race/wipe_out/spiky_sticks_trap.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "platform/scene/transform.h"
#include "support/test_engine.h"
#include "vehicle/damage/damageable_object.h"

namespace dentwell {
namespace {

constexpr std::string_view kObstacles = "modes/wipe_out/obstacles/";

// The settings are pasted into the spawn text as they are, so they must be a complete pair of
// braces with its contents.
Ref<GameObject> SpawnObstacle(std::string_view name, std::string_view with = "{}", Vec3 at = {}) {
    return TestEngine::Spawn(
        fmt::format("{{template: {}{}, with: {}, position: [{}, {}, {}]}}", kObstacles, name, with, at.x, at.y, at.z));
}

/// A stand-in for a car: a tagged ball that floats where it is put.
Ref<Rigidbody> Car(Vec3 position) {
    return TestEngine::Spawn(fmt::format("{{tag: Player, position: [{}, {}, {}], SphereCollider: {{radius: 0.5}}, "
                                         "Rigidbody: {{useGravity: false, mass: 1150}}}}",
                                         position.x, position.y, position.z))
        ->GetComponent<Rigidbody>();
}

/// Which flamethrowers of a chain are lit, as "1" and "0" in their order.
std::string Lit(const GameObject& chain) {
    // Inactive flamethrowers are included, so the text has one character for each in the chain and
    // a position stands for the same flame throughout.
    std::string lit;
    for (const auto& flame : chain.GetComponentsInChildren<Flamethrower>(Inactive::Include)) {
        lit += flame->IsFireActive() ? '1' : '0';
    }
    return lit;
}

TEST(Flamethrower, BurnsABotOnlyWhenItIsToldTo) {
    for (const bool bots : {true, false}) {
        SCOPED_TRACE(bots);
        // A new track for each case, so burns from the first do not count in the second.
        Vorn::TestTrack track;
        SpawnObstacle("flamethrower", fmt::format("{{onEntry: true, bots: {}}}", bots));
        const auto bot = Vorn::TestTrack::AddCar("with: {tag: Enemy}, position: [0, 0.05, 0]");
        const float before = bot->EngineDamageableObject->Health;
        track.Run(1);
        EXPECT_EQ(bot->EngineDamageableObject->Health < before, bots);
    }
}

TEST(FlameChain, WalksItsDarkPlaceAlongTheRowUntilTheStopLine) {
    TestEngine engine;
    const auto chain = SpawnObstacle("flamethrower_chain", "{count: 3, spacing: 6, lead: 8, width: 6}");
    const auto car = Car({0, 2, -8});
    engine.Frames(2);
    // The first round leaves the last one lit; afterwards the one before each dark place warms up and relights.
    const char* const everySecond[] = {"111", "011", "011", "001", "101", "100", "110", "010", "011"};
    for (const char* expected : everySecond) {
        // Half a second before the check and half after it put each look in the middle of a one
        // second step, away from the moment of change.
        engine.Run(0.5f);
        EXPECT_EQ(Lit(*chain), expected) << Time::SinceSceneLoad();
        if (std::string_view(expected) == "101") {
            // Entering again while the chain runs must not restart it: the sequence has to go on
            // from "101" to "100".
            car->SetPosition({0, 2, -30});  // out and in again, as a second collider would come
            engine.Frames(2);
            car->SetPosition({0, 2, -8});
        }
        engine.Run(0.5f);
    }
    EXPECT_TRUE(engine.Logged("Flamethrower chain gap at 2"));
    // Three flames six apart and 25 more give z 43, which takes the ball over the stop line.
    car->SetPosition({0, 2, 3 * 6 + 25});
    engine.Run(0.2f);
    EXPECT_EQ(Lit(*chain), "000");
    engine.Run(6);
    EXPECT_EQ(Lit(*chain), "000") << "nothing relights once it is stopped";
}

TEST(FlameChain, OfOneStaysDarkThroughItsFirstRoundAndWarmsUpBeforeEachRelighting) {
    TestEngine engine;
    const auto chain = SpawnObstacle("flamethrower_chain", "{count: 1, lead: 8, width: 6}");
    const auto pilot = chain->transform().Find("Flame0/Pilot")->GetComponent<ParticleSystem>();
    Car({0, 2, -8});
    // The offset puts the samples at 0.25, 0.75 and so on, clear of the whole seconds at which the
    // flame changes.
    engine.Run(0.25f);
    std::string lit, warming;
    for (int half = 0; half < 12; ++half) {
        lit += Lit(*chain);
        warming += pilot->IsEmitting() ? '1' : '0';
        engine.Run(0.5f);
    }
    // Two samples make a second: lit for one, dark for three, lit for one, then dark again. The
    // pilot burns in the last dark second before relighting, samples 6 and 7, and again in samples
    // 10 and 11.
    EXPECT_EQ(lit, "110000001100");
    EXPECT_EQ(warming, "000000110011");
}

TEST(LogThrower, RollsALogAlongXEverySecondAndGrowsItsPoolWhenAllAreOut) {
    TestEngine engine;
    // A deck with no edge to roll off: every log stays out.
    TestEngine::Spawn("{layer: Ground, position: [0, -1, 0], BoxCollider: {size: [400, 2, 400]}}");
    SpawnObstacle("log_thrower", "{startAt: -10, stopAt: 40}");
    Car({7, 2, -10});
    engine.Run(0.1f);
    const auto pool = FindObject("ObstaclesPool");
    ASSERT_TRUE(pool);
    // Counts the active logs only; those waiting in the pool are switched off.
    const auto out = [&] {
        return std::ranges::count_if(pool->GetComponentsInChildren<RollingSpikyLog>(Inactive::Include),
                                     [](const auto& log) { return log->gameObject().ActiveSelf(); });
    };
    EXPECT_EQ(out(), 1);
    const auto first = pool->GetComponentsInChildren<RollingSpikyLog>()[0]->GetComponent<Rigidbody>();
    // The throw is an impulse, so the speed is 1760 divided by the log's mass, all of it along x.
    EXPECT_NEAR(first->Velocity().x, 1760 / first->Mass(), 0.3f);  // the template's throw
    EXPECT_NEAR(first->Velocity().z, 0, 0.05f);
    engine.Run(5);
    // One log at the start and one after each of five seconds make six. None comes back, so the
    // pool must hold exactly these.
    EXPECT_EQ(out(), 6);
    EXPECT_EQ(pool->GetComponentsInChildren<RollingSpikyLog>(Inactive::Include).size(), 6u);
    // A second ball on the stop line ends the throwing, while the first still stands at the start.
    Car({7, 2, 40});
    engine.Run(3);
    EXPECT_EQ(out(), 6) << "stopped";
}

TEST(LogThrower, ADrainTakesTheLogsBackForTheNextThrows) {
    TestEngine engine;
    // The deck reaches from x 0 to x 14, so a log rolling along x drops off its far edge.
    TestEngine::Spawn("{layer: Ground, position: [7, -1, 0], BoxCollider: {size: [14, 2, 60]}}");
    SpawnObstacle("log_thrower", "{lane: 14, startAt: -10, stopAt: 400}");
    Car({7, 2, -10});
    engine.Run(12);
    const auto logs = FindObject("ObstaclesPool")->GetComponentsInChildren<RollingSpikyLog>(Inactive::Include);
    // Twelve seconds of throws from five logs is possible only if logs are used again.
    EXPECT_EQ(logs.size(), 5u) << "a log is back before the sixth throw";
    // Those waiting to be thrown again were taken back below the deck's far edge, and are held still there.
    const auto back = std::ranges::count_if(logs, [](const auto& log) {
        // The height shows that the log fell off the deck before it was put away, and the
        // kinematic body that it does not go on falling while it waits.
        return !log->gameObject().ActiveSelf() && log->transform().Position().y < -2 &&
               log->template GetComponent<Rigidbody>()->IsKinematic();
    });
    EXPECT_GT(back, 0);
}

TEST(ArrowsTrap, ShootsEveryBoltAcrossTheRoadAndTheCatcherTakesThemAway) {
    TestEngine engine;
    // The trap hangs at height 20, so its bolts have a long way to fall to the catcher below.
    const auto trap = SpawnObstacle("arrows_trap", "{rows: 1, columns: 2, lead: 6}", {0, 20, 0});
    TestEngine::Spawn(
        "{layer: Trigger, position: [0, -5, 0], BoxCollider: {size: [400, 2, 400], isTrigger: true}, "
        "ObstaclesDestroyer: {}}");
    const auto arrow = trap->transform().Find("Row0/Arrow0")->GetComponent<Rigidbody>();
    engine.Run(0.5f);
    // Nothing is shot before the car comes near.
    EXPECT_EQ(arrow->Velocity(), Vec3());
    const auto car = Car({7, 22, -6});
    engine.Frames(2);
    // An impulse of 5000 on a mass of 125 gives 40 along x, straight across the road.
    EXPECT_NEAR(arrow->Velocity().x, 5000.0f / 125, 1);
    EXPECT_NEAR(arrow->Velocity().z, 0, 0.1f);
    EXPECT_TRUE(trap->transform().Find("Launcher")->gameObject().ActiveSelf());
    // Beyond the trap the launcher has to switch off again.
    car->SetPosition({7, 22, 12});
    engine.Frames(2);
    EXPECT_FALSE(trap->transform().Find("Launcher")->gameObject().ActiveSelf());
    ASSERT_TRUE(engine.RunUntil([&] { return !arrow->gameObject().ActiveSelf(); }, 6));
    EXPECT_TRUE(engine.Logged("Arrow destroyed"));
}

TEST(MovingPlatform, CarriesACarAndStopsAtItsNextReturnToTheStart) {
    struct Case {
        float stopAfter;  // seconds
        Vec3 haltsAt;
    };
    // 20 m at 5 m/s: out in 4 s and back in 8, and from then on round in 8.
    const Case cases[] = {{1, {0, 0, 20}}, {5, {0, 0, 0}}, {9.5f, {0, 0, 0}}};
    for (const auto& [stopAfter, haltsAt] : cases) {
        SCOPED_TRACE(stopAfter);
        TestEngine engine;
        const auto ferry = SpawnObstacle("moving_platform", "{to: [0, 0, 20], speed: 5}");
        const auto platform = ferry->transform().Find("Platform")->GetComponent<MovingPlatform>();
        engine.Run(stopAfter);
        platform->StopMoving();
        ASSERT_TRUE(engine.RunUntil([&] { return !platform->IsMoving(); }, 20));
        EXPECT_LT(Distance(platform->transform().Position(), haltsAt), 0.25f);
        // Two more seconds show that the platform has really halted and was not just passing this
        // point.
        engine.Run(2);
        EXPECT_LT(Distance(platform->transform().Position(), haltsAt), 0.25f);
    }

    TestEngine engine;
    SpawnObstacle("moving_platform", "{to: [0, 0, 20], speed: 5}");
    const auto rider = TestEngine::Spawn(
                           "{tag: Player, position: [0, 0.6, -2], BoxCollider: {size: [1.6, 1, 3.6]}, "
                           "Rigidbody: {mass: 1150}}")
                           ->GetComponent<Rigidbody>();
    engine.Run(2);
    // The platform covers 10 in two seconds, which would take the rider from -2 to about 8. Left
    // behind, it would still be near -2.
    EXPECT_GT(rider->Position().z, 4);
    EXPECT_NEAR(rider->Velocity().z, 5, 0.5f);
}

TEST(Drum, KeepsTurningAboutXWithoutStallingAtAQuarterTurn) {
    TestEngine engine;
    const auto drum = SpawnObstacle("drum", "{spin: 90}");
    const Transform& roller = *drum->transform().Find("Roller");
    const Vec3 up = roller.Up();
    engine.Run(1);
    // At 90 degrees a second the looks come at 90, 180 and, after 3.5 seconds, 315 degrees. The
    // quarter turn is where a rotation kept as separate angles can get stuck.
    EXPECT_LT(Angle(roller.Up(), AngleAxis(90, kRight) * up), 3);
    engine.Run(1);
    EXPECT_LT(Angle(roller.Up(), -up), 3) << "half a turn";
    engine.Run(1.5f);
    EXPECT_LT(Angle(roller.Up(), AngleAxis(315, kRight) * up), 4);
}

TEST(VanishingTile, DropsAwayAfterItsTimeFromATouchAndComesBack) {
    TestEngine engine;
    const auto tile = SpawnObstacle("vanishing_tile", "{disappearTime: 2, away: 3}");
    // Fetched while the slab is still there, because it is switched off later in the test.
    const auto slab = tile->transform().Find("Slab");
    engine.Run(1);
    EXPECT_EQ(tile->GetComponent<Animator>()->CurrentState(), "Idle");
    Car({0, 1, 0});
    // Counted from the touch, the looks come at 1.8, 2.5 and 5.5 seconds. The slab goes at 2 and
    // is back 3 later, at 5, with the Hide state already playing before it goes.
    engine.Run(1.8f);
    EXPECT_TRUE(slab->gameObject().ActiveSelf());
    EXPECT_EQ(tile->GetComponent<Animator>()->CurrentState(), "Hide");
    engine.Run(0.7f);
    EXPECT_FALSE(slab->gameObject().ActiveSelf());
    engine.Run(3);
    EXPECT_TRUE(slab->gameObject().ActiveSelf());
}

TEST(SpikySticks, ThrustOnALoopOrAtEachPush) {
    for (const bool looped : {true, false}) {
        SCOPED_TRACE(looped);
        TestEngine engine;
        const auto sticks = SpawnObstacle("spiky_sticks", fmt::format("{{looped: {}, period: 3.2, reach: 4}}", looped));
        const Transform& rams = *sticks->transform().Find("Rams");
        float farthest = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            engine.Frames(1);
            // Keeps the greatest reach of all frames, so the moment of the thrust does not matter.
            // Without the loop it must stay at 0.
            farthest = std::max(farthest, rams.LocalPosition().x);
        }
        EXPECT_NEAR(farthest, looped ? 4 : 0, 0.05f);
        // The rest concerns a single push, which has to go out almost to the full reach of 4 and
        // come back by itself.
        if (looped) continue;
        sticks->GetComponent<SpikySticksTrap>()->Push();
        ASSERT_TRUE(engine.RunUntil([&] { return rams.LocalPosition().x > 3.9f; }, 1.5f));
        ASSERT_TRUE(engine.RunUntil([&] { return rams.LocalPosition().x < 0.01f; }, 2));
    }
}

}  // namespace
}  // namespace dentwell
