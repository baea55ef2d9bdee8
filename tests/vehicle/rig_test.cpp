// The player's rig and the car's effects, worked by real keys and fingers.
#include <utility>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/trail_renderer.h"
#include "platform/sound/audio_source.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/ui_driver.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/effects/light_object.h"
#include "vehicle/rig/camera_controller.h"
#include "vehicle/rig/game_controller.h"
#include "vehicle/rig/mobile_ui.h"
#include "vehicle/test_track.h"

namespace dentwell::Vorn {
namespace {

using testing::ElementsAre;

// TakeFleetCar has already run the engine for half a second, so each test starts with a settled
// car. Its keyboard presses real buttons rather than steering the car itself, so input reaches the
// car only through the rig.
class Rig : public testing::Test {
protected:
    Rig() { track.TakeFleetCar("hatchback"); }

    /// Where the camera is, as the car sees it.
    Vec3 Eye() const { return track.car->transform().InverseTransformPoint(Camera::Main()->transform().Position()); }
    /// The farthest the view moves in one frame over the next `seconds`.
    float LargestEyeStep(float seconds) {
        Vec3 last = Eye();
        // std::exchange hands back the eye of the frame before while storing the new one. The
        // first measure comes before any frame has run and gives 0. As the eye is in the car's
        // space, the car's own travel does not count as a step.
        return track.Most(seconds, [&] { return Distance(Eye(), std::exchange(last, Eye())); });
    }
    static bool Lit(std::string_view lamp) { return TestEngine::Find<LightObject>(lamp)->LightIsOn(); }

    TestTrack track;
};

TEST_F(Rig, HidingTheControlsStopsKeysAndGamepadAlike) {
    MobileUI::Instance()->gameObject().SetActive(false);
    track.keys->throttle = true;
    // The key and the axis both stay held to the end, so the car pulls away once the controls are
    // shown, without a new press.
    InputFeed::Axis("Vertical", 1);
    track.Run(1);
    EXPECT_LT(track.car->CurrentSpeed(), 0.1f);
    MobileUI::Instance()->gameObject().SetActive(true);
    track.Run(1);
    EXPECT_GT(track.car->CurrentSpeed(), 2);
}

TEST_F(Rig, AFingerLiftedWhileTheControlsAreHiddenLeavesNoPedalDown) {
    // The place is read while the button is shown, and the finger later lifts at the same point.
    const Vec2 pedal = RectTransform::Of(*MobileUI::Instance()->AccelerometrButton).ScreenRect().Center();
    InputFeed::PointerDown(0, pedal);
    track.Frames(3);
    ASSERT_TRUE(MobileUI::AccelerometrButtonPressed());
    MobileUI::Instance()->gameObject().SetActive(false);
    track.Frames(3);
    // The release comes while the controls are inactive, so the press noted before must not still
    // stand when they return.
    InputFeed::PointerUp(0, pedal);
    track.Frames(3);
    MobileUI::Instance()->gameObject().SetActive(true);
    track.Frames(3);
    EXPECT_FALSE(MobileUI::AccelerometrButtonPressed());
}

TEST_F(Rig, SteeringWindsOnFromTheMiddleWhicheverWayItLastWent) {
    track.keys->steer = -1;
    track.Run(0.45f);
    EXPECT_EQ(track.car->HorizontalControl(), -1);
    track.keys->steer = 0;
    track.Run(0.3f);
    track.keys->steer = 1;
    // Least measures once before the first frame and then after each one, so a wheel that started
    // again from the left would show up as a value below 0. After 0.2 seconds it is about halfway
    // to full lock.
    EXPECT_GE(track.Least(0.2f, [&] { return track.car->HorizontalControl(); }), 0);
    EXPECT_THAT(track.car->HorizontalControl(), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.7f)));
}

TEST_F(Rig, ResetHopsTheCarAndThenRests) {
    track.AllowErrors("Show Interstitial failed");  // no ads have been started here
    int resets = 0;
    track.car->ResetVehicleAction.Add([&] { ++resets; });
    // The presses come about 1.4 seconds apart and two of the three count, which fits a rest
    // longer than one gap and shorter than two.
    for (int i = 0; i < 3; ++i) {
        PressKey(track, KeyCode::R);
        track.Run(1.4f);
    }
    EXPECT_EQ(resets, 2);
}

