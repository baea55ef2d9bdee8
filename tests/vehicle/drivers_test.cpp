/*
 * Runs computer drivers in a simulated world and checks where they go and what they hit. Routes
 * are built from waypoints or loaded from content before the bot is added, and the bot then drives
 * by itself while the test polls it under a time limit. The race and drift tests follow such a
 * route and measure progress and sideways error along it. The pursuit tests have no route and look
 * at which car is chased and whether it loses health.
 */
#include "vehicle/drivers/drift_ai_control.h"
#include "vehicle/drivers/pursuit_ai_control.h"
#include "vehicle/drivers/pursuit_targets.h"
#include "vehicle/drivers/race_ai_control.h"
#include "vehicle/health/car_health.h"
#include "vehicle/test_track.h"

namespace dentwell::Vorn {
namespace {

using testing::ElementsAre;

/// Waypoint n has an overtaking zone of n metres.
Ref<AIPath> AddRoute(const std::vector<Vec3>& points, bool looped, float speedLimit = 20) {
    return GameObject::Create("Route")->AddComponent<AIPath>([&](AIPath& route) {
        route.LoopedPath = looped;
        route.AIConfigAsset = Resources::Load<BaseAIConfigAsset>("drivers/race");
        for (const Vec3& position : points) {
            Transform& point = GameObject::Create("Point", route.transform())->transform();
            point.SetPosition(position);
            // The size is read before the push, so the first waypoint gets 0, the next 1 and so
            // on. The route tests rely on this to see how neighbouring values are blended.
            route.Waypoints.push_back({point, static_cast<float>(route.Waypoints.size()), 0, speedLimit});
        }
    });
}

// Driver is just the component wanted back and has to be on the spawned car, through `more` or the
// character's file. It need not steer: the test with a map asks for CarHealth.
template <class Driver>
Ref<Driver> AddBot(std::string_view more, std::string_view character = "hatchback") {
    return TestTrack::AddCar(fmt::format("tag: Enemy, {}", more), fmt::format("cars/fleet/{}", character))
        ->GetComponent<Driver>();
}

/// How far the car is from its route, sideways.
float OffLine(const PositioningAIControl& bot) {
    const RoutePoint& point = bot.ProgressPoint();
    // Only the part across the route counts. Being ahead of or behind the progress point adds
    // nothing, and neither does height on a level stretch.
    return std::abs(Dot(bot.transform().Position() - point.Position, Cross(kUp, point.Direction)));
}

TEST(Routes, WrapOrEndAndBlendTheirWaypoints) {
    TestEngine engine;
    const auto loop = AddRoute({{0, 0, 0}, {0, 0, 25}, {25, 0, 25}, {25, 0, 0}}, true, 200);
    EXPECT_EQ(loop->Length(), 100);
    // Distances wrap both ways on a loop of 100: 130 - 100 and -70 + 100 are both 30.
    for (const float same : {130.0f, -70.0f}) {
        EXPECT_LT(Distance(loop->GetRoutePoint(same).Position, loop->GetRoutePoint(30).Position), 0.001f);
    }
    // The curve is a Catmull-Rom spline, so it bulges outside the square. Halfway along the first
    // side, x is (-25 + 9 * 0 + 9 * 0 - 25) / 16 = -3.125, from the last, first, second and third
    // waypoints.
    EXPECT_LT(Distance(loop->GetRoutePoint(12.5f).Position, {-3.125f, 0, 12.5f}), 0.001f);
    // Halfway along the closing side, the values of waypoints 3 and 0 blend to 1.5.
    EXPECT_FLOAT_EQ(loop->GetRoutePoint(87.5f).OvertakeZoneLeft, 1.5f);
    // The waypoints ask for 200, but the route caps the limit at 150.
    EXPECT_EQ(loop->GetRoutePoint(0).SpeedLimit, 150);

    const auto open = AddRoute({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, false);
    EXPECT_EQ(open->GetRoutePoint(15).OvertakeZoneLeft, 1.5f);
    // An open route holds its last point instead of wrapping.
    EXPECT_EQ(open->GetRoutePoint(99).Position, Vec3(0, 0, 20));
    EXPECT_EQ(AIPath::FirstPath(), loop);
}

TEST(Routes, OneThatCannotBeFollowedStopsItsDriverWithOneError) {
    // The three cases are no route at all, a single waypoint, and two in the same place, which
    // give a route of no length.
    for (const std::vector<Vec3>& points : {std::vector<Vec3>{}, {Vec3(1)}, {Vec3(1), Vec3(1)}}) {
        TestTrack track;
        if (!points.empty()) AddRoute(points, true);
        const auto bot = AddBot<RaceAIControl>("RaceAIControl: {}");
        track.Run(0.2f);
        EXPECT_FALSE(bot->IsEnabled());
        // Exactly one error over many frames: a driver that stayed enabled could repeat it in each
        // of them.
        EXPECT_THAT(track.TakeErrors(), ElementsAre("AIPath not found"));
    }
}

TEST(RaceBots, FourLapTheCircuitTenTimesUnaided) {
    TestTrack track;
    const auto route = track.Spawn("template: test_circuit")->GetComponent<AIPath>();
    std::vector<Ref<RaceAIControl>> bots;
    int resets = 0;
    for (const char* character : {"van", "hatchback", "drift_coupe", "supercar"}) {
        // The size is read before the bot is added, so they line up at 30, 16, 2 and -12.
        const float z = 30 - 14.0f * static_cast<float>(bots.size());
        bots.push_back(AddBot<RaceAIControl>(fmt::format("position: [0, 0, {}], RaceAIControl: {{}}", z), character));
        bots.back()->GetComponent<CarController>()->ResetVehicleAction.Add([&] { ++resets; });
    }
    float widest = 0;
    const auto allDone = [&] {
        // The widest error is updated before the check for the finish, because all_of stops at the
        // first bot that is not done and would skip the rest. ProgressDistance keeps counting
        // across laps, so it can be compared with ten of them.
        for (const auto& bot : bots) widest = std::max(widest, OffLine(*bot));
        return std::ranges::all_of(bots,
                                   [&](const auto& bot) { return bot->ProgressDistance() > 10.2f * route->Length(); });
    };
    EXPECT_TRUE(track.RunUntil(allDone, 480));
    EXPECT_LT(widest, 7);
    EXPECT_EQ(resets, 0);
}

TEST(RaceBots, PassAParkedCarBoostInAZoneAndStopAtTheEnd) {
    TestTrack track;
    track.Spawn(R"({SplineContainer: {points: [[0, 0, 0], [0, 0, 300]]},
                    AIPath: {along: {line: .}, MaxSpeedLimit: 12, AIConfigAsset: drivers/race}})");
    // With a probability of 1 the boost does not depend on chance. The box is 20 long and begins
    // at 190, well beyond the parked car at 100, so a boosting bot has already passed it.
    track.Spawn("{position: [0, 0, 200], BoxCollider: {size: 20, isTrigger: true}, AITrigger: {BoostProbability: 1}}");
    const auto parked = track.AddCar("position: [0.3, 0, 100]");
    const auto bot = AddBot<RaceAIControl>("position: [0, 0, 20], RaceAIControl: {}");
    track.Frames(2);
    // Progress starts at the bot's own place on the route and not at zero.
    EXPECT_NEAR(bot->ProgressDistance(), 20, 0.6f);

    ASSERT_TRUE(track.RunUntil([&] { return bot->Boost(); }));
    EXPECT_EQ(parked->CarHealth()->GetCurrentHealth(), 1);
    ASSERT_TRUE(track.RunUntil([&] { return bot->Finished(); }));
    EXPECT_FALSE(bot->Boost());
    track.Run(6);
    EXPECT_LT(bot->Car()->CurrentSpeed(), 0.1f);
    bot->ResetAI();
    EXPECT_FALSE(bot->Finished());
}

TEST(RaceBots, AStuckOneReversesAndIsResetWhenThatDoesNotHelp) {
    TestTrack track;
    AddRoute({{0, 0, 0}, {0, 0, 200}}, false);
    // The clock stands at ten seconds before the bot exists, so a timer counted from zero instead
    // of from the bot's start would show up as a reset that comes too early.
    track.Run(10);
    // The near face is at 2.1, right in front of the nose, and the wall is too wide to steer
    // round.
    track.Block({0, 2, 2.6f}, {20, 4, 1});
    const auto bot = AddBot<RaceAIControl>("RaceAIControl: {}");
    bool reset = false;
    bot->GetComponent<CarController>()->ResetVehicleAction.Add([&] { reset = true; });
    ASSERT_TRUE(track.RunUntil([&] { return bot->Reverse(); }, 3));
    ASSERT_TRUE(track.RunUntil([&] { return !bot->Reverse(); }, 3));
    EXPECT_LT(bot->transform().Position().z, -2);
    EXPECT_FALSE(reset);

    // Reversing has freed the bot, so it is put back against the wall at a standstill. Being stuck
    // again must now lead to a reset.
    bot->Car()->RB()->SetVelocity({});
    bot->Car()->RB()->SetPosition({});
    EXPECT_TRUE(track.RunUntil([&] { return reset; }, 4));
}

TEST(RaceBots, ALimitOfZeroLeavesThePedalsAlone) {
    TestTrack track;
    AddRoute({{0, 0, 0}, {0, 0, 200}}, false, 0);
    const auto bot = AddBot<RaceAIControl>("RaceAIControl: {}");
    track.Frames(2);
    EXPECT_EQ(bot->Vertical(), 0);
}

TEST(DriftBots, SlideRoundTheCircuit) {
    TestTrack track;
    const auto route =
        track.Spawn("{template: test_circuit, AIPath: {along: {cornering: 14}}}")->GetComponent<AIPath>();
    const auto bot = AddBot<DriftAIControl>("DriftAIControl: {AIConfigAsset: drivers/drift}", "drift_coupe");
    float sliding = 0;
    float widest = 0;
    const auto done = [&] {
        const CarController& car = *bot->GetComponent<CarController>();
        // A frame's length is added per call, so the sum is in seconds only while the condition is
        // polled once a frame. Slow frames are left out, since the angle of a tiny velocity says
        // little.
        if (car.CurrentSpeed() > 6 && std::abs(car.VelocityAngle()) > 15) sliding += TestEngine::kFrame;
        widest = std::max(widest, OffLine(*bot));
        return bot->ProgressDistance() > 3 * route->Length();
    };
    EXPECT_TRUE(track.RunUntil(done, 140));
    EXPECT_GT(sliding, 5);
    EXPECT_LT(widest, 8);
}

TEST(Pursuers, WaitBehindAWallAndRamThePlayerOnSight) {
    TestTrack track;
    track.TakeCar("position: [0, 0, 60]");
    const auto wall = track.Block({0, 2, 30}, {30, 4, 1});
    const auto bot =
        AddBot<PursuitAIControl>("PursuitAIControl: {AIConfigAsset: drivers/pursuit, playerIsOnlyTarget: true}");
    track.Run(3);
    EXPECT_TRUE(bot->HandBrake());

    wall->SetActive(false);
    ASSERT_TRUE(track.RunUntil([&] { return bot->InPursuit(); }, 2));
    // The player is set moving across the bot's line, so the bot has to follow it and cannot just
    // drive straight on.
    track.Place({0, 0, 60}, 90, 25);
    EXPECT_TRUE(track.RunUntil([&] { return track.car->CarHealth()->GetCurrentHealth() < 1; }, 15));

    track.car->CarHealth()->AddDamage(9999);
    track.Run(0.1f);
    EXPECT_EQ(bot->Vertical(), 0);
}

TEST(Pursuers, TakeTurnsAtThePlayerAndAnotherCarAndDropOneThatIsGone) {
    // Gives the same car to both questions, so the only choice left to the bot is between the
    // player and that car.
    struct OneOtherCar : Component, IPursuitTargets {
        Ref<CarController> RandomTarget(const CarController&) override { return other; }
        Ref<CarController> NearestTarget(const CarController&, Vec3) override { return other; }
        Ref<CarController> other;
    };
    TestTrack track;
    track.TakeCar("position: [0, 0, -900]");
    const auto registry = GameObject::Create("Cars")->AddComponent<OneOtherCar>();
    registry->other = track.AddCar("tag: Enemy, position: [0, 0, -800]");
    InstanceOf<IPursuitTargets>() = registry;
    const auto bot = AddBot<PursuitAIControl>("PursuitAIControl: {AIConfigAsset: drivers/pursuit}");
    // Sampled every 8 seconds, the target alternates: player, other car, player.
    for (const auto& target : {track.car, registry->other, track.car}) {
        track.Run(8);
        EXPECT_EQ(bot->TargetRB, target->RB());
    }
    Destroy(track.car->gameObject());
    // The player vanishes during its own turn, and the bot must change target within a tenth of a
    // second.
    track.Run(0.1f);
    EXPECT_EQ(bot->TargetRB, registry->other->RB());
}

TEST(Pursuers, OneWithAMapFindsItsWayRoundAWall) {
    TestEngine engine;
    TestTrack::Block({0, -1, 0}, {120, 2, 120});
    // The wall spans -25 to 25 in x, with the bot and the player on opposite sides of its middle.
    // Floor and wall are in place before the surface is spawned, so that the map can take them
    // into account.
    TestTrack::Block({0, 2, 0}, {50, 4, 1});
    engine.Spawn("NavMeshSurface: {agentRadius: 3}");
    const auto player = TestTrack::AddCar("position: [0, 0, 25]");
    // With speed 0 the Scout agent does not move under its own power, so the car has to do the
    // driving.
    const auto bot = AddBot<CarHealth>(R"(position: [0, 0, -25],
        PursuitAINavMeshControl: {AIConfigAsset: drivers/pursuit, agent: Scout},
        children: [{name: Scout, NavMeshAgent: {speed: 0}, EnemyTargetNavMeshAgent: {agent: .}}])");
    ASSERT_TRUE(engine.RunUntil([&] { return bot->transform().Position().z > 8; }, 12));
    // Full health here means that the bot went round the wall without damaging itself on it.
    EXPECT_EQ(bot->GetCurrentHealth(), 1);
    EXPECT_TRUE(engine.RunUntil([&] { return player->CarHealth()->GetCurrentHealth() < 1; }, 10));
}

}  // namespace
}  // namespace dentwell::Vorn
