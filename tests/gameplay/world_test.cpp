/*
 * Runs traffic, trains and scenery for set spans of simulated time and compares where things are
 * and how they are switched. The traffic tests need a `LevelTrack`, because the distance to the
 * player's car decides what drives; trains and most props get by with a bare `TestEngine`. Several
 * tests look on both sides of a limit in distance or time, so their run lengths and positions are
 * chosen closely and depend on each other.
 */
#include "gameplay/world/traffic.h"
#include "level_track.h"
#include "platform/physics/joints.h"
#include "platform/render/quality.h"
#include "platform/ui/button.h"
#include "vehicle/rig/camera_controller.h"
#include "vehicle/rig/mobile_ui.h"

namespace dentwell {
namespace {

/// The player's car at the origin and one traffic car on a long loop along x, `distance` metres away.
class TrafficTrack : public LevelTrack {
public:
    // The loop is a rectangle 600 m long and 60 m deep. For a distance of 30 its long sides lie at
    // z 30 and z 90, and the traffic car starts in the middle of the nearer one, turned to face
    // +x.
    explicit TrafficTrack(float distance)
        : LevelTrack(
              "name: Level",
              fmt::format(
                  R"({{name: Traffic, TrafficManager: {{carLoader: CarModel, carHolder: Cars, trafficCars: [Cars/Other]}},
            children: [{{name: Loop, SplineContainer: {{closed: true, points: [[-300, 0, {0}], [300, 0, {0}], [300, 0, {1}], [-300, 0, {1}]]}}}},
                       {{name: Cars, children: [{{name: Other, template: cars/chassis, tag: Untagged, position: [0, 0.3, {0}], rotation: [0, 90, 0],
                                                 TrafficCar: {{route: ../../Loop}}}}]}}]}})",
                  distance, distance + 60)) {
        manager = FindObjectOfType<TrafficManager>();
        other = Find<TrafficCar>("Other");
    }

    Ref<TrafficManager> manager;
    Ref<TrafficCar> other;
};

TEST(Traffic, CarsDriveOnlyWithinEightyMetresOfThePlayer) {
    // The two starts are only 10 cm apart, one on either side of the limit.
    for (const auto& [distance, on] : {std::pair(79.9f, true), std::pair(80.0f, false)}) {
        SCOPED_TRACE(distance);
        TrafficTrack track(distance);
        track.Run(0.6f);
        EXPECT_EQ(track.other->IsActive(), on);
        // A car that is switched off is kinematic, so physics leaves it standing.
        EXPECT_EQ(track.other->GetComponent<Rigidbody>()->IsKinematic(), !on);
        const Vec3 start = track.other->transform().Position();
        track.Run(2);
        EXPECT_EQ(Distance(track.other->transform().Position(), start) > 5, on);
    }
}

TEST(Traffic, StoppedTrafficVanishesAndDrivesAgainWithinHalfASecondOfResuming) {
    TrafficTrack track(30);
    track.Run(1);
    ASSERT_TRUE(track.other->IsActive());
    track.manager->StopTraffic();
    // No frame runs in between, so the stop has to take effect within the call.
    EXPECT_FALSE(track.other->gameObject().ActiveInHierarchy());
    track.Run(3);
    track.manager->ResumeTraffic();
    // Taken before any frame runs, so the distance below measures only driving done after the
    // resume.
    const Vec3 resumed = track.other->transform().Position();
    track.Run(1.5f);
    EXPECT_TRUE(track.other->IsActive());
    EXPECT_GT(Distance(track.other->transform().Position(), resumed), 3) << "it drives on where it stopped";

    track.Place({0, 0, 500});
    track.Run(1.1f);
    EXPECT_FALSE(track.other->IsActive());
}

TEST(Traffic, ACarMadeWhileTheLevelRunsLandsKeepsItsLaneAndStopsShortOfAnEdge) {
    LevelTrack track("name: Level", "{name: Traffic, TrafficManager: {trafficTag: Lane}}");
    Vorn::TestTrack::Block({40, 5, 0}, {8, 10, 80});  // a deck from z -40 to 40, its top 10 m up
    // The car is added after the manager and carries its `trafficTag`, which is how it gets taken
    // on. It starts 2 m above the deck and has to land first.
    const Ref<TrafficCar> lane = Vorn::TestTrack::AddCar("tag: Lane, position: [40, 12, -30], TrafficCar: {speed: 8}")
                                     ->GetComponent<TrafficCar>();
    track.Run(1.2f);
    EXPECT_TRUE(lane->IsActive()) << "the player's car, found by its tag, is 40 m away";
    track.Run(12);
    const Vec3 stopped = lane->transform().Position();
    EXPECT_NEAR(stopped.x, 40, 0.5f) << "straight on along its heading";
    EXPECT_GT(stopped.y, 9.5f) << "still on the deck";
    // At least 50 m from its start at z -30, so it really drove and did not merely stall on
    // landing.
    EXPECT_GT(stopped.z, 20);
    EXPECT_LT(stopped.z, 40 - 2.6f);
    EXPECT_LT(Length(lane->GetComponent<Rigidbody>()->Velocity()), 0.3f);

    track.Place({0, 0, 500});
    track.Run(1.1f);
    EXPECT_FALSE(lane->IsActive()) << "taken on, it is switched like any other";
}

