/*
 * Spawns small YAML scenes, runs them for set times and compares the resulting poses with values
 * that follow from simple arithmetic. The animator tests share one trapdoor scene; the camera and
 * cart tests use linear blends and round distances. Each check depends on all the time run before
 * it, so no Run call can be changed alone.
 */
#include "platform/animation/animator.h"
#include "platform/animation/dolly.h"
#include "platform/animation/virtual_camera.h"
#include "platform/render/camera.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

class Animation : public testing::Test {
protected:
    // Far and Ahead start switched off and a plain FindObject passes over inactive objects, as the
    // Lamp checks rely on. The name must exist.
    static Transform& Place(std::string_view name) { return FindObject(name, Inactive::Include)->transform(); }

    TestEngine engine;
};

// Position keys add to the object's own position and Scale keys multiply its own scale: Plate
// sinks from 10 to 6 and shakes between 3 and 6.
constexpr const char* kTrapdoor = R"(
Animator:
  states:
    - {name: Idle}
    - name: Sink
      speedParameter: Haste
      tracks:
        - {target: Plate, property: Position, ease: Linear, keys: [[0, 0], [1, [0, -4, 0]]]}
        - {target: Lamp, property: Active, keys: [[0, 1], [0.5, 0]]}
    - {name: Shake, loop: true, tracks: [{target: Plate, property: Scale, ease: Linear, keys: [[0, 1], [1, 2]]}]}
  transitions:
    - {from: Idle, to: Sink, trigger: Open}
    - {from: Sink, to: Idle, blend: 1}
    - {to: Shake, when: Shaking}
    - {from: Shake, to: Idle, unless: Shaking}
children: [{name: Plate, position: [0, 10, 0], scale: 3}, {name: Lamp}]
)";

// Haste 0.5 stretches the one-second clip to two. After 0.5 s y is 10 - 4 * 0.25 = 9, and after
// 1.5 s the clip is past the key that puts Lamp out. The blend to Idle starts at 2 s, so at 2.5 s
// y is midway between 6 and 10.
TEST_F(Animation, ATriggerPlaysAStateOnceAndItBlendsBackToRest) {
    const auto animator = TestEngine::Spawn(kTrapdoor)->GetComponent<Animator>();
    animator->SetFloat("Haste", 0.5f);
    animator->SetTrigger("Open");
    engine.Run(0.5f);
    EXPECT_NEAR(Place("Plate").Position().y, 9, 0.1f);
    EXPECT_TRUE(FindObject("Lamp"));
    engine.Run(1);
    EXPECT_FALSE(FindObject("Lamp"));
    engine.Run(1);
    EXPECT_NEAR(Place("Plate").Position().y, 8, 0.2f);
    engine.Run(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Place("Plate").Position().y, 10);
    EXPECT_TRUE(FindObject("Lamp"));
}