TEST_F(Rig, ViewsCycleAreStoredAndAWallPushesTheCameraIn) {
    // In the car's space a negative z is behind it, so a smaller z means a camera further back.
    const float chase = Eye().z;
    EXPECT_LT(chase, -4);
    PressKey(track, KeyCode::C);
    track.Run(3);
    EXPECT_LT(Eye().z, chase - 2);
    // The on-screen button moves through the same cycle as the key: one step each takes the index
    // from 0 to 2.
    Tap(track, "ChangeView");
    track.Run(3);
    EXPECT_LT(Distance(Camera::Main()->transform().Position(), track.car->FirstPersonCameraPos->Position()), 0.01f);
    EXPECT_EQ(Preferences::GetInt("CameraIndex0"), 2);

    PressKey(track, KeyCode::C);
    // The wall's near face is at -4 + 0.5 = -3.5, so an eye beyond that z is between the wall and
    // the car.
    track.Block({0, 2, -4}, {10, 8, 1});
    track.Run(3);
    EXPECT_GT(Eye().z, -3.5f);
    EXPECT_EQ(Preferences::GetInt("CameraIndex0"), 0);
}

TEST_F(Rig, RoundALoopTheViewTurnsWithTheCarAndLooksUpTheRoadAndThenTheWorldIsUpAgain) {
    const Transform& eye = Camera::Main()->transform();
    ASSERT_TRUE(track.Reach(105));
    // The strip begins 10 ahead of the car and ends at 300 degrees, 12 * (1 - cos 300) = 6 above
    // the ground. The car therefore drops off its end and has to land upright before the view is
    // checked against the world again.
    TestTrack::AddCurl({0, 0, track.Position().z + 10}, 12, 300, 10);
    ASSERT_TRUE(track.RunUntil([&] { return track.Tilt() > 170; }, 4));
    const Vec3 carUp = track.car->transform().Up();
    // A dot product of 0.9 allows about 26 degrees between the two directions.
    EXPECT_GT(Dot(eye.Up(), carUp), 0.9f);
    EXPECT_LT(Eye().z, -5.5f);                     // not pulled in through the road over the car
    EXPECT_GT(Dot(eye.Forward(), carUp), -0.15f);  // looking down on the car less than from behind it
    ASSERT_TRUE(track.RunUntil([&] { return track.Tilt() < 5 && track.car->VehicleIsGrounded(); }, 5));
    track.Run(2);
    EXPECT_GT(Dot(eye.Up(), kUp), 0.9f);
}

TEST_F(Rig, ACarAtRestOnItsSideOrItsRoofKeepsTheWorldUpAndTheViewAboveIt) {
    // Its wheels touch the wall beside it, or the beam over it, as they would round a loop.
    struct Case {
        float roll;
        Vec3 wall;
        Vec3 size;
    };
    // The height of the car's top over its origin. Rolled by 180 degrees with the origin at
    // wheelsOut + 0.1, the car hangs with its top 0.1 above the ground. The beam's underside is
    // then at wheelsOut + 0.6 - 0.5, level with the origin.
    const float wheelsOut = track.car->Bounds().Max().y;
    for (const Case& lying : {Case{90, {0.6f, 3, 0}, {1, 6, 20}}, Case{180, {0, wheelsOut + 0.6f, 0}, {8, 1, 3}}}) {
        SCOPED_TRACE(lying.roll);
        const Ref<GameObject> wall = track.Block(lying.wall, lying.size);
        track.car->transform().SetWorldPose({{0, wheelsOut + 0.1f, 0}, Euler(0, 0, lying.roll)});
        track.Run(3);
        // The case only means something while the wheels report ground, since that is also what
        // they do in a loop, where the view does turn with the car.
        ASSERT_TRUE(track.car->VehicleIsGrounded());
        const Transform& eye = Camera::Main()->transform();
        EXPECT_GT(Dot(eye.Up(), kUp), 0.9f);
        EXPECT_GT(eye.Position().y, track.car->transform().TransformPoint(track.car->Bounds().center).y + 1);
        // The next case puts its own obstacle round the same car, so this one has to go first.
        DestroyNow(*wall);
    }
}

