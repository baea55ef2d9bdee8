/*
 * Checks what joints do to bodies over simulated time: hinges stopped by limits, springs and
 * motors, a door torn off in a crash, a trailer under tow and a thrown chain of limbs. Each test
 * spawns its objects from text into the fixture's engine, advances it by steps or seconds, then
 * compares poses, speeds and messages with worked-out values. Some settings change on live joints
 * between steps, so the following steps have to take up the new values.
 */
#include "platform/physics/joints.h"

#include "platform/physics/physics_scene.h"

namespace dentwell {
namespace {

class PhysicsJoints : public PhysicsScene {
protected:
    /// A 2 m arm that points forward from a hinge at the origin, so its weight turns it the positive way.
    static Ref<HingeJoint> Arm(std::string_view joint, float mass = 10) {
        // Doubled braces come out of fmt::format as single ones; the bare pairs take the mass and
        // the joint's fields. The box's centre lies 1 m from the hinge, so a level arm of 10 kg is
        // turned by about 98 N m.
        return TestEngine::Spawn(
                   fmt::format("{{Rigidbody: {{mass: {}}}, BoxCollider: {{center: [0, 0, 1], size: [0.3, 0.3, 2]}},"
                               " HingeJoint: {{{}}}}}",
                               mass, joint))
            ->GetComponent<HingeJoint>();
    }
};

TEST_F(PhysicsJoints, AHingeEndsWhereItsLimitsSpringOrMotorPutIt) {
    // The spring in the third case settles short of its target: at -37.8 degrees the weight gives
    // 98 * cos 37.8 = 78 N m, and the spring 2000 * 0.038 rad (2.2 degrees) = 77 N m. The fourth
    // motor turns 20 degrees a second for 3 s, hence -60. The fifth has 50 N m against some 92 at
    // 20 degrees, so the weight wins.
    const std::vector<std::pair<std::string, float>> cases{
        {"useLimits: true, limits: {min: -10, max: 35}", 35},
        {"axis: [-1, 0, 0], useLimits: true, limits: {min: -10, max: 35}", -10},
        {"useSpring: true, spring: {spring: 2000, damper: 200, targetPosition: -40}", -37.8f},
        {"useMotor: true, motor: {targetVelocity: -20, force: 500}", -60},
        {"useMotor: true, motor: {targetVelocity: -90, force: 50}, useLimits: true, limits: {min: -90, max: 20}", 20},
        {"useMotor: true, motor: {targetVelocity: -400, force: 9000}, useLimits: true, limits: {min: -120, max: 0}",
         -120}};
    for (const auto& [fields, angle] : cases) {
        const auto hinge = Arm(fields);
        Run(3);
        EXPECT_NEAR(hinge->Angle(), angle, 1) << fields;
        // The pose has to agree with the reported angle. About the flipped axis, -10 is the same
        // droop as 10 about +x.
        EXPECT_LT(Angle(hinge->transform().Rotation(), AngleAxis(angle, hinge->axis)), 1) << fields;
        EXPECT_LT(Length(hinge->transform().Position()), 0.01f) << fields;
        // The next arm spawns in the same place, so this one has to be gone first.
        DestroyNow(hinge->gameObject());
    }
}

TEST_F(PhysicsJoints, AMotorWakesASleepingCatapult) {
    const auto hinge = Arm("useLimits: true, limits: {min: -60, max: 0}, motor: {targetVelocity: -200, force: 9000}");
    Run(2);
    ASSERT_TRUE(hinge->GetComponent<Rigidbody>()->IsSleeping());
    // Only the field is written and nothing here wakes the body, so the joint has to notice by
    // itself. At 200 degrees a second the arm covers its 60 in about 0.3 s.
    hinge->useMotor = true;
    Run(1);
    EXPECT_NEAR(hinge->Angle(), -60, 1);
}

TEST_F(PhysicsJoints, ALightDoorSurvivesADriveAndBreaksOffInACrash) {
    Floor();
    TestEngine::Spawn("{position: [0, 0, 90], BoxCollider: {size: [20, 20, 1]}}");
    const Rig rig({}, 40);
    const auto door = TestEngine::Spawn(
        "{layer: Debris, position: [0.9, 0.7, 0.8], Rigidbody: {mass: 0.1}, BoxCollider: {center: [0, 0, -0.5], size: "
        "[0.1, 0.6, 1]}}");
    door->transform().SetParent(rig.body->transform());
    // The door starts at the rig's 40 m/s; from rest, the hinge would have to jerk it up to speed
    // and could break before the drive begins.
    door->GetComponent<Rigidbody>()->SetVelocity(rig.body->Velocity());
    const auto log = LogOf(door);
    const auto hinge = door->AddComponent<HingeJoint>([&](HingeJoint& joint) {
        joint.connectedBody = rig.body;
        joint.axis = kUp;
        joint.breakForce = 25;
    });
    engine.Run(1.5f);
    ASSERT_TRUE(hinge);
    EXPECT_LT(Distance(door->transform().LocalPosition(), {0.9f, 0.7f, 0.8f}), 0.02f);
    // The wall's near face is at z = 89.5. The first 1.5 s take the rig about 60 m, still short of
    // it, so the crash falls into these next 1.5 s.
    engine.Run(1.5f);
    // Breaking destroys the joint, which turns the reference false, and exactly one message is
    // expected.
    EXPECT_FALSE(hinge);
    EXPECT_THAT(log->breakForces, testing::ElementsAre(testing::Gt(25)));
}

TEST_F(PhysicsJoints, ASlackHitchIsDrawnTightAndTows) {
    Floor();
    const Rig car, trailer({{0, 0.0f, -5}, {}});
    const auto hitch = trailer.body->gameObject().AddComponent<ConfigurableJoint>([&](ConfigurableJoint& joint) {
        using enum ConfigurableJointMotion;
        joint.connectedBody = car.body;
        joint.autoConfigureConnectedAnchor = false;
        // The anchors start at z = -5 + 2.2 = -2.8 and at -2.2, so the gap is 0.6 m from the
        // outset, equal to the linear limit below.
        joint.anchor = {0, 0.5f, 2.2f};
        joint.connectedAnchor = {0, 0.5f, -2.2f};
        joint.axis = kUp;
        joint.secondaryAxis = kForward;
        // With these axes the joint's x points up and its y forward, so the hitch has play only
        // lengthwise, while the wide x angle lets the trailer swing round behind the car.
        joint.xMotion = joint.zMotion = Locked;
        joint.yMotion = joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = Limited;
        joint.lowAngularXLimit = -100;
        joint.highAngularXLimit = 100;
        joint.angularYLimit = joint.angularZLimit = 15;
        joint.linearLimit = 0.6f;
        joint.linearLimitSpring = 1e7f;
    });
    const auto gap = [&] {
        return Distance(trailer.body->transform().TransformPoint(hitch->anchor),
                        car.body->transform().TransformPoint(hitch->connectedAnchor));
    };
    Run(0.5f);
    EXPECT_NEAR(gap(), 0.6f, 0.01f);
    trailer.Drive(1e-7f);
    // Its front wheels are castors.
    trailer.wheels[0]->sidewaysFriction.stiffness = trailer.wheels[1]->sidewaysFriction.stiffness = 0;
    // Each pass shrinks the limit and then runs one step; 0.95 to the power of 100 brings 0.6 m
    // down to about 4 mm.
    for (int i = 0; i < 100; ++i, Steps()) hitch->linearLimit *= 0.95f;
    car.Drive(500);
    car.Steer(10);
    Run(6);
    EXPECT_LT(gap(), 0.03f);
    EXPECT_GT(trailer.Speed(), 5);
    EXPECT_GT(Angle(car.body->Rotation(), trailer.body->Rotation()), 10);
}

TEST_F(PhysicsJoints, AThrownRagdollHoldsTogetherWithinItsLimitsAndSettles) {
    MeshFloor(50, 4);
    const auto limbs = TestEngine::Spawn(R"(
layer: Dummy
children:
  - {name: Limb0, position: [0, 1, 0], Rigidbody: {mass: 20}, BoxCollider: {center: [0, 0.2, 0], size: [0.35, 0.4, 0.2]}}
  - each: {i: 4}
    name: Limb$(i + 1)
    position: [0, $(1.4 + i * 0.4), 0]
    Rigidbody: {mass: 4}
    CapsuleCollider: {center: [0, 0.2, 0], radius: 0.07, height: 0.4}
    CharacterJoint: {connectedBody: Limb$(i), axis: [0, 1, 0], swingAxis: [1, 0, 0], highTwistLimit: 20, swing1Limit: 30, swing2Limit: 30})")
                           ->GetComponentsInChildren<Rigidbody>();
    // Only the 20 kg limb is pushed. Alone it would leave at 600 / 20 = 30 m/s forward, so the
    // joints have to drag the other 16 kg along.
    limbs[0]->AddForce({50, 150, 600}, ForceMode::Impulse);
    float widest = 0;
    for (int step = 0; step < 500; ++step, Steps()) {
        for (std::size_t i = 1; i < limbs.size(); ++i) {
            // Each limb's origin belongs at the top of the one before, 0.4 m up that limb's own
            // axis. The largest gap is kept over the whole throw, since a joint that parts and
            // closes again would pass a check at the end.
            widest = std::max(widest, Distance(limbs[i]->Position(),
                                               limbs[i - 1]->Position() + limbs[i - 1]->Rotation() * kUp * 0.4f));
        }
    }
    EXPECT_LT(widest, 0.1f);
    for (std::size_t i = 1; i < limbs.size(); ++i) {
        EXPECT_NEAR(Distance(limbs[i]->Position(), limbs[i - 1]->Position()), 0.4f, 0.02f);
        // Swing and twist add up, so the bound is wider than the single limits of 20 and 30
        // degrees.
        EXPECT_LT(Angle(limbs[i]->Rotation(), limbs[i - 1]->Rotation()), 55);
        EXPECT_GT(limbs[i]->Position().y, 0);
        EXPECT_TRUE(limbs[i]->IsSleeping());
    }
}

}  // namespace
}  // namespace dentwell