// After 2.25 s the loop is at 0.25, giving 3 * 1.25 = 3.75, and time scale 0 holds it there.
// Another 0.25 s on unscaled time gives 3 * 1.5 = 4.5, which the disabled animator keeps.
TEST_F(Animation, ABoolHoldsALoopThatFollowsItsClockAndItsSwitches) {
    const auto animator = TestEngine::Spawn(kTrapdoor)->GetComponent<Animator>();
    const auto size = [] { return Place("Plate").LocalScale().x; };
    animator->SetBool("Shaking", true);
    engine.Run(2.25f);
    Time::SetScale(0);
    engine.Run(0.5f);
    EXPECT_NEAR(size(), 3.75f, 0.1f);
    animator->SetUnscaledTime(true);
    engine.Run(0.25f);
    animator->SetEnabled(false);
    engine.Run(0.25f);
    EXPECT_NEAR(size(), 4.5f, 0.1f);

    animator->SetEnabled(true);
    animator->SetBool("Shaking", false);
    engine.Frames();
    EXPECT_EQ(size(), 3);

    animator->Play("Sink");
    animator->gameObject().SetActive(false);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(Animation, FaultyContentIsRefused) {
    for (const char* yaml : {"Animator: {states: []}", "Animator: {states: [{name: A}], transitions: [{to: B}]}",
                             "Animator: {states: [{name: A, tracks: [{property: Scale, keys: [[1, 1], [0, 2]]}]}]}",
                             "DollyPath: {points: [[0, 0, 0]]}", "IdleMotion: {period: 0}"}) {
        EXPECT_THROW(TestEngine::Spawn(yaml), Error) << yaml;
    }
}

TEST_F(Animation, TheBrainBlendsBetweenViewpointsAndGivesTheCameraBack) {
    TestEngine::Spawn(R"(children:
      - {name: Eye, Camera: {}, CameraBrain: {blendTime: 1, blendEase: Linear}}
      - {name: Car, position: [20, 0, 0]}
      - {name: Near, position: [10, 0, 0], VirtualCamera: {lookAt: Car, fieldOfView: 40}}
      - {name: Far, active: false, position: [10, 0, 40], VirtualCamera: {}})");
    const auto eye = TestEngine::Find<Camera>("Eye");
    engine.Run(0.5f);
    EXPECT_NEAR(eye->transform().Position().x, 5, 0.2f);
    EXPECT_NEAR(eye->fieldOfView, 50, 0.5f);
    engine.Run(1);
    EXPECT_LT(Angle(eye->transform().Forward(), kRight), 0.1f);

    // Far is switched off when z is halfway to 40. The blend back to Near has to start from that
    // pose at z 20, not from Far's own.
    Place("Far").gameObject().SetActive(true);
    engine.Run(0.5f);
    Place("Far").gameObject().SetActive(false);
    engine.Frames();
    EXPECT_NEAR(eye->transform().Position().z, 20, 1) << "an interrupted blend must not jump";

    Place("Near").gameObject().SetActive(false);
    engine.Frames();
    EXPECT_EQ(eye->transform().Position(), Vec3(0));
    EXPECT_EQ(eye->fieldOfView, 60);
}

TEST_F(Animation, ABlendToAViewThatLooksAtSomethingKeepsItInSightAndSwingsRoundIt) {
    // From behind the car to a roadside view far ahead of it that looks back: the two face almost opposite ways.
    TestEngine::Spawn(R"(children:
      - {name: Eye, Camera: {}, CameraBrain: {blendTime: 1, blendEase: Linear}}
      - {name: Car, position: [0, 0, 0]}
      - {name: Behind, position: [0, 2, -8], VirtualCamera: {}}
      - {name: Ahead, active: false, position: [5, 2, 30], VirtualCamera: {lookAt: Car}})");
    const auto eye = TestEngine::Find<Camera>("Eye");
    engine.Run(1.5f);
    const auto offCentre = [&] {
        const Transform& view = eye->transform();
        return Angle(view.Forward(), Place("Car").Position() - view.Position());
    };
    // Behind looks level from 2 m up and 8 m back, so the car starts atan(2 / 8), about 14
    // degrees, off centre; the limit of 15 leaves the blend little room.
    EXPECT_LT(offCentre(), 15);
    Place("Ahead").gameObject().SetActive(true);
    float worst = 0;
    float nearest = 100;
    for (int frame = 0; frame < 70; ++frame) {
        engine.Frames();
        worst = std::max(worst, offCentre());
        nearest = std::min(nearest, Distance(eye->transform().Position(), Place("Car").Position()));
    }
    EXPECT_LT(worst, 15) << "degrees between the view's middle and the car";
    EXPECT_GT(nearest, 8) << "the straight way passes 3 m from the car; the blend swings round it 8 m off";
    EXPECT_LT(offCentre(), 0.5f);
    EXPECT_NEAR(eye->transform().Position().z, 30, 0.01f);
}

// The line's spans differ, 10 and 30, so only a cart that goes by distance is at x 20 after 2 s.
// After 5 s it has run 50 on a length of 40 and stops at 1, while the looped cart's position
// counts on past 1.
TEST_F(Animation, ACartRunsAtItsSpeedAndReachesOneOnOpenAndLoopedPaths) {
    TestEngine::Spawn(R"(children:
      - {name: Line, position: [0, 5, 0], DollyPath: {points: [[0, 0, 0], [10, 0, 0], [40, 0, 0]]}}
      - {name: Ring, DollyPath: {looped: true, points: [[5, 0, 0], [0, 0, 5], [-5, 0, 0], [0, 0, -5]]}}
      - {name: Cart, DollyCart: {path: Line, speed: 10}}
      - {name: Orbit, DollyCart: {path: Ring, speed: 10}})");
    engine.Run(2);
    EXPECT_LT(Distance(Place("Cart").Position(), Vec3(20, 5, 0)), 0.3f);
    engine.Run(3);
    EXPECT_EQ(TestEngine::Find<DollyCart>("Cart")->Position(), 1);
    EXPECT_GT(TestEngine::Find<DollyCart>("Orbit")->Position(), 1);
    EXPECT_NEAR(Length(Place("Orbit").Position()), 5, 0.7f);
}

// The object is moved at the top of its bob, so the motion may take back only its own offset.
// After 82 s the spin has made 82 * 45 = 3690 degrees, ten turns and 90, and the other motions are
// back at zero.
TEST_F(Animation, IdleMotionDoesNotDriftAndLetsTheObjectBeMoved) {
    Transform& coin =
        TestEngine::Spawn("{IdleMotion: {spin: [0, 45, 0], bob: [0, 0.5, 0], rock: [10, 0, 0], pulse: 0.2}}")
            ->transform();
    engine.Run(0.5f);
    EXPECT_NEAR(coin.Position().y, 0.5f, 0.01f);
    coin.SetPosition(coin.Position() + Vec3(7, 0, 0));
    engine.Run(81.5f);
    EXPECT_LT(Distance(coin.Position(), Vec3(7, 0, 0)), 0.05f);
    EXPECT_LT(Angle(coin.Rotation(), Euler(0, 90, 0)), 2);
    EXPECT_NEAR(coin.LocalScale().x, 1, 0.02f);
}

}  // namespace
}  // namespace dentwell