TEST_F(Rig, AWallJustBehindTheCarLiftsTheViewOverTheRoofRatherThanIntoTheBody) {
    const Bounds body = track.car->Bounds();
    const float face = body.Min().z - 0.4f;
    // The wall is 1 deep and centred 0.5 behind face, so its near side lies exactly at face, 0.4
    // behind the body.
    const Ref<GameObject> wall = track.Block({0, 2, face - 0.5f}, {10, 8, 1});
    track.Run(2);
    const Vec3 eye = Eye();
    EXPECT_GT(eye.z, face);
    // The body grown by 0.2 on every side, so an eye that only just clears the body fails too.
    const Bounds aroundTheNearPlane{body.center, body.extents + Vec3(0.2f)};
    EXPECT_FALSE(aroundTheNearPlane.Contains(eye)) << eye.x << " " << eye.y << " " << eye.z;
    EXPECT_GT(eye.y, body.Max().y + 1);
    // Looking down on the car from there.
    EXPECT_LT(Dot(Camera::Main()->transform().Forward(), kUp), -0.5f);

    // Once the wall is gone, the view comes back round to the chase gently, not in one jump.
    DestroyNow(*wall);
    // This both runs the 3 seconds and measures them, so the next line sees where the view ended
    // up.
    EXPECT_LT(LargestEyeStep(3), 0.2f);
    EXPECT_LT(Eye().z, -4);
}

TEST_F(Rig, WedgedUnderARoofAgainstAWallTheViewMovesOnWithoutAJump) {
    const Bounds body = track.car->Bounds();
    const float face = body.Min().z - 0.4f;
    track.Block({0, 2, face - 0.5f}, {10, 8, 1});
    // The roof is 0.3 thick and centred 0.45 over the body, which leaves a gap of 0.45 - 0.15 =
    // 0.3: too little for the camera.
    const Ref<GameObject> roof = track.Block({0, body.Max().y + 0.45f, body.center.z}, {10, 0.3f, 14});
    track.Run(2);
    // No room over the car either: the view stays behind it, before the wall.
    const Vec3 wedged = Eye();
    EXPECT_LT(wedged.y, body.Max().y);

    // The roof goes, and the view rises over the car from there in steps, not at one bound.
    DestroyNow(*roof);
    EXPECT_LT(LargestEyeStep(2), 0.2f);
    EXPECT_GT(Eye().y, body.Max().y + 1);
}

TEST_F(Rig, ADragTurnsTheViewUntilTheCarHasMovedOn) {
    Drag(track, {500, 500}, {750, 500}, 0.5f);
    // The car stands still for these 2 seconds and the view stays turned, so time alone does not
    // undo a drag. Driving up to 70 does.
    track.Run(2);
    EXPECT_LT(Eye().x, -3);
    ASSERT_TRUE(track.Reach(70));
    EXPECT_NEAR(Eye().x, 0, 0.2f);
}

TEST_F(Rig, TheDialsFollowTheCarAndBindingAgainDrawsNoSecondPlan) {
    ASSERT_TRUE(track.Reach(20));
    // Equal and not merely near: the dial shows the plain ratio, with no smoothing that would lag
    // behind the engine.
    EXPECT_EQ(TestEngine::Find<Image>("Revs")->FillAmount(), track.car->EngineRPM() / track.car->MaxRPM());
    EXPECT_TRUE(ShowsText("kmh"));
    track.car->EngineDamageableObject->Kill();
    // No frame has run since the kill, so the icon changes colour within the call itself.
    EXPECT_EQ(TestEngine::Find<Image>("EngineIcon")->GetColor().Hex(), "#70141480");

    const int icons = FindObject("Plan")->transform().ChildCount();
    GameController::Instance()->UpdateSelectedCars();
    track.Frames();
    EXPECT_EQ(FindObject("Plan")->transform().ChildCount(), icons);
}

TEST_F(Rig, TheCarCanBeRebuiltAndSwapped) {
    const Ref<GameController> game = GameController::Instance();
    // The views are numbered 0 to 2, so a stored 9 names none of them and the new rig has to fall
    // back to the first.
    Preferences::SetInt("CameraIndex0", 9);
    game->TryResetCar();
    track.Frames(2);
    // The old car is destroyed, which empties track.car. From here on the test asks the game for
    // its car and must not use the helpers that go through track.car, such as Reach or Place.
    EXPECT_FALSE(track.car);
    EXPECT_EQ(game->PlayerCar1()->VehicleName, "Pipit");
    EXPECT_NEAR(game->PlayerCar1()->transform().Position().y, 2, 0.1f);
    EXPECT_EQ(FindObjectOfType<CameraController>()->ActivePreset().PresetName, "Chase");

    game->AllCars.push_back(TestTrack::AddCar("position: [9, 0, 0]", "cars/bike"));
    game->SetNextCar();
    // The keyboard sits on an object of its own, so it outlives the first car and drives whichever
    // one the rig holds.
    track.keys->throttle = true;
    track.Run(2);
    EXPECT_GT(game->AllCars[1]->CurrentSpeed(), 3);
    EXPECT_EQ(Camera::All().size(), 1u);
}

