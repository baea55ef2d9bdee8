/*
 * Plays out the roadside features of a downhill run in a small world: a stack of nine props that a
 * car bursts, a zone that slows time and cuts to a roadside camera, a pick of one variant among
 * three, and a tint shown under water. The tests spawn objects from short templates, send in a car
 * or move an object, let time pass through TestTrack and then read the components. Waits are
 * counted from the moment of contact or entry, so changing a start position or a speed also shifts
 * the waits that follow.
 */
#include <gtest/gtest.h>

#include "../vehicle/test_track.h"
#include "modes/race/dead_end_run/downhill_props.h"
#include "platform/animation/virtual_camera.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/ui/image.h"

namespace dentwell {
namespace {

using Vorn::TestTrack;

/// A stack 20 m ahead of the car's start.
class Stack : public testing::Test {
protected:
    // Call this before anything else in a test: `stack` and `props` are unset until then. Hidden
    // props are gathered too, so the list keeps its nine entries whatever state the template
    // starts them in.
    void Build(bool rebuild) {
        stack =
            TestTrack::Spawn(
                fmt::format("{{template: modes/dead_end_run/prop_stack, with: {{rebuild: {}}}, position: [0, 0, 20]}}",
                            rebuild ? "true" : "false"))
                ->GetComponent<StackedPropActivator>();
        props = stack->GetComponentsInChildren<StackedProp>(Inactive::Include);
        ASSERT_EQ(props.size(), 9U);  // 4 + 3 + 2
    }
    /// A car that drives in and is taken away again.
    void Ram(std::string_view tag = "Player") {
        // The car starts 12 m short of the stack at 15 m/s. Even its centre would cover that in
        // 0.8 s, so the hit falls inside the one second that is run.
        const auto car = TestTrack::AddCar(fmt::format("with: {{tag: {}}}, position: [0, 0, 8]", tag));
        car->RB()->SetVelocity({0, 0, 15});
        track.Run(1);
        Destroy(car->gameObject());
    }
    // The largest distance between a prop and its entry in `from`. One index reads both lists, so
    // `from` must hold an entry per prop in the order of `props`.
    float Farthest(const std::vector<Vec3>& from) const {
        float farthest = 0;
        for (std::size_t i = 0; i < props.size(); ++i) {
            farthest = std::max(farthest, Distance(props[i]->transform().Position(), from[i]));
        }
        return farthest;
    }
    // Props that physics moves and that are still shown. The result is 0 for a standing stack,
    // whose props are kinematic, and also for one that is hidden.
    int Moved() const {
        return static_cast<int>(std::ranges::count_if(props, [&](const Ref<StackedProp>& prop) {
            return prop->gameObject().ActiveInHierarchy() && !prop->GetComponent<Rigidbody>()->IsKinematic();
        }));
    }