TEST(Trains, AStraightTrainRunsOnUntilALineEndTakesIt) {
    TestEngine engine;
    TestEngine::Spawn(
        R"({name: Freight, tag: Train, position: [0, 1, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: [3, 3, 20]},
                         TrainMovement: {rb: ., speed: 14}})");
    // The cart has the same movement and meets the same line end, but carries no Train tag.
    TestEngine::Spawn(
        "{name: Cart, position: [5, 1, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: 1}, TrainMovement: {rb: "
        "., speed: 14}}");
    TestEngine::Spawn("{position: [0, 1, 100], BoxCollider: {size: [40, 6, 4]}, TrainDestroyer: {}}");
    engine.Run(2);
    EXPECT_NEAR(FindObject("Freight")->transform().Position().z, 28, 0.5f);
    // The line end's near face is at z 98. The train is 20 m long, so its nose gets there when its
    // centre is at z 88, after about 6.3 s. By 8 s the cart is at z 112, well past it.
    engine.Run(6);
    EXPECT_FALSE(FindObject("Freight")) << "taken at the end of the line";
    EXPECT_TRUE(FindObject("Cart")) << "what is no train runs on";
}

TEST(Trains, ALoopTrainStartsAgainAtTheCurveStartInsteadOfOvershooting) {
    TestEngine engine;
    TestEngine::Spawn(R"(
children:
  - name: Ring
    BezierCurve: {version: 2, close: true, points: [A, B, C]}
    children:
      - {name: A, position: [0, 0, 0], BezierPoint: {handleStyle: None}}
      - {name: B, position: [50, 0, 0], BezierPoint: {handleStyle: None}}
      - {name: C, position: [25, 0, 40], BezierPoint: {handleStyle: None}}
  - {name: Loop, Rigidbody: {isKinematic: true}, TrainCircleMove: {pathCurve: Ring, trainRigidBody: ., speed: 0.5}})");
    const Ref<GameObject> train = FindObject("Loop");
    // At half a lap a second the train is 95% of the way round, on the last side and about 7 m
    // from A. The next 0.12 s takes it over the lap's end to roughly 1.5 m past A.
    engine.Run(1.9f);
    EXPECT_GT(Distance(train->transform().Position(), {0, 0, 0}), 5);
    engine.Run(0.12f);
    EXPECT_LT(Distance(train->transform().Position(), {0, 0, 0}), 3)
        << "a lap of 2 s starts again from the first point";
}

TEST(WorldProps, ASwingingSignRestsOutOfSightAndSwingsAgainNearTheCamera) {
    TestEngine engine;
    const auto camera = TestEngine::Spawn("{name: Camera, tag: MainCamera, position: [0, 4, -10], Camera: {}}");
    TestEngine::Spawn("{template: city/props/swinging_sign}");
    const auto board = FindObject("Board");
    const auto joint = board->GetComponent<HingeJoint>();
    engine.Run(1);
    EXPECT_TRUE(joint->useMotor) << "seen, it swings";

    // Both changes are needed for the motor to rest: at 150 m the camera is beyond the range, and
    // turned by 180 degrees it no longer sees the sign.
    camera->transform().SetPosition({0, 4, -150});
    camera->transform().SetRotation(Euler(0, 180, 0));
    engine.Run(1);
    EXPECT_FALSE(joint->useMotor) << "out of sight and far off, its motor rests";
    // A resting motor does not stop the board at once, so it gets two more seconds to swing out.
    engine.Run(2);
    EXPECT_LT(Length(board->GetComponent<Rigidbody>()->AngularVelocity()), 0.01f)
        << "and the board hangs still, clear of its bracket";

    // The camera still faces away, so only the shorter distance can wake the sign. The wait is
    // short as well: the motor has to be back within 0.55 s.
    camera->transform().SetPosition({0, 4, -90});
    engine.Run(0.55f);
    EXPECT_TRUE(joint->useMotor) << "within 100 m it swings even unseen";
}