TEST_F(Rig, ACarThatCameLaterIsKeptRatherThanRebuiltAndNoCarGetsNoRig) {
    const Ref<GameController> game = GameController::Instance();
    const Ref<CarController> late = TestTrack::AddCar("position: [9, 0, 0]");
    // This car was added after the game controller had started, and there is no template to
    // rebuild it from. The reset therefore leaves it in place and logs an error.
    game->AllCars.push_back(late);
    game->SetNextCar();
    game->TryResetCar();
    track.Frames(2);
    EXPECT_EQ(game->PlayerCar1(), late);
    EXPECT_THAT(track.TakeErrors(), ElementsAre(testing::HasSubstr("no template")));

    const Ref<InitializePlayer> rig = GameController::UpdateSelectedCar(nullptr, nullptr);
    track.Frames(2);
    EXPECT_FALSE(rig);
    EXPECT_THAT(track.TakeErrors(), ElementsAre("Error initialize player: Car is null"));
}

TEST_F(Rig, ACarWithoutADriversSeatSkipsThatView) {
    track.car->FirstPersonCameraPos = nullptr;
    // Two presses rather than three lead back to the chase view, because the driver's view between
    // them is passed over.
    for (int i = 0; i < 2; ++i) PressKey(track, KeyCode::C);
    EXPECT_EQ(FindObjectOfType<CameraController>()->ActivePreset().PresetName, "Chase");

    // With no other view to go to, the search still ends.
    const auto camera = TestEngine::Spawn(R"(
CameraController:
  {HorizontalRotation: View, VerticalRotation: View, CameraViewTransform: View, CameraShakeTransform: View,
   MainCamera: View, CameraPresets: [{IsFirstPerson: true}, {IsFirstPerson: true}]}
children: [{name: View, Camera: {}}])")
                            ->GetComponent<CameraController>();
    // Both presets are first person and the car has no seat position, so neither can be used. The
    // controller must still follow the car.
    camera->Initialize(track.car);
    track.Run(0.5f);
    EXPECT_LT(Distance(camera->transform().Position(), track.Position()), 2);
}

TEST(PlayerCar, IsTheOneTheLevelLoadedThoughBotsComeFirst) {
    // No TakeFleetCar here, so car and keys stay empty and no rig exists until the cars are in
    // place.
    TestTrack track;
    TestTrack::AddCar("tag: Enemy, position: [9, 0, 0]");
    const Ref<CarController> loaded = TestTrack::AddCar();
    TestTrack::AddCar("tag: Enemy, position: [-9, 0, 0]");
    // Set before the controller is spawned, so that it is known when the controller chooses its
    // player. The loaded car stands between two bots, so neither the first nor the last car found
    // would do.
    GameController::SetLoadedCar(loaded);
    TestEngine::Spawn("template: rig/game_controller");
    track.Frames(2);
    EXPECT_EQ(GameController::Instance()->PlayerCar1(), loaded);
}

TEST_F(Rig, WithoutOnScreenControlsTheKeysStillDrive) {
    DestroyNow(MobileUI::Instance()->gameObject());
    // Changed before the new controls are spawned, so that they start up on a device that is not
    // mobile.
    Device().mobile = false;
    TestEngine::Spawn("template: rig/controls");
    EXPECT_TRUE(track.Reach(30, 5));
    // The controls have hidden themselves, yet the car drove. Hiding them by hand on a mobile
    // device stops the keys instead.
    EXPECT_FALSE(MobileUI::Instance()->gameObject().ActiveSelf());
}

TEST_F(Rig, LampsFollowPedalsGearAndSwitchesAndARepairRelightsThem) {
    // From a standstill the brake pedal drives the car backwards, which lights the reverse lamps.
    // The throttle then works against that roll, so for a moment it counts as braking.
    track.keys->brake = true;
    track.Run(1);
    EXPECT_TRUE(Lit("ReverseLamps"));
    track.keys->brake = false;
    track.keys->throttle = true;
    track.Run(0.1f);
    EXPECT_TRUE(Lit("BrakeLampLeft"));

    std::vector<bool> blinks;
    // Each key is sampled as soon as it is pressed. Z lights the left side only, the first H both
    // sides and the second H none. After 0.6 seconds the blink is in its dark half.
    for (const KeyCode key : {KeyCode::Z, KeyCode::H, KeyCode::H}) {
        PressKey(track, key);
        blinks.insert(blinks.end(), {Lit("FrontTurnLeft"), Lit("RearTurnRight")});
        track.Run(0.6f);
        EXPECT_FALSE(Lit("FrontTurnLeft"));
    }
    EXPECT_THAT(blinks, ElementsAre(true, false, true, true, false, false));

    PressKey(track, KeyCode::L);
    const auto lamp = TestEngine::Find<LightObject>("HeadlampLeft");
    const GameObject& glow = lamp->transform().Find("Glow")->gameObject();
    lamp->Kill();
    EXPECT_FALSE(glow.ActiveSelf());
    track.car->DamageController()->Recover();
    EXPECT_TRUE(glow.ActiveSelf());

    // It also catches up with what was switched while it was broken.
    for (const bool on : {false, true}) {
        lamp->Kill();
        PressKey(track, KeyCode::L);
        EXPECT_FALSE(glow.ActiveSelf());
        track.car->DamageController()->Recover();
        EXPECT_EQ(glow.ActiveSelf(), on);
    }
}

