/*
 * Puts simulated cars on floors, slopes, ramps, loops and moving bodies and holds their speed,
 * pose and wheel contacts against physics worked out by hand. The fixture's cases build some
 * ground, place a Rig on it, set torque, brake or steering, step the scene and then measure. The
 * two side-by-side cases start an engine of their own instead, play one fixed script twice under
 * different scheduling and compare the bodies' state as bits. There a difference in the last bit
 * of a single float is a failure, so both runs must spawn and drive everything in the same order.
 */
#include <bit>

#include "platform/core/workers.h"
#include "platform/physics/dynamics/tyre.h"
#include "platform/physics/physics_scene.h"

namespace dentwell {
namespace {

constexpr float kGravity = 9.81f;
// At the 0.35 radius used below this asks for 4000 / 0.35, some 11400 N at a wheel, which is
// nearly the weight of the whole car (1300 * 9.81 = 12753 N).
constexpr float kFullBrake = 4000;

class PhysicsWheels : public PhysicsScene {
protected:
    /// A rig on a slope that falls away ahead of it, turned on the spot by `yaw`.
    static Rig OnSlope(float degrees, float yaw, float x) {
        const Quat slope = Euler(degrees, 0, 0);
        // The box is 2 high with its centre 1 below its origin, so its top face runs through {x,
        // 0, 0}: the very point where the rig is put down.
        TestEngine::Spawn("{BoxCollider: {center: [0, -1, 0], size: [20, 2, 200]}}")
            ->transform()
            .SetWorldPose({{x, 0, 0}, slope});
        // The yaw stands on the right and so is applied first, about the slope's own normal, which
        // keeps all wheels on the surface. In the other order the car would turn about the world's
        // vertical and be tilted out of the slope's plane.
        return Rig({{x, 0, 0}, slope * Euler(0, yaw, 0)});
    }