    // Declared first, so the world exists before the references below it and outlives them.
    TestTrack track;
    Ref<StackedPropActivator> stack;
    std::vector<Ref<StackedProp>> props;
};

TEST_F(Stack, ACarBurstsItAndItIsGoneFiveSecondsLater) {
    Build(false);
    std::vector<Vec3> before;
    for (const auto& prop : props) before.push_back(prop->transform().Position());
    Ram();
    EXPECT_TRUE(stack->IsScattered());
    EXPECT_EQ(Moved(), 9);
    EXPECT_GT(Farthest(before), 2);

    // The hit came about 0.5 s into the one second of Ram, so 0.5 + 4.5 = 5 s have passed since.
    track.Run(4.5f);
    EXPECT_FALSE(stack->gameObject().ActiveSelf());
    EXPECT_TRUE(std::ranges::none_of(props, [](const auto& prop) { return prop->gameObject().ActiveSelf(); }));
    // A hidden stack must not react to the next car.
    Ram();
    EXPECT_FALSE(stack->IsScattered());
}

TEST_F(Stack, ABotBurstsItTooAndItStandsAgainWhereItWas) {
    Build(true);
    std::vector<Vec3> authored;
    for (const auto& prop : props) authored.push_back(prop->transform().LocalPosition());
    Ram("Enemy");
    EXPECT_TRUE(stack->IsScattered());
    track.Run(2);
    Ram();            // within the five seconds: nothing starts again
    // The bot's run began 1 + 2 + 1 + 1.8 = 5.8 s ago and its hit about 5.3 s ago. Had the second
    // car started a new count at about 3.5 s, the stack would stay scattered until 8.5 s and the
    // next check would fail.
    track.Run(1.8f);  // five seconds after the bot's hit, which came half a second into its run
    EXPECT_FALSE(stack->IsScattered());
    EXPECT_EQ(Moved(), 0);
    for (std::size_t i = 0; i < props.size(); ++i) {
        EXPECT_LT(Distance(props[i]->transform().LocalPosition(), authored[i]), 1e-3f) << i;
        EXPECT_TRUE(props[i]->gameObject().ActiveSelf());
    }
}

TEST_F(Stack, APropRightWhereTheCarIsGetsNoPushButIsFreed) {
    Build(true);
    StackedProp& prop = *props.front();
    // The prop's own transform is passed as the car's, so the direction between them has zero
    // length. If a division by that length put NaN into the velocity, the comparison below would
    // be false and the test would fail.
    prop.HandleCollision(prop.transform(), 10);
    EXPECT_FALSE(prop.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_LT(Length(prop.GetComponent<Rigidbody>()->Velocity()), 1e-4f);
}

/// A zone at the origin with two roadside cameras, and the game's camera on a rig.
class CameraZone : public testing::Test {
protected:
    CameraZone() {
        rig = TestTrack::Spawn(
            "{name: Rig, position: [0, 3, -10], children: [{name: View, children: [{name: Eye, tag: MainCamera, "
            "Camera: {}}]}]}");
        zone = TestTrack::Spawn(
                   "{template: modes/dead_end_run/slow_motion_zone, overrides: {LeftView: {position: [-30, 0, 0]}, "
                   "RightView: {position: [50, 0, 0]}}}")
                   ->GetComponent<SlowMotionZone>();
        track.Frames(2);
    }
    Ref<VirtualCamera> View(std::string_view name) const { return TestTrack::Find<VirtualCamera>(name); }
    // Each call adds another car and leaves it there, so a second call is a fresh entry by a
    // second car.
    void Enter(Vec3 at) {
        TestTrack::AddCar(fmt::format("position: [{}, {}, {}]", at.x, at.y, at.z));
        track.Frames(3);
    }

    TestTrack track;
    Ref<GameObject> rig;
    Ref<SlowMotionZone> zone;
};

TEST_F(CameraZone, TheFartherCameraTakesASecondOfHalfSpeedAndHandsBackToTheCar) {
    const Quat authored = View("RightView")->transform().Rotation();
    ASSERT_TRUE(View("CarView")->transform().Parent());
    EXPECT_EQ(View("CarView")->transform().Parent()->Name(), "View");
    // From the origin the left camera is 30 m away and the right one 50 m, so the right one is
    // chosen.
    Enter({0, 0, 0});
    EXPECT_EQ(zone->CurrentZoneCamera(), View("RightView"));
    EXPECT_TRUE(View("RightView")->gameObject().ActiveSelf());
    EXPECT_FALSE(View("LeftView")->gameObject().ActiveSelf());
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(FindObject("Eye")->GetComponent<CameraBrain>());

    // Measured in unscaled time, since the scaled clock runs at half speed during the cut and
    // would show about 0.5 for the same second.
    const float start = Time::UnscaledNow();
    ASSERT_TRUE(track.RunUntil([] { return Time::Scale() == 1; }, 3));
    EXPECT_NEAR(Time::UnscaledNow() - start, 1, 0.05f);
    EXPECT_FALSE(View("RightView")->gameObject().ActiveSelf());
    EXPECT_LT(Angle(View("RightView")->transform().Rotation(), authored), 0.01f);
    EXPECT_TRUE(View("CarView")->gameObject().ActiveSelf());
    track.Run(0.6f);
    EXPECT_FALSE(View("CarView")->gameObject().ActiveSelf());
    EXPECT_FALSE(VirtualCamera::Live());
}

TEST_F(CameraZone, ASecondEntryDuringTheCutLetsTheFirstCameraGo) {
    Enter({0, 0, 0});
    ASSERT_EQ(zone->CurrentZoneCamera(), View("RightView"));
    track.Run(0.4f);
    // At x = 12 the left camera is 12 + 30 = 42 m away and the right one 50 - 12 = 38 m, which
    // turns the choice around.
    Enter({12, 0, 0});  // now the other camera is farther
    EXPECT_EQ(zone->CurrentZoneCamera(), View("LeftView"));
    EXPECT_FALSE(View("RightView")->gameObject().ActiveSelf());
    track.Run(2);
    EXPECT_FALSE(View("LeftView")->gameObject().ActiveSelf() || View("RightView")->gameObject().ActiveSelf());
    EXPECT_FALSE(VirtualCamera::Live());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(DownhillProps, OneVariantStandsAndTheTintFollowsTheWater) {
    TestTrack track;
    TestTrack::Spawn(
        "{RandomObjectActivator: {objectsToActivate: [A, B, C]}, children: [{name: A}, {name: B}, {name: C}]}");
    track.Frames(2);
    int shown = 0;
    // FindObject is called without Inactive::Include, so a variant that was switched off is not
    // counted.
    for (const char* name : {"A", "B", "C"}) shown += FindObject(name) ? 1 : 0;
    EXPECT_EQ(shown, 1);

    const auto mask = TestTrack::Spawn(
                          "{position: [0, 50, 0], Rigidbody: {isKinematic: true}, SphereCollider: {isTrigger: true}, "
                          "UnderWaterMask: {waterMask: Tint}, children: [{name: Tint, Image: {enabled: false}}]}")
                          ->GetComponent<UnderWaterMask>();
    const auto tint = mask->GetComponentInChildren<Image>();
    const auto water =
        TestTrack::Spawn("{position: [0, 50, 40], layer: Trigger, BoxCollider: {isTrigger: true, size: 10}}");
    track.Frames(3);
    EXPECT_FALSE(tint->IsEnabled());
    // The water moves while the mask stays put, so entering and leaving must be noticed from the
    // mask's side. At z = 40 the box reaches only to z = 35, well clear of the sphere.
    water->transform().SetPosition({0, 50, 0});
    track.Frames(3);
    EXPECT_TRUE(tint->IsEnabled());
    water->transform().SetPosition({0, 50, 40});
    track.Frames(3);
    EXPECT_FALSE(tint->IsEnabled());
}

}  // namespace
}  // namespace dentwell
