/*
 * Checks the older road and scenery pieces, such as the endless road, the door, the shuttle and
 * the floating gate, in small scenes written as text. A body tagged "Player" rests 50 units up
 * with gravity off, and Visit drops it into a trigger and takes it back. The road tests then read
 * where the road, the trigger and the cars tagged "Enemy" ended up. Those checks build on one
 * another, because a pass moves the trigger forward and the next visit has to go to its new place.
 */
#include "platform/physics/rigidbody.h"
#include "platform/sound/audio_source.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

/// A body tagged "Player" that the test puts into a trigger and takes out again.
Ref<Rigidbody> PlayerBody() {
    // Without gravity the body stays where it is put, so it cannot fall into a trigger between
    // visits.
    return TestEngine::Spawn(
               "{tag: Player, position: [0, 50, 0], SphereCollider: {radius: 0.3}, Rigidbody: {useGravity: false}}")
        ->GetComponent<Rigidbody>();
}

void Visit(TestEngine& engine, Rigidbody& body, Vec3 at) {
    // Three frames inside and three outside let the trigger see both the entry and the exit. Only
    // the position is set, so a speed given to the body beforehand stays with it.
    body.SetPosition(at);
    engine.Frames(3);
    body.SetPosition({0, 50, 0});
    engine.Frames(3);
}

std::vector<Vec3> EnemyPlaces() {
    std::vector<Vec3> places;
    // Callers rely on the order of this list: new cars must come after those already counted.
    for (const auto& body : FindObjectsOfType<Rigidbody>()) {
        if (body->gameObject().Tag() == "Enemy") places.push_back(body->Position());
    }
    return places;
}

TEST(EndlessRoad, EachPassMovesTheRoadOnAndFillsTheNextStretchCloserWithEachLevel) {
    TestEngine engine;
    TestEngine::Spawn(R"({children: [
        {name: Road0, position: [-308, 876, 0]}, {name: Road1, position: [-308, 876, 600]}, {name: Road2, position: [-308, 876, 1200]},
        {name: Traffic, InfinityMode: {enemy: [
          {tag: Enemy, BoxCollider: {size: 1}, Rigidbody: {useGravity: false}}, {tag: Enemy, BoxCollider: {size: 1}, Rigidbody: {useGravity: false}},
          {tag: Enemy, BoxCollider: {size: 1}, Rigidbody: {useGravity: false}}, {tag: Enemy, BoxCollider: {size: 1}, Rigidbody: {useGravity: false}},
          {tag: Enemy, BoxCollider: {size: 1}, Rigidbody: {useGravity: false}}]}},
        {name: End, position: [-308, 880, 600], BoxCollider: {size: [40, 30, 2], isTrigger: true},
         MoveRoad: {roads: [Road0, Road1, Road2], infinity: Traffic}}]})");
    const auto player = PlayerBody();
    const auto end = FindObject("End");
    // Passes at 600, 1200 and 1800: the second reaches the first level of 1200 m, and the spacing falls from 300 to
    // 295.
    const std::tuple<float, std::size_t, float> passes[] = {{600, 2, 0}, {1200, 3, 600}, {1800, 3, 1200}};
    std::size_t before = 0;
    for (const auto& [at, cars, movedRoad] : passes) {
        // Reads the trigger's position afresh, since the previous pass has moved it 600 further.
        Visit(engine, *player, end->transform().Position());
        const auto places = EnemyPlaces();
        ASSERT_EQ(places.size() - before, cars) << at;
        // Skips the cars of earlier passes, which are still on the road.
        for (const Vec3& place : std::span(places).subspan(before)) {
            // The four lanes that a car may be placed in.
            EXPECT_THAT(place.x, testing::AnyOf(-318, -311, -305, -298));
            EXPECT_FLOAT_EQ(place.y, 878.91f);
            EXPECT_GE(place.z, at + 600);
            EXPECT_LT(place.z, at + 1200);
        }
        before = places.size();
        EXPECT_FLOAT_EQ(end->transform().Position().z, at + 600);
        // The piece that moves jumps over all three lengths, 3 x 600 = 1800. In the first pass
        // Road0 goes from 0 to 1800, and in the second Road1 goes from 600 to 2400.
        EXPECT_FLOAT_EQ(FindObject(fmt::format("Road{}", static_cast<int>(movedRoad) / 600))->transform().Position().z,
                        movedRoad + 1800);
        // Longer than the second that the trigger needs before it can answer again.
        engine.Run(1.1f);
    }

    // Within a second of a pass the trigger is not yet armed again.
    Visit(engine, *player, end->transform().Position());
    // The trigger stood at 2400 and the visit above took it to 3000. This visit goes to 3000 and
    // is ignored, or the trigger would be at 3600.
    Visit(engine, *player, end->transform().Position());
    EXPECT_FLOAT_EQ(end->transform().Position().z, 3000);
}

