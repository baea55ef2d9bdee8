/*
 * Checks what collisions do to a car: dents in its shell, lost health, hanging and broken panels,
 * dropped wheels and a released dummy. The fixture hands made-up Collision values straight to the
 * damage controller's collision callbacks, so no real crash is needed, and then reads the shell's
 * vertices, the parts' health and the blows recorded through OnDamageAction. Damage accumulates on
 * the one car, so a test that wants a whole car again calls Recover. The first test needs no car
 * and drives a single damageable part.
 */
#include "platform/physics/joints.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/damage/manequen.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/test_track.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

using testing::ElementsAre;

// The change announced is the blow after the MaxDamage clamp but before the floor at zero. The
// blow of 50 becomes 30 and leaves 10 of 40, a quarter. The blow of 25 is then announced in full
// although only 10 was left. Once the part is dead, neither the third blow nor Kill is heard.
TEST(DamageableParts, ClampBlowsDieOnceAndComeBack) {
    TestEngine engine;
    const auto part = engine.Spawn("DamageableObject: {Health: 40, MaxDamage: 30}")->GetComponent<DamageableObject>();
    std::vector<std::string> heard;
    part->OnChangeHealthAction.Add([&](float by) { heard.push_back(fmt::format("{} {}", by, part->HealthPercent())); });
    part->OnDeathAction.Add([&] { heard.emplace_back("death"); });
    part->OnTakeDamage.Add([&](float force, Transform&, Ref<Rigidbody>) { heard.push_back(fmt::format("{}", force)); });

    for (const float blow : {50.0f, 25.0f, 10.0f}) part->SetDamage(blow);
    part->Kill();
    EXPECT_THAT(heard, ElementsAre("-30 0.25", "-25 0", "death", "5.6"));

    heard.clear();
    part->ResetToDefault();
    // Kill takes the whole 40 at once, so the clamp at 30 does not apply to it.
    part->Kill();
    EXPECT_THAT(heard, ElementsAre("40 1", "-40 0", "death", "5.6"));
}

// Holds the car under test and a log of its blows. The log is not emptied by Recover, so tests
// look at its size, its first entry or its last one.
class Damage : public testing::Test, public TestTrack {
protected:
    void SetUp() override {
        TakeCar("", "crash_rig");
        damage = car->DamageController();
        bonnet = Find<DetachableObject>("Bonnet");
        damage->OnDamageAction.Add([this](const DamageData& data) { blows.push_back(data); });
    }
    using TestTrack::Run;

    /// Something meets the middle of the nose at that speed.
    Collision HeadOn(float speed) const {
        // The car faces +z, so the normal of -kForward points into the body. The contact has fixed
        // coordinates and fits only a car still standing where SetUp left it.
        return {.relativeVelocity = {0, 0, -speed}, .contacts = {{{0, 0.7f, 2}, -kForward}}};
    }

    void Hit(const Collision& collision) {
        // A collision soon after the last one is announced but dents nothing, as the test of quick
        // repeats shows with 0.05 s. Without this wait the second of two Hit calls would have no
        // effect.
        Run(0.15f);
        damage->OnCollisionEnter(collision);
    }

    // Returns a copy, so a snapshot taken before a blow keeps the old positions while the mesh
    // changes.
    static std::vector<Vec3> Shell() { return Find<MeshRenderer>("Shell")->SharedMesh()->positions; }

    /// How far the shell's most dented vertex has moved.
    static float DepthSince(const std::vector<Vec3>& before) {
        const std::vector<Vec3> now = Shell();
        float depth = 0;
        // Vertices are paired by index, so `before` must come from the same mesh, with no fewer
        // vertices than it has now.
        for (std::size_t i = 0; i < now.size(); ++i) depth = std::max(depth, Distance(now[i], before[i]));
        return depth;
    }

    Ref<VehicleDamageController> damage;
    Ref<DetachableObject> bonnet;
    std::vector<DamageData> blows;
};

