/*
 * Runs tagged bodies, and in one test a real car, into props made from the crate template, and
 * checks when they break, what becomes of the pieces and how a level's clock answers. Crates made
 * through the fixture report to one shared break counter. Ram launches the bodies, waits and
 * removes them, which costs 0.3 s of game time per call. The tests of expiry and of the level
 * clock include that time in their sums.
 */
#include "../vehicle/test_track.h"
#include "gameplay/demolition/destructible_object.h"
#include "gameplay/demolition/destructible_part.h"
#include "player/hud/timer_display.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

class Demolition : public testing::Test {
protected:
    // The box is 2 m high and centred at -1, which puts the floor's surface at y = 0.
    Demolition() { engine.Spawn("{position: [0, -1, 0], BoxCollider: {size: [400, 2, 400]}}"); }

    Ref<DestructibleObject> Crate(std::string_view more = "") {
        const auto crate =
            engine.Spawn(fmt::format("{{template: props/crate, {}}}", more))->GetComponent<DestructibleObject>();
        crate->OnObjectDestructed.Add([this] { ++breaks; });
        return crate;
    }

    /// Bodies with these tags run into what stands at `x`, side by side, along z.
    void Ram(std::initializer_list<std::string_view> tags, float x = 0) {
        std::vector<Ref<GameObject>> rams;
        for (const std::string_view tag : tags) {
            // At 10 m/s a body covers 3 m in the 0.3 s run, enough to reach a prop from 2 m away.
            // Without gravity it keeps its height, and with a radius of 0.2 m and 0.5 m spacing
            // neighbours don't touch.
            rams.push_back(
                engine.Spawn(fmt::format("{{tag: {}, position: [{}, 0.5, -2], SphereCollider: {{radius: 0.2}}, "
                                         "Rigidbody: {{useGravity: false}}}}",
                                         tag, x + 0.5f * static_cast<float>(rams.size()))));
            rams.back()->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
        }
        engine.Run(0.3f);
        // A body left behind could run into a prop that a later call is meant to break.
        for (const auto& ram : rams) Destroy(ram);
    }

    TestEngine engine;
    int breaks = 0;
};

TEST_F(Demolition, OnlyACarBreaksAPropAndOnlyOnce) {
    const auto crate = Crate();
    Ram({"Stone"});
    EXPECT_EQ(breaks, 0);
    // Both tags break props, and both bodies arrive together, so a second hit on an already broken
    // crate is covered too.
    Ram({"Enemy", "Player"});
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(FindObject("Model"));
    const auto pieces = crate->GetComponentsInChildren<DestructiblePart>();
    ASSERT_EQ(pieces.size(), 8u);
    engine.Run(0.2f);
    for (const auto& piece : pieces) EXPECT_GT(piece->transform().Position().z, 1);
    engine.Run(11);
    EXPECT_TRUE(crate->GetComponentsInChildren<DestructiblePart>().empty());
}

TEST_F(Demolition, APropIsWholeAgainAfterEachReuseAndExpiresEvenWhenBroken) {
    const auto crate = Crate("DestructibleObject: {LifeDuration: 3}");
    // The pieces are inactive while the prop is whole, so a plain lookup would miss them.
    const auto piece = crate->GetComponentInChildren<DestructiblePart>(Inactive::Include);
    const Vec3 place = piece->transform().LocalPosition();
    int expiries = 0;
    crate->OnLifeDurationExpired.Add([&] { ++expiries; });
    for (int round = 1; round <= 2; ++round) {
        crate->OnDespawn();
        crate->ReturnToDefaultPosition();
        crate->OnSpawn();
        EXPECT_TRUE(FindObject("Model"));
        EXPECT_FALSE(piece->gameObject().ActiveSelf());
        // Comparing a world position with a local one works only because this crate stands
        // unturned at the origin.
        EXPECT_LT(Distance(piece->transform().Position(), place), 0.001f);
        Ram({"Player"});
        EXPECT_EQ(breaks, round);
        engine.Run(2);
    }
    // Each round takes 0.3 + 2 = 2.3 s, or 4.6 s in all, yet the 3 s life has not run out, so
    // OnSpawn starts it afresh. One more second makes 3.3 s since the last spawn.
    EXPECT_EQ(expiries, 0);
    engine.Run(1);
    EXPECT_EQ(expiries, 1);
    EXPECT_FALSE(crate->gameObject().ActiveSelf());
}

TEST_F(Demolition, WhatStoodOnABrokenPropFalls) {
    Crate();
    const auto upper = Crate("position: [0, 1.5, 0]");
    // Gives the upper crate time to settle. The ram then passes at a height of 0.5 m and meets
    // only the lower one.
    engine.Run(1);
    Ram({"Player"});
    engine.Run(1);
    EXPECT_LT(upper->transform().Position().y, 1);
}

TEST(BrokenProp, HurtsACarLikeTheLightThingItWas) {
    Vorn::TestTrack track;
    track.Spawn("{template: props/crate, position: [0, 0, 8]}");
    track.TakeCar();
    track.Place({}, 0, 90);
    track.Run(1);
    // Proves that the crate was really broken; a car that missed it would pass the health check
    // below just as well.
    EXPECT_TRUE(FindObject("Piece"));
    EXPECT_GT(track.car->CarHealth()->GetCurrentHealth(), 0.97f);
}

TEST_F(Demolition, TheLevelRuleTurnsBrokenPropsIntoTime) {
    engine.Spawn(R"(
        DemolitionLevelController: {timer: Clock, levelTime: 6, destructibleObjects: [P0, P1, P2, P3]}
        children:
          - each: [{i: 0, type: None}, {i: 1, type: Target}, {i: 2, type: Forbidden}, {i: 3, type: Forbidden}]
            name: P$(i)
            template: props/crate
            position: [$(i * 20), 0, 0]
            DestructibleObject: {destrucibleType: $type}
          - {name: Clock, Text: {}, TimerDisplay: {timerText: ., timeAddDisplay: Bonus}}
          - {name: Bonus, active: false, BonusApplyDisplay: {icon: Icon, text: .}, Text: {}, children: [{name: Icon, Image: {}}]})");
    const auto timer = engine.Find<TimerDisplay>("Clock");
    // Each ram costs 0.3 s of clock: 6 - 0.3 = 5.7 for the plain prop, 5.7 - 0.3 + 10 = 15.4 for
    // the target, and 15.4 - 0.3 - 10 = 5.1 for the forbidden one. The props stand 20 m apart so
    // that a ram reaches just one.
    for (const auto& [x, secondsLeft] : {std::pair{0.0f, 5.7f}, {20.0f, 15.4f}, {40.0f, 5.1f}}) {
        Ram({"Player"}, x);
        EXPECT_NEAR(timer->TimeLeft(), secondsLeft, 0.1f);
    }
    EXPECT_FALSE(engine.Logged("GAME OVER"));
    // Another ten seconds off the 5.1 left takes the clock below zero, which ends the game.
    Ram({"Player"}, 60);
    EXPECT_TRUE(engine.Logged("GAME OVER"));
}

}  // namespace
}  // namespace dentwell