TEST(EndlessRoad, InItsRammingModeAPassSendsAColumnOfCarsHeadOnAtTheTarget) {
    TestEngine engine;
    TestEngine::Spawn(R"({children: [
        {name: Road0}, {name: Road1}, {name: Road2}, {name: Mark, position: [-305, 876, 900], Rigidbody: {isKinematic: true}},
        {name: Rammers, position: [0, 0, 600], TrafficTaranmMode: {maxLenAuto: 3, Targets: [Mark], auto: [
          {tag: Enemy, active: false, BoxCollider: {size: 1}, Rigidbody: {useGravity: false}}]}},
        {name: End, position: [-308, 880, 600], BoxCollider: {size: [40, 30, 2], isTrigger: true},
         MoveRoad: {roads: [Road0, Road1, Road2], mode: 3, modeTaran: Rammers}}]})");
    const auto player = PlayerBody();
    Visit(engine, *player, FindObject("End")->transform().Position());
    const auto places = EnemyPlaces();
    // A single car is listed as the pattern and three come out, as maxLenAuto asks. The pattern is
    // inactive and is not counted.
    ASSERT_EQ(places.size(), 3u);
    for (std::size_t k = 0; k < places.size(); ++k) {
        EXPECT_FLOAT_EQ(places[k].x, -305);
        EXPECT_FLOAT_EQ(places[k].y, 876);
        // The column begins 340 beyond the 600 where the trigger stood and has gaps of 60: 940,
        // 1000 and 1060. Its x and y are those of Mark.
        EXPECT_FLOAT_EQ(places[k].z, 600 + 340 + 60 * static_cast<float>(k));
    }
    for (const auto& body : FindObjectsOfType<Rigidbody>()) {
        if (body->gameObject().Tag() == "Enemy") {
            // Turned by 180 degrees, the cars face back down the road, towards smaller z.
            EXPECT_NEAR(body->transform().EulerAngles().y, 180, 0.1f);
        }
    }
}

TEST(ClassicProps, ADoorGivenNoTimeOpensAtOnceAndAShuttleWithNoWayToGoMakesNoSound) {
    TestEngine engine;
    const auto door = TestEngine::Spawn("{OpenDoor: {TimeScale: 0, EndRot: [-10, 30, 0]}}");
    // Start and end are the same point, so there is no crossing to accompany with sound.
    const auto still = TestEngine::Spawn(
        "{position: [5, 0, 0], AudioSource: {clip: Sounds/NonLanguage/train_horn, playOnAwake: false}, Rigidbody: "
        "{isKinematic: true},"
        " MoveRB: {StartPosition: [1, 0, 0], EndPosition: [1, 0, 0], audioSource: .}}");
    // A way of 4 at a speed of 2 takes 2 s. The clip does not play on awake, so the sound has to
    // come from the shuttle's own start.
    const auto moving = TestEngine::Spawn(
        "{position: [5, 0, 0], AudioSource: {clip: Sounds/NonLanguage/train_horn, playOnAwake: false}, Rigidbody: "
        "{isKinematic: true},"
        " MoveRB: {StartPosition: [0, 0, 0], EndPosition: [4, 0, 0], Speed: 2, audioSource: .}}");
    engine.Frames(2);
    const Vec3 angles = door->transform().LocalEulerAngles();
    // Compares the rotations, not the three angles, because one rotation can be written in several
    // ways, such as 350 for -10.
    EXPECT_NEAR(Angle(Euler(angles), Euler(-10, 30, 0)), 0, 0.1f);
    EXPECT_FALSE(still->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(moving->GetComponent<AudioSource>()->IsPlaying());
    // A clip of 2.2 s over a crossing of 2 s.
    EXPECT_NEAR(moving->GetComponent<AudioSource>()->Pitch(), 1.1f, 0.01f);
}

TEST(ClassicProps, AFloatingGateRisesOnlyForThePlayerAndOnlyOnce) {
    TestEngine engine;
    TestEngine::Spawn(
        "{name: Gate, BoxCollider: {size: 4, isTrigger: true}, GravityOff: {_velocityScaler: 200},"
        " children: [{name: Block, position: [3, 0, 0], BoxCollider: {size: 1}, Rigidbody: {startAsleep: true}}]}");
    const auto block = TestEngine::Find<Rigidbody>("Block");
    const auto stranger =
        TestEngine::Spawn(
            "{tag: Enemy, position: [0, 50, 0], SphereCollider: {radius: 0.3}, Rigidbody: {useGravity: false}}")
            ->GetComponent<Rigidbody>();
    const auto player = PlayerBody();
    Visit(engine, *stranger, {});
    // Exactly zero: a body with another tag must leave the block untouched.
    EXPECT_EQ(block->Velocity(), Vec3());
    // Visit does not clear this speed, so the player is moving when it appears in the gate.
    player->SetVelocity({0, 0, 10});
    Visit(engine, *player, {});
    const float flung = block->Velocity().x;
    EXPECT_GT(flung, 1);
    // The block has been flung sideways and has not begun to fall, so gravity is not acting on it
    // yet.
    EXPECT_NEAR(block->Velocity().y, 0, 0.01f);
    engine.Run(1.2f);
    // After 1.2 s it is falling, so gravity has come back.
    EXPECT_LT(block->Velocity().y, -1);
    Visit(engine, *player, {});
    // A second push would raise the sideways speed above the first one; the small margin is for
    // rounding.
    EXPECT_LT(block->Velocity().x, flung + 0.01f);
}

}  // namespace
}  // namespace dentwell