TEST_F(Damage, ADentsDepthFollowsTheSpeedUpToTheCap) {
    damage->UseNoise = false;
    damage->DeformMultiplier = 1;
    const std::vector<Vec3> whole = Shell();
    // The depth grows by 0.006 per m/s: 10 gives 0.06 and 50 gives 0.3, which is the cap, so 80
    // gives 0.3 and not 0.48. At that rate 0.9 would give 0.0054, more than the tolerance, so the
    // first row proves that slow touches leave no dent.
    for (const auto& [speed, depth] : {std::pair(0.9f, 0.0f), {10.0f, 0.06f}, {50.0f, 0.3f}, {80.0f, 0.3f}}) {
        Hit(HeadOn(speed));
        EXPECT_NEAR(DepthSince(whole), depth, 0.002f) << speed;
        EXPECT_EQ(damage->MeshHealth() < 1, depth > 0);
        // Each row is measured against the whole shell, so the previous dent has to go first.
        damage->Recover();
    }
}

TEST_F(Damage, BlowAfterBlowFromEverySideCrumplesButNoVertexStraysPastItsDepth) {
    const std::vector<Vec3> whole = Shell();
    for (int i = 0; i < 40; ++i) {
        // Steps of 2.4 radians, about 137 degrees, scatter the blows round an ellipse of 0.8 by 2
        // instead of repeating a few spots.
        const float angle = static_cast<float>(i) * 2.4f;
        const Vec3 point{0.8f * std::sin(angle), 0.7f, 2 * std::cos(angle)};
        const Vec3 inwards = Normalized(Vec3(-point.x, 0, -point.z));
        Hit({.relativeVelocity = inwards * 50.0f, .contacts = {{point, inwards}}});
    }
    // The depth is near the cap, not merely below it. One blow at 50 can already reach the cap, so
    // forty overlapping ones stay there only if the limit counts from a vertex's undamaged place.
    EXPECT_NEAR(DepthSince(whole), damage->MaxDentDepth, 0.001f);
    EXPECT_LT(damage->MeshHealth(), 0.5f);
    damage->Recover();
    EXPECT_EQ(Shell(), whole);
}

TEST_F(Damage, ADentIsOneCarsOwnAndAVertexAtTheOriginCostsNoEndlessHealth) {
    // The second shell gets another name so that looking up "Shell" still finds the first car's.
    const auto other = AddCar("position: [10, 0, 0], overrides: {Shell: {name: OtherShell}}", "crash_rig");
    const std::vector<Vec3> whole = Shell();
    // The shell's middle vertex lies at its origin, within reach of a blow that moves nothing.
    damage->SetDeformMultiplier(0);
    Hit(HeadOn(50));
    EXPECT_EQ(damage->MeshHealth(), 1);
    damage->SetDeformMultiplier(1);
    Hit(HeadOn(20));
    EXPECT_NE(Shell(), whole);
    // Both cars come from the same rig, so a dent written into a mesh they share would show up
    // here. The colliders' meshes are compared for the same reason.
    EXPECT_EQ(Find<MeshRenderer>("OtherShell")->SharedMesh()->positions, whole);
    EXPECT_NE(other->GetComponent<MeshCollider>()->SharedMesh()->positions,
              car->GetComponent<MeshCollider>()->SharedMesh()->positions);
}

TEST_F(Damage, QuickRepeatsAndGrazesAreAnnouncedButDentNothing) {
    int starts = 0;
    damage->OnCarHitStart.Add([&] { ++starts; });
    Hit(HeadOn(10));
    Run(0.05f);
    damage->OnCollisionEnter(HeadOn(10));
    Collision graze = HeadOn(20);
    // The normal is now at right angles to the motion, so nothing of the 20 m/s goes into the
    // surface.
    graze.contacts[0].normal = kUp;
    Hit(graze);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(blows.size(), 1);
}