TEST_F(Rig, ASkidIsHeardAndSeenAndItsMarksAreUsedAgain) {
    // The object carries several audio sources, so this lists the clips of those that are playing;
    // at rest that is none.
    const auto tyreClips = [] {
        std::vector<std::string> clips;
        for (const auto& source : FindObject("Tyres")->GetComponents<AudioSource>()) {
            if (source->IsPlaying()) clips.push_back(source->Clip()->Name());
        }
        return clips;
    };
    EXPECT_THAT(tyreClips(), ElementsAre());
    const float idle = TestEngine::Find<AudioSource>("Motor")->Pitch();
    std::vector<std::size_t> marks;
    for (int skid = 0; skid < 3; ++skid) {
        ASSERT_TRUE(track.Reach(80));
        EXPECT_THAT(tyreClips(), ElementsAre("roll_asphalt"));
        EXPECT_GT(TestEngine::Find<AudioSource>("Motor")->Pitch(), idle * 2);
        track.keys->steer = 1;
        track.keys->handBrake = true;
        track.Run(1.8f);
        EXPECT_THAT(tyreClips(), ElementsAre("skid_asphalt"));
        EXPECT_GT(FindObjectOfType<TrailRenderer>()->PointCount(), 10);
        track.keys->steer = 0;
        track.keys->throttle = false;
        // The hand brake stays on for these 14 seconds, so the car is at rest and its marks have
        // time to be given up before the next skid.
        track.Run(14);
        track.keys->handBrake = false;
        // Inactive trails are counted too, since one that waits to be used again still exists.
        marks.push_back(FindObjectsOfType<TrailRenderer>(Inactive::Include).size());
    }
    // Fresh trails for every skid would make about three times the first count by the end.
    EXPECT_LT(marks.back(), 2 * marks.front());
}

TEST_F(Rig, AWallBangsHeadOnAndScrapesAlongTheSide) {
    const auto banging = [] { return static_cast<bool>(FindObject("One shot audio")); };
    const auto scraping = [] { return TestEngine::Find<AudioSource>("Scrape")->IsPlaying(); };
    track.Block({6, 2, 0}, {2, 4, 200});
    // The wall's face is at x = 5, so the car's middle starts 1.4 away from it. At 70 km/h, or
    // 19.4 m/s, a yaw of 5 degrees closes that gap at only about 1.7 m/s, which is a scrape and
    // not a bang.
    track.Place({3.6f, 0, -50}, 5, 70);
    ASSERT_TRUE(track.RunUntil(scraping, 2));
    EXPECT_FALSE(banging());

    track.Place({-20, 0, 0});
    track.Run(1);
    EXPECT_FALSE(scraping());
    // Turned by 90 degrees the car heads straight for the same wall, 5 away, at about 13.9 m/s,
    // and so hits it well within the second.
    track.Place({0, 0, 0}, 90, 50);
    EXPECT_TRUE(track.RunUntil(banging, 1));
}

TEST_F(Rig, TheEngineSmokesByItsHealth) {
    DamageableObject& engine = *track.car->EngineDamageableObject;
    std::vector<std::string> shown;
    for (int blow = 0; blow < 4; ++blow) {
        std::string& now = shown.emplace_back();
        // The effects are noted before each blow, so the four entries belong to full health, three
        // quarters, a half and a quarter. FindObject passes over inactive objects, so a name is
        // added only while that effect is switched on.
        for (const char* smoke : {"Steam", "Smoke", "Fire"}) now += FindObject(smoke) ? smoke : "";
        engine.SetDamage(engine.InitHealth() / 4);
    }
    EXPECT_THAT(shown, ElementsAre("", "Steam", "Smoke", "SmokeFire"));
}

}  // namespace
}  // namespace dentwell::Vorn