// In the cabin only what is near casts a shadow; back outside, the quality level's own range returns, and a level
// left from the cabin hands the next one that range too. The camera rig comes with the player's car, after the level
// has woken.
TEST(WorldProps, TheShadowRangeShortensInTheCabinAndComesBackToTheLevelsOwn) {
    Vorn::TestTrack engine;
    Quality::SetLevel(4);
    const float own = Quality::Current().shadowDistance;
    ASSERT_NE(own, 30) << "a level whose range differs from the stand-in for one never recorded";
    // Created before the car on purpose, so the controller has to cope with a camera rig that
    // appears later.
    const auto shadows = TestEngine::Spawn("{InteriorShadowDistanceController: {}}");
    engine.Run(0.1f);
    engine.TakeFleetCar("hatchback");
    const auto rig = FindObjectOfType<Vorn::CameraController>();
    ASSERT_TRUE(rig);

    rig->OnChangeCameraAction.Raise(true);
    engine.Run(0.1f);
    EXPECT_LT(Quality::Current().shadowDistance, own) << "it eases in";
    EXPECT_GT(Quality::Current().shadowDistance, 5);
    engine.Run(3);
    EXPECT_EQ(Quality::Current().shadowDistance, 5);

    rig->OnChangeCameraAction.Raise(false);
    engine.Run(3);
    // Exact equality is intended: easing back has to end on the recorded range, not merely near
    // it.
    EXPECT_EQ(Quality::Current().shadowDistance, own);

    rig->OnChangeCameraAction.Raise(true);
    engine.Run(3);
    // Destroyed while the cabin range is in force and checked without another frame, so the range
    // has to be restored during destruction, with no time to ease.
    DestroyNow(*shadows);
    EXPECT_EQ(Quality::Current().shadowDistance, own);
}

// Within a tunnel or a car park the reset rests while the car is in, and is back once it has left.
TEST(WorldProps, TheResetRestsOnlyWhileACarIsInsideItsZone) {
    LevelTrack track("name: Level");
    // The controls have to exist before `MobileUI::Instance()` is asked for the reset button.
    TestEngine::Spawn("template: rig/controls");
    const Ref<Button> reset = Vorn::MobileUI::Instance()->ResetCarButton;
    ASSERT_TRUE(reset);
    // The zone spans z 30 to 50, so the car starts outside it, is set down in its middle and then
    // leaves to a point 20 m beyond.
    TestEngine::Spawn(
        "{position: [0, 2, 40], layer: Trigger, BoxCollider: {size: [10, 4, 20], isTrigger: true}, ResetCarDisabler: "
        "{}}");
    track.Run(0.5f);
    EXPECT_TRUE(reset->Interactable());

    track.car->StopCar();
    track.Place({0, 0, 40});
    track.Run(0.3f);
    EXPECT_FALSE(reset->Interactable());
    // The car is moved out in one jump, so leaving has to be noticed even when it never drives
    // across the edge.
    track.Place({0, 0, 70});
    track.Run(0.3f);
    EXPECT_TRUE(reset->Interactable());
}

// A roof sign turns a whole turn every two seconds, mirrored so that its face reads from where the camera is; a flat
// crowd turns as the camera does; a locked child keeps its offset from its parent however the parent turns.
TEST(WorldProps, DecorationsTurnFaceTheViewerAndKeepTheirPlace) {
    TestEngine engine;
    const auto camera =
        TestEngine::Spawn("{name: Camera, tag: MainCamera, position: [0, 2, -10], rotation: [10, 20, 0], Camera: {}}");
    // A width of 2 shows that mirroring only flips the sign of the scale and keeps its size.
    const auto sign = TestEngine::Spawn("{scale: [2, 1, 1], ObjectRotation: {}}");
    const auto crowd = TestEngine::Spawn("{position: [5, 0, 5], FaceCamera: {}}");
    const auto parent =
        TestEngine::Spawn("{position: [10, 0, 0], children: [{name: Locked, position: [0, 1, 2], LockPosition: {}}]}");
    engine.Frames(1);
    const float start = sign->transform().EulerAngles().y;
    engine.Run(0.5f);
    // `DeltaAngle` copes with the wrap at 360: from 300 to 30 degrees counts as 90.
    EXPECT_NEAR(DeltaAngle(start, sign->transform().EulerAngles().y), 90, 5);
    // After a quarter turn the sign is nearly edge-on to the camera, so the visible side is worked
    // out from the actual pose instead of being assumed.
    const bool cameraBehind =
        Dot(camera->transform().Position() - sign->transform().Position(), sign->transform().Forward()) < 0;
    EXPECT_EQ(sign->transform().LocalScale().x, cameraBehind ? 2 : -2);
    engine.Run(1);
    EXPECT_EQ(sign->transform().LocalScale().x, cameraBehind ? -2 : 2) << "half a turn later it shows its other side";

    // The whole rotation is compared, so the crowd takes on the camera's tilt of 10 degrees as
    // well as its heading of 20.
    EXPECT_LT(Angle(crowd->transform().Rotation(), camera->transform().Rotation()), 0.01f);

    parent->transform().SetRotation(Euler(0, 90, 0));
    parent->transform().SetPosition({20, 0, 0});
    engine.Frames(1);
    // An ordinary child would have been swung round with its parent to (22, 1, 0); the locked one
    // follows the move but not the turn.
    EXPECT_LT(Distance(FindObject("Locked")->transform().Position(), Vec3(20, 1, 2)), 0.001f);
}

}  // namespace
}  // namespace dentwell