    /// The body's acceleration over the next step, in g.
    Vec3 StepAndFeel(const Rig& rig) {
        // Speed gained in one step, divided by what gravity alone would add in it: a car at rest
        // feels 0, one in free fall -1 on y. Adding kUp to the result gives the load that the
        // ground puts on the car.
        const Vec3 before = rig.body->Velocity();
        Steps();
        return (rig.body->Velocity() - before) / (Time::kFixedStep * kGravity);
    }
};

TEST_F(PhysicsWheels, ACarStandsStillAndLevelWhereItWasPutWhateverItsBalance) {
    MeshFloor(10, 3);
    const Rig rig;
    // Off centre to the right and to the front, so the four springs carry unequal loads and the
    // car would lean or creep if they were not balanced.
    rig.body->SetCenterOfMass({0.1f, 0.45f, 0.4f});
    Run(10);
    EXPECT_LT(Length(rig.body->Position()), 0.001f);
    EXPECT_LT(Angle(rig.Up(), kUp), 0.1f);
    float load = 0;
    for (const auto& wheel : rig.wheels) load += wheel->GetGroundHit().value().force;
    // The springs together carry the whole weight, 1300 * 9.81 = 12753 N, whichever way it is
    // shared out.
    EXPECT_NEAR(load, 1300 * kGravity, 10);
    // Wheel 1 is at the corner towards which the centre of mass was moved, wheel 2 at the one
    // diagonally opposite.
    EXPECT_GT(rig.wheels[1]->GetGroundHit()->force, 1.5f * rig.wheels[2]->GetGroundHit()->force);
    EXPECT_NEAR(rig.wheels[0]->GetWorldPose().position.y, 0.35f, 0.001f);
}

TEST_F(PhysicsWheels, BrakesHoldOnASlopeWhicheverWayTheCarFaces) {
    for (const float yaw : {0.0f, 45.0f, 90.0f, 180.0f}) {
        // The yaw doubles as the place on x. Earlier slopes and cars stay in the scene, and steps
        // of at least 45 keep the slopes, 20 wide each, from overlapping.
        const Rig rig = OnSlope(15, yaw, yaw);
        rig.Brake(kFullBrake);
        Run(2);
        // A centimetre is allowed while the springs take up the weight. From here on only creep
        // counts: less than a millimetre in ten seconds.
        const Vec3 settled = rig.body->Position();
        EXPECT_LT(Distance(settled, {yaw, 0, 0}), 0.01f) << yaw;
        Run(10);
        EXPECT_LT(Distance(rig.body->Position(), settled), 0.001f) << yaw;
    }
}

TEST_F(PhysicsWheels, TheLeastTorqueFreesACarThatIsParkedOnAGentleSlope) {
    const Rig rig = OnSlope(4, 0, 0);
    Run(3);
    EXPECT_LT(rig.Speed(), 0.001f);
    // Far too little to move a car by itself: a torque other than zero merely ends the hold that
    // keeps an undriven car parked, and gravity does the rest. After 3 s that gives 3 * 9.81 *
    // sin(4°), about 2.05 m/s.
    rig.Drive(1e-7f);
    Run(3);
    EXPECT_NEAR(rig.Speed(), 3 * kGravity * std::sin(4 * kDegToRad), 0.15f);
}

TEST_F(PhysicsWheels, ItRunsStraightAndSmoothOverMeshSeamsAtAnyPace) {
    MeshFloor(240, 3);
    for (const float speed : {0.4f, 1.2f, 60.0f}) {
        const Rig rig({{speed, 0, -330}, Euler(0, 7, 0)}, speed);
        rig.Drive(speed);
        Run(1);
        float roughest = 0;
        // One second to settle and 450 steps of 0.02 s make up the ten seconds that the distance
        // below is reckoned with.
        for (int i = 0; i < 450; ++i) roughest = std::max(roughest, Length(StepAndFeel(rig)));
        // Turning the path back by the 7 degrees of the start puts the distance covered on z and
        // the drift to the side on x.
        const Vec3 way = Euler(0, -7, 0) * (rig.body->Position() - Vec3(speed, 0, -330));
        EXPECT_LT(roughest, 0.03f) << speed;
        EXPECT_LT(std::abs(way.x), 0.1f) << speed;
        EXPECT_NEAR(way.z, speed * 10, speed) << speed;
        // Rolling without slip, the wheel turns at speed / radius: at 60 m/s that is 171 rad/s, or
        // about 1637 turns a minute, with 15 allowed either way.
        EXPECT_NEAR(rig.wheels[0]->Rpm(), rig.Speed() / 0.35f * 60 / (2 * kPi), speed / 4) << speed;
        // The first two starts are only 0.8 apart on x, so a car left standing would be in the way
        // of the next one.
        DestroyNow(rig.body->gameObject());
    }
}

TEST_F(PhysicsWheels, TorqueDrivesItUntilTheWheelsSpinAndAFullBrakeLocksThem) {
    Floor();
    const Rig rig;
    rig.Drive(500);
    Run(4);
    // Two driven wheels push with 2 * 500 / 0.35 = 2857 N. Over 1340 that is 2.13 m/s², hence
    // about 8.5 m/s after 4 s.
    EXPECT_NEAR(rig.Speed(), 4 * (2 * 500 / 0.35f) / 1340, 0.3f);
    // A tyre needs a little slip to pass on any force, so the lower bound matters as much as the
    // upper one, which says that it still grips.
    EXPECT_THAT(rig.wheels[2]->GetGroundHit()->forwardSlip, testing::AllOf(testing::Gt(0.02f), testing::Lt(0.3f)));

    rig.Drive(2500);
    Run(0.5f);
    EXPECT_GT(rig.wheels[2]->GetGroundHit()->forwardSlip, 2);
    // Wheel 0 is not driven and turns with the road, which makes it the measure for how far the
    // driven wheel has run away.
    EXPECT_GT(rig.wheels[2]->Rpm(), 3 * rig.wheels[0]->Rpm());

    rig.Drive(0);
    rig.Brake(kFullBrake);
    Run(0.4f);
    EXPECT_EQ(rig.wheels[2]->Rpm(), 0);
    // A slip of -1 is that of a wheel standing still while the road passes beneath it.
    EXPECT_FLOAT_EQ(rig.wheels[0]->GetGroundHit()->forwardSlip, -1);
    // With all tyres sliding, their grip has come down to the flat end of the friction curve. The
    // tyres carry the full weight, so the deceleration in g equals the friction value itself.
    EXPECT_NEAR(StepAndFeel(rig).z, -rig.wheels[0]->forwardFriction.asymptoteValue, 0.02f);
    Run(4);
    EXPECT_LT(rig.Speed(), 0.001f);

    rig.Brake(0);
    // Torque below zero drives backwards: 2 * 300 / 0.35 / 1340 is 1.28 m/s², enough to pass 1 m/s
    // within the second, and the wheels then turn at a negative rate as well.
    rig.Drive(-300);
    Run(1);
    EXPECT_LT(rig.body->Velocity().z, -1);
    EXPECT_LT(rig.wheels[0]->Rpm(), -20);
}

TEST_F(PhysicsWheels, ItTurnsAsSteeredAndTheHandBrakeLetsTheTailOut) {
    Floor();
    const Rig rig({}, 14);
    rig.Steer(4);
    Run(2);
    // The yaw rate of a car whose tyres roll where they point is speed * tan(steer) / wheelbase.
    // At 14 m/s that is 14 * 0.0699 / 2.7, about 0.36 rad/s.
    EXPECT_NEAR(rig.body->AngularVelocity().y, rig.Speed() * std::tan(4 * kDegToRad) / 2.7f, 0.04f);
    // In a turn to the right the load moves to the outer side, where wheel 0 is.
    EXPECT_GT(rig.wheels[0]->GetGroundHit()->force, 1.3f * rig.wheels[1]->GetGroundHit()->force);
    EXPECT_THAT(rig.wheels[2]->GetGroundHit()->sidewaysSlip, testing::AllOf(testing::Lt(0), testing::Gt(-0.1f)));
    // Only the rear pair is braked. A locked tyre slides along with hardly any hold to the side,
    // so the rear swings outwards while the front still steers.
    rig.wheels[2]->brakeTorque = rig.wheels[3]->brakeTorque = kFullBrake;
    Run(0.8f);
    EXPECT_LT(rig.wheels[2]->GetGroundHit()->sidewaysSlip, -0.5f);
}

TEST_F(PhysicsWheels, ItRoundsALoopWithoutAJolt) {
    for (const auto& [radius, speed] : {std::pair(15.0f, 35.0f), std::pair(12.0f, 30.0f), std::pair(30.0f, 55.0f)}) {
        constexpr int kPieces = 160;
        // Three columns at x = -8, 0 and 8, wound once around: row 0 lies at the origin, half the
        // rows on at height 2 * radius, and the last row meets the first again.
        const Ref<MeshCollider> loop = Sheet(2, kPieces, [radius = radius](float column, float row) {
            const float angle = row / kPieces * 2 * kPi;
            return Vec3((column - 1) * 8, radius * (1 - std::cos(angle)), radius * std::sin(angle));
        });
        const Ref<GameObject> floor = Floor();
        const Rig rig({{0, 0, -8}, {}}, speed);
        // The way in leads through the loop's own last quarter.
        loop->SetEnabled(false);
        while (rig.body->Position().z < -1.5f) Steps();
        // By now the car is within 1.5 of z = 0, where the loop's lowest line touches the floor,
        // so it passes from one to the other at the same height.
        loop->SetEnabled(true);
        float worstJolt = 0, top = 0;
        // Ends once the car has been above the loop's middle and has come down to a quarter of the
        // radius. The 400 steps bound the case of a car that never gets round.
        for (int i = 0; i < 400 && !(top > radius && rig.body->Position().y < radius / 4); ++i) {
            const float load = Length(StepAndFeel(rig) + kUp);
            top = std::max(top, rig.body->Position().y);
            // Running from the flat into the curve makes the load leap by itself, from 1 g to over
            // 9 g at radius 15 and 35 m/s, so the entry is left out of the measure.
            if (top < radius / 2) continue;
            // The load in g that the curve calls for: the pull to the centre, plus gravity's share
            // along the car's own up. For radius 15 and 35 m/s at the bottom that is 1225 / (14.6
            // * 9.81) + 1, about 9.6. Upside down the second term becomes -1 and lowers the load.
            const float needed = Square(rig.Speed()) / ((radius - 0.4f) * kGravity) + rig.Up().y;
            worstJolt = std::max(worstJolt, std::abs(load - needed));
            for (const auto& wheel : rig.wheels) ASSERT_TRUE(wheel->IsGrounded()) << radius << " step " << i;
        }
        // The body's position lies at road level, so at the top it comes close to the full
        // diameter: more than 29.7 for radius 15.
        EXPECT_GT(top, 2 * radius - 0.3f) << radius;
        EXPECT_LT(worstJolt, 1.5f) << radius;
        EXPECT_GT(rig.Speed(), 0.85f * speed) << radius;
        // Each round builds its loop and floor in the same place, so the old ones have to go at
        // once.
        for (const Ref<Entity>& part : std::array<Ref<Entity>, 3>{loop, floor, rig.body})
            DestroyNow(part->gameObject());
    }
}

TEST_F(PhysicsWheels, AKerbDoesNotThrowIt) {
    Floor();
    // The box reaches from z = 10 to 210 with its top at 0.15, which makes that the height of the
    // kerb. The cars start 5 short of it, and even at 40 m/s 200 steps cover only about 160, so
    // none runs off the far end.
    TestEngine::Spawn("{position: [0, 0, 110], BoxCollider: {size: [200, 0.3, 200]}}");
    for (const float speed : {4.0f, 15.0f, 40.0f}) {
        const Rig rig({{speed, 0, 5}, {}}, speed);
        float highest = 0, fastestRise = 0;
        for (int i = 0; i < 200; ++i) {
            Steps();
            highest = std::max(highest, rig.body->Position().y);
            fastestRise = std::max(fastestRise, rig.body->Velocity().y);
        }
        EXPECT_NEAR(rig.body->Position().y, 0.15f, 0.005f) << speed;
        EXPECT_LT(highest, 0.21f) << speed;
        EXPECT_LT(fastestRise, 1) << speed;
    }
}

TEST_F(PhysicsWheels, ARampsFootTurnsItUpTheRampWithoutABounce) {
    const float rise = std::tan(15 * kDegToRad);
    // Rows at z = -200, 0 and 200, of which only the last is raised: the foot of the ramp is the
    // line z = 0, and the sloping plane passes through the origin.
    Sheet(1, 2, [=](float column, float row) {
        return Vec3(column * 200 - 100, row == 2 ? 200 * rise : 0, (row - 1) * 200);
    });
    const Vec3 normal = Normalized(Vec3(0, 1, -rise));
    for (const float speed : {12.0f, 30.0f}) {
        const Rig rig({{speed, 0, -10}, {}}, speed);
        float highest = 0;
        for (int i = 0; i < 100; ++i) {
            Steps();
            // As that plane contains the origin, the dot product with its normal is the body's
            // height above the ramp, 0 when it rides on it. It is taken only beyond the foot,
            // where the plane is the ground.
            if (rig.body->Position().z > 2) highest = std::max(highest, Dot(rig.body->Position(), normal));
        }
        EXPECT_LT(highest, 0.12f) << speed;
        EXPECT_LT(Angle(rig.Up(), normal), 1) << speed;
        // Height is turned back into speed: sqrt(v² + 2gh) is what the car would do on the flat
        // again, so climbing costs nothing here and only losses at the foot count. From 12 m/s, a
        // climb of 2 leaves about 10.2 m/s if nothing is lost.
        const float climbed = 2 * kGravity * rig.body->Position().y;
        EXPECT_GT(std::sqrt(Square(rig.Speed()) + climbed), 0.88f * speed) << speed;
    }
}

TEST_F(PhysicsWheels, ALandingIsSwallowedAndOnlyAHardOneReachesTheBody) {
    MeshFloor(20, 3);
    for (const auto& [height, scrapes] : {std::pair(2.0f, false), std::pair(25.0f, true)}) {
        // Half the height as the place on x sets the cars 11.5 apart. They land at about 6.3 and
        // 22 m/s.
        const Rig rig({{height / 2, height, 0}, {}});
        while (rig.body->Velocity().y <= 0) Steps();
        // Measured only from the moment the springs send the body upwards again, otherwise the
        // drop itself would count as the bounce.
        float bounce = 0;
        for (int i = 0; i < 150; ++i, Steps()) bounce = std::max(bounce, rig.body->Position().y);
        EXPECT_LT(bounce, 0.15f) << height;
        // Wheels rolling on the ground begin no contact in this log; an entry means that the body
        // itself touched down.
        EXPECT_EQ(!rig.log->begun.empty(), scrapes) << height;
    }
}

TEST_F(PhysicsWheels, ItRidesAMovingPlatformAndTipsASeesaw) {
    const auto platform =
        SpawnBody("{position: [50, -0.5, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: [8, 1, 8]}}");
    const Rig passenger({{50, 0, 0}, {}});
    passenger.Brake(kFullBrake);
    const auto seesaw = SpawnBody(
        "{position: [0, -0.1, 0], Rigidbody: {mass: 800}, BoxCollider: {size: [4, 0.2, 14]},"
        " HingeJoint: {useLimits: true, limits: {min: -10, max: 10}}}");
    const Rig weight({{0, 0, 3}, {}});
    weight.Brake(kFullBrake);
    for (int i = 0; i < 250; ++i, Steps()) {
        // The platform gathers speed over the first 100 steps, half of it at step 50, and then
        // keeps to {3, 1, 4} a second. The car is carried along by the grip of its tyres alone.
        platform->MovePosition(platform->Position() + Vec3(3, 1, 4) * (std::min(i / 100.0f, 1.0f) * Time::kFixedStep));
    }
    EXPECT_LT(Distance(passenger.body->Position(), platform->Position() + Vec3(0, 0.5f, 0)), 0.05f);
    // Slip is measured against the surface under the wheel, so a car riding along has none
    // although it moves through the world.
    EXPECT_NEAR(passenger.wheels[0]->GetGroundHit()->forwardSlip, 0, 0.01f);
    // The weight stands 3 ahead of the hinge. A positive turn about x lowers that end, until the
    // limit of 10 degrees stops it.
    EXPECT_NEAR(EulerAngles(seesaw->Rotation()).x, 10, 0.5f);
    EXPECT_LT(weight.Speed(), 0.05f);
}

TEST_F(PhysicsWheels, ALostWheelDropsItsCorner) {
    Floor();
    const Rig rig;
    // Towards the front, so the body leans on the corner that is about to lose its wheel.
    rig.body->SetCenterOfMass({0, 0.45f, 0.2f});
    rig.wheels[0]->SetEnabled(false);
    Run(3);
    EXPECT_FALSE(rig.wheels[0]->IsGrounded());
    EXPECT_LT(rig.wheels[0]->transform().Position().y, 0.25f);
}

TEST_F(PhysicsWheels, ItStandsOnAFixedMeshWhereverThatIsMoved) {
    const Ref<MeshCollider> floor = MeshFloor(20, 2);
    // Dropped from 0.3, so the car is already standing on the mesh when that is moved.
    const Rig rig({{1, 0.3f, 0}, {}});
    Run(1);
    floor->transform().SetPosition({0, 0.4f, 0});
    Run(1);
    EXPECT_NEAR(rig.body->Position().y, 0.4f, 0.01f);
    // Moved sideways from under the car, which must notice that its ground has gone and fall.
    floor->transform().SetPosition({30, 0.4f, 0});
    Run(1);
    EXPECT_LT(rig.body->Position().y, -1);
}

/// Every body's pose and velocities, as bits.
std::string PosesAsBits() {
    std::string bits;
    const auto add = [&](Vec3 v) {
        // Hexadecimal bits rather than decimals: rounding hides nothing, and 0 and -0 differ.
        for (const float x : {v.x, v.y, v.z}) bits += fmt::format("{:08x} ", std::bit_cast<std::uint32_t>(x));
    };
    // One line for each body, which lets callers count the bodies by their line ends.
    for (const Ref<Rigidbody>& body : FindObjectsOfType<Rigidbody>(Inactive::Include)) {
        add(body->Position());
        const Quat turn = body->Rotation();
        add({turn.x, turn.y, turn.z});
        add({turn.w, 0, 0});
        add(body->Velocity());
        add(body->AngularVelocity());
        bits += "\n";
    }
    return bits;
}

// Opens the fixture's sheet builder to plain functions, which are not members of a test.
struct Sheets : PhysicsScene {
    using PhysicsScene::Sheet;
};

/// Cars that brake to a lock, stand parked on a slope, leave a ledge wheel by wheel and land, and one with six wheels,
/// over a mesh, as bits.
std::string DriveEveryWay(bool oneByOne) {
    TestEngine engine;
    // This setting is not part of the engine made here and would outlast it, hence the reset
    // before returning.
    physics::TakeSlicesOneByOne(oneByOne);
    // Flat up to row 3, at z = -20. Row 4, at z = 0, already lies at -sin(4) - 2, about -1.24, and
    // the ground beyond is uneven.
    Sheets::Sheet(8, 8, [](float column, float row) {
        return Vec3(column * 20 - 80, row < 4 ? 0 : -std::sin(row) - 2, row * 20 - 80);
    });
    TestEngine::Spawn(
        "{position: [0, 0, -50], rotation: [6, 0, 0], BoxCollider: {center: [0, -1, 0], size: [10, 2, 20]}}");
    const Rig parked({{0, 1.2f, -50}, Euler(6, 0, 0)});
    const Rig braking({{-30, 0, -60}, {}}, 25);
    // Starts right at the ledge and turned by 20 degrees, so its wheels leave the ground one after
    // another.
    const Rig leaping({{30, 0, -20}, Euler(0, 20, 0)}, 20);
    const Ref<GameObject> six = TestEngine::Spawn(R"({position: [-50, 0, -70], layer: Vehicle,
        Rigidbody: {mass: 2000, centerOfMass: [0, 0.5, 0]}, BoxCollider: {center: [0, 0.8, 0], size: [2, 1, 6]},
        children: [{each: [{x: -0.9, z: 2}, {x: 0.9, z: 2}, {x: -0.9, z: 0}, {x: 0.9, z: 0}, {x: -0.9, z: -2},
                           {x: 0.9, z: -2}],
                    layer: Wheel, position: [$x, 0.4, $z], WheelCollider: {radius: 0.4, suspensionDistance: 0.3}}]})");
    const auto sixWheels = six->GetComponentsInChildren<WheelCollider>();
    for (int frame = 0; frame < 300; ++frame) {
        braking.Drive(frame < 60 ? 800 : 0);
        braking.Brake(frame >= 60 && frame < 150 ? kFullBrake : 0);
        braking.Steer(15 * std::sin(static_cast<float>(frame) / 30));
        leaping.Drive(frame < 200 ? 500 : -200);
        leaping.Brake(frame > 40 && frame < 140 ? 150 : 0);
        // The first two wheels steer and the other four drive; at the end all six are braked.
        for (std::size_t i = 0; i < sixWheels.size(); ++i) {
            sixWheels[i]->motorTorque = i >= 2 ? 700 : 0;
            sixWheels[i]->steerAngle = i < 2 ? 10 * std::sin(static_cast<float>(frame) / 25) : 0;
            sixWheels[i]->brakeTorque = frame > 220 ? kFullBrake / 2 : 0;
        }
        engine.Frames(1, Time::kFixedStep);
    }
    physics::TakeSlicesOneByOne(false);
    return PosesAsBits();
}

TEST(PhysicsWheelsSideBySide, TyresThatTakeTheirSlicesTogetherMoveToTheBitAsOneByOne) {
    const std::string together = DriveEveryWay(false);
    EXPECT_EQ(DriveEveryWay(true), together);
    // Three rigs and the six-wheeler. Without this count two empty strings would pass as equal.
    EXPECT_EQ(std::ranges::count(together, '\n'), 4);
}

/// Every body's pose and velocities after a few seconds of nine cars driving, one of them on another's roof and one on
/// a seesaw, as bits.
std::string DriveSideBySide(int helpers) {
    TestEngine engine;
    Workers::Shared().SetHelpers(helpers);
    // The one on the roof comes first in the step, so that its push lands on a car that has yet to roll.
    const Rig rider({{0, 1.6f, 0}, {}});
    const Rig carrier({{0, 0, 0}, {}});
    TestEngine::Spawn("{name: Floor, BoxCollider: {center: [0, -1, 0], size: [4000, 2, 4000]}}");
    TestEngine::Spawn(
        "{position: [20, -0.1, 0], Rigidbody: {mass: 800}, BoxCollider: {size: [4, 0.2, 14]},"
        " HingeJoint: {useLimits: true, limits: {min: -10, max: 10}}}");
    const Rig tipper({{20, 0, 3}, {}});
    std::vector<Rig> racers;
    // With room for all six from the start, the vector never has to move a rig that is already
    // built.
    racers.reserve(6);
    // Each racer gets its own lane, heading and pace: the last starts at x = -40, turned by 150
    // degrees, at 25 m/s.
    for (int i = 0; i < 6; ++i) racers.emplace_back(Pose{{-10.0f - 6 * i, 0, 0}, Euler(0, 30.0f * i, 0)}, 5.0f * i);
    for (int frame = 0; frame < 240; ++frame) {
        const float phase = static_cast<float>(frame) / 40;
        rider.Drive(frame < 30 ? 300 : 0);
        carrier.Drive(400 * std::sin(phase));
        tipper.Drive(frame < 120 ? -300 : 300);
        for (std::size_t i = 0; i < racers.size(); ++i) {
            racers[i].Drive(600);
            racers[i].Steer(20 * std::sin(phase + static_cast<float>(i)));
        }
        engine.Frames(1, Time::kFixedStep);
    }
    return PosesAsBits();
}

TEST(PhysicsWheelsSideBySide, CarsThatRollOnTheHelpersMoveToTheBitAsOneAfterAnother) {
    // With no helpers the cars are worked through on one thread, which makes this run the
    // reference.
    const std::string alone = DriveSideBySide(0);
    EXPECT_EQ(DriveSideBySide(Workers::kMostHelpers), alone);
    // Nine cars and the seesaw make ten lines.
    EXPECT_GT(std::ranges::count(alone, '\n'), 9);
}

}  // namespace
}  // namespace dentwell