TEST_F(Damage, OnlyMuchLighterBodiesHitSofter) {
    const auto body = Spawn("{position: [30, 1, 0], Rigidbody: {}, SphereCollider: {}}")->GetComponent<Rigidbody>();
    Collision collision = HeadOn(5);
    collision.rigidbody = body;
    // A body of 0.04 of the car's mass counts for 0.2 and one of 0.2 counts in full, five times
    // the share in both cases. A kinematic body counts in full however light it is.
    for (const auto& [share, kinematic, factor] :
         {std::tuple(0.04f, false, 0.2f), {0.2f, false, 1.0f}, {0.04f, true, 1.0f}}) {
        body->SetMass(car->RB()->Mass() * share);
        body->SetKinematic(kinematic);
        Hit(collision);
        EXPECT_NEAR(blows.back().MassFactor, factor, 0.001f);
    }
}

TEST_F(Damage, ASqueezeDentsInwardsAndHurtsPartsButNotTheBodysHealth) {
    const std::vector<Vec3> whole = Shell();
    Collision squeeze = HeadOn(0);
    // The relative velocity is zero, so the dent can come only from this impulse. It points out of
    // the nose, and the force must still be turned to push into the body.
    squeeze.impulse = {0, 0, 30'000};  // outwards
    damage->OnCollisionStay(squeeze);
    EXPECT_LT(blows.at(0).DamageForce.z, 0);
    EXPECT_GT(DepthSince(whole), 0.1f);
    EXPECT_EQ(damage->MeshHealth(), 1);
    EXPECT_LT(car->EngineHealth(), 1);
}

TEST_F(Damage, APartTakesTheWorstOfACollisionsContactsOnce) {
    std::vector<float> changes;
    car->EngineDamageableObject->OnChangeHealthAction.Add([&](float change) { changes.push_back(change); });
    Collision collision = HeadOn(20);
    Hit(collision);
    // The new contact is off to one side and goes in front of the old one. Using the first contact
    // would change the engine's loss, adding both up would raise it, and handling each separately
    // would announce more than two changes.
    collision.contacts.insert(collision.contacts.begin(), {{0.7f, 0.7f, 2}, -kForward});
    Hit(collision);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_NEAR(changes[1], changes[0], 0.01f);
}

TEST_F(Damage, APanelWorksLooseHangsOnWhileDrivingAndBreaksOff) {
    const float mass = car->RB()->Mass();
    bonnet->SetDamageForce(6);
    EXPECT_FALSE(bonnet->IsLoose());
    // The two blows of 6 add up, and only together do they loosen the panel.
    bonnet->SetDamageForce(6);
    ASSERT_TRUE(bonnet->Hinge());
    EXPECT_EQ(car->RB()->Mass(), mass - 8);

    ASSERT_TRUE(Reach(120));
    EXPECT_TRUE(Find<DamageableObject>("Lamp")->IsDead());
    EXPECT_FALSE(bonnet->IsDetached());
    // Measured in the car's own frame, so the distance driven does not matter: the panel must stay
    // within half a metre of its seat.
    EXPECT_LT(Distance(car->transform().InverseTransformPoint(bonnet->transform().Position()), {0, 0.9f, 1}), 0.5f);

    // A joint this weak gives way under ordinary driving, and the car then leaves the panel
    // behind.
    bonnet->Hinge()->breakForce = 1;
    Run(3);
    EXPECT_TRUE(bonnet->IsDetached());
    EXPECT_LT(bonnet->transform().Position().y, 0.6f);
    EXPECT_GT(Distance(bonnet->transform().Position(), Position()), 10);
}

TEST_F(Damage, WithoutLooseHealthOneBlowMustDoIt) {
    bonnet->UseLoseHealth = false;
    // Three blows of 9 make 27 but are not added up, while a single 10 is enough.
    for (int i = 0; i < 3; ++i) bonnet->SetDamageForce(9);
    EXPECT_FALSE(bonnet->IsLoose());
    bonnet->SetDamageForce(10);
    EXPECT_TRUE(bonnet->IsLoose());
}

TEST_F(Damage, DebrisGoesOnceOldAndUnseenButARepairedPanelStaysAndIsAsStrongAsNew) {
    const auto camera = Spawn("{position: [0, 1, -10], Camera: {}}");
    const auto lookAway = [&](bool away) {
        camera->transform().SetEulerAngles({0, away ? 180 : 0, 0});
        Run(0.1f);
    };
    const float mass = car->RB()->Mass();
    // Without joints a loosened panel has nothing to hang by.
    bonnet->Joints.clear();
    // The second round proves that the repair restored the panel's strength too, since the first
    // blow of 6 must again fail to loosen it.
    for (int round = 0; round < 2; ++round) {
        lookAway(false);
        bonnet->SetDamageForce(6);
        ASSERT_FALSE(bonnet->IsLoose());
        bonnet->SetDamageForce(6);
        // The panel is in view all this time, so age alone must not remove it. It goes only once
        // the camera turns away.
        Run(16);
        EXPECT_TRUE(bonnet->gameObject().ActiveSelf());
        lookAway(true);
        EXPECT_FALSE(bonnet->gameObject().ActiveSelf());

        damage->Recover();
        // Looking back and away again would remove the repaired panel if it still counted as old
        // debris.
        lookAway(false);
        lookAway(true);
        EXPECT_TRUE(bonnet->gameObject().ActiveSelf());
        EXPECT_EQ(bonnet->transform().LocalPosition(), Vec3(0, 0.9f, 1));
        EXPECT_FALSE(bonnet->GetComponent<Rigidbody>());
        EXPECT_FALSE(Find<DamageableObject>("Lamp")->IsDead());
        // The 8 taken off the car's mass is neither given back by the repair nor taken a second
        // time in the next round.
        EXPECT_EQ(car->RB()->Mass(), mass - 8);
    }
}

TEST_F(Damage, ADeadWheelFallsOffAndARepairPutsItBack) {
    Wheel& wheel = *car->Wheels[0];
    wheel.SetDamage(1000);
    Run(1);
    EXPECT_FALSE(wheel.IsGrounded());
    EXPECT_FALSE(wheel.WheelView->Parent());
    EXPECT_TRUE(wheel.WheelView->GetComponent<Rigidbody>());
    // The dead wheel shares its group with a whole one: (0 + 1) / 2 = 0.5, times 1 for everything
    // else.
    EXPECT_FLOAT_EQ(car->CarHealth()->GetCurrentHealth(), 0.5f);

    damage->Recover();
    ASSERT_TRUE(Reach(50));
    EXPECT_TRUE(wheel.IsGrounded());
    EXPECT_LT(Distance(wheel.WheelView->Position(), wheel.transform().Position()), 0.15f);
    EXPECT_NEAR(Yaw(), 0, 2);
}

TEST_F(Damage, TheDummyRidesAlongUntilTheEngineDies) {
    // Facing backwards, the car's frame differs from the world's, so a dummy following in world
    // axes would be noticed.
    Place({}, 180);
    ASSERT_TRUE(Reach(60));
    const auto chest = Find<Rigidbody>("Chest");
    EXPECT_LT(Distance(chest->transform().Position(), car->transform().TransformPoint({0, 0.9f, 0})), 0.01f);
    car->Wheels[0]->Kill();
    EXPECT_TRUE(chest->IsKinematic());

    Block({0, 0, 0}, {1000, 0.02f, 1000})->SetLayer(21);
    car->EngineDamageableObject->Kill();
    // The chest rides at 0.9, so passing 1.1 means that it is thrown upwards and does not just
    // drop.
    EXPECT_GT(Most(0.4f, [&] { return chest->Position().y; }), 1.1f);
    Run(3);
    EXPECT_FALSE(Find<Manequen>("Dummy")->transform().Parent());
    EXPECT_EQ(chest->gameObject().Layer(), 8);
}

}  // namespace
}  // namespace dentwell::Vorn
