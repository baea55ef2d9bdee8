/*
 * Checks how bodies move, rest, sleep, split and answer queries, from single forces up to stacks,
 * passengers and kinematic pushers. The tests spawn scenes from text and advance them through the
 * shared fixture, either one fixed step a frame or, where drawn and simulated poses may differ,
 * through the engine directly. Expected numbers follow from the sizes and speeds in the scene
 * text, so changing a shape means working out its checks again. Loops that reuse a place destroy
 * their objects before the next round.
 */
#include "platform/physics/physics_scene.h"

namespace dentwell {
namespace {

using PhysicsBodies = PhysicsScene;

struct PoseSpy : Component {
    // Runs within the fixed step, so it records the simulated position and not the smoothed one
    // that frames see.
    void FixedUpdate() override { seen.push_back(transform().Position().z); }
    std::vector<float> seen;
};

TEST_F(PhysicsBodies, ForceModesDifferInMassAndDuration) {
    using enum ForceMode;
    for (const auto& [mode, speed] :
         {std::pair(Force, 0.05f), {Acceleration, 0.2f}, {Impulse, 2.5f}, {VelocityChange, 10.0f}}) {
        // The edge squared is 1.5, so the inertia is 4 * 1.5 / 6 = 1 kg m². Drag and gravity are
        // off because they would alter the speeds compared below.
        const auto body =
            SpawnBody("{Rigidbody: {mass: 4, useGravity: false, angularDrag: 0}, BoxCollider: {size: 1.2247449}}");
        body->AddForce({10, 0, 0}, mode);
        body->AddTorque({0, 10, 0}, mode);
        // A force lasts for one step only: 10 N / 4 kg * 0.02 s = 0.05 m/s, and the two further
        // steps must not add to it. The impulse gives 10 / 4 = 2.5 at once, and the other two
        // modes leave out the mass.
        Steps(3);
        EXPECT_NEAR(body->Velocity().x, speed, 1e-4f);
        // This cube's inertia is a quarter of its mass.
        EXPECT_NEAR(body->AngularVelocity().y, mode == Force || mode == Impulse ? 4 * speed : speed, 1e-3f);
        DestroyNow(body->gameObject());
    }
}

TEST_F(PhysicsBodies, FrozenAxesHoldOnASlope) {
    // Tilted about both x and z and without friction, so an unfrozen box would slide off along
    // both; here only z may change.
    TestEngine::Spawn("{rotation: [20, 0, 20], BoxCollider: {size: [50, 1, 50], friction: 0}}");
    const auto body = SpawnBody(
        "{position: [0, 2, 0], Rigidbody: {constraints: [FreezePositionX, FreezeRotation]}, BoxCollider: {}}");
    Run(2);
    EXPECT_EQ(body->Position().x, 0);
    EXPECT_GT(body->Position().z, 2);
    EXPECT_LT(Angle(body->Rotation(), Quat()), 0.1f);
}

TEST_F(PhysicsBodies, EveryShapeComesToRestOnEveryGroundAndSleeps) {
    const std::vector<std::pair<std::string, float>> shapes{
        {"BoxCollider: {}", 0.5f},
        {"SphereCollider: {}", 0.5f},
        {"CapsuleCollider: {direction: X}", 0.5f},
        {"MeshCollider: {mesh: {Cylinder: {radius: 0.6, height: 1}}}", 0.5f},
        {"BoxCollider: {size: [2, 0.02, 1]}", 0.01f}};
    // Zero stands for the box floor. Cells of 0.3 m put several seams under each shape, while 500
    // m makes triangles far larger than the bodies, with one corner of the sheet at the origin,
    // close to where they land.
    for (const float cellSize : {0.0f, 0.3f, 500.0f}) {
        const Ref<GameObject> ground =
            cellSize == 0 ? Floor() : Ref(MeshFloor(cellSize < 1 ? 40 : 2, cellSize)->gameObject());
        for (const auto& [shape, height] : shapes) {
            const auto body =
                SpawnBody(fmt::format("{{position: [0.2, 2, 0.1], rotation: [0, 30, 0], Rigidbody: {{}}, {}}}", shape));
            Run(3);
            // The height is that of the body's origin at rest, half the shape's thickness. The
            // distance also counts sideways drift, so a shape that creeps or rolls away fails.
            EXPECT_LT(Distance(body->Position(), {0.2f, height, 0.1f}), 0.03f) << shape << " on " << cellSize;
            EXPECT_TRUE(body->IsSleeping()) << shape << " on " << cellSize;
            DestroyNow(body->gameObject());
        }
        DestroyNow(ground);
    }
}

TEST_F(PhysicsBodies, AStackSleepsAndFallsWhenItsFootGoes) {
    Floor();
    const auto boxes =
        TestEngine::Spawn(
            "children: [{each: {i: 6}, position: [0, $(i + 0.5), 0], Rigidbody: {mass: 20}, BoxCollider: {}}]")
            ->GetComponentsInChildren<Rigidbody>();
    Run(4);
    EXPECT_TRUE(boxes[5]->IsSleeping());
    EXPECT_LT(Distance(boxes[5]->Position(), {0, 5.5f, 0}), 0.05f);
    // The top box does not touch this one, so waking has to pass up through the whole sleeping
    // stack. Each box then drops by 1 m, the top one from 5.5 to 4.5.
    DestroyNow(boxes[0]->gameObject());
    Run(3);
    EXPECT_LT(boxes[5]->Position().y, 4.6f);
}

TEST_F(PhysicsBodies, ABoxSlidesOverSeamsWithoutCatching) {
    MeshFloor(100, 2);
    // The 60 boxes lie end to end from z = -91.5 to 88.5 with their tops at y = 10. A body centred
    // at 10.5 slides on them, and one at 0.5 on the mesh below, so both kinds of seam are crossed.
    TestEngine::Spawn("children: [{each: {i: 60}, position: [0, 9.5, $(i * 3 - 90)], BoxCollider: {size: [9, 1, 3]}}]");
    for (const float height : {0.5f, 10.5f}) {
        const auto body = SpawnBody("{Rigidbody: {mass: 1000}, BoxCollider: {size: [2, 1, 4], friction: 0}}");
        body->SetPosition({0.3f, height, -85});
        body->SetVelocity({0, 0, 31});
        // Checked at each step, since a brief hop at a seam would be over by the end. The 250
        // steps last 5 s, which at 31 m/s leads from -85 to 70.
        for (int i = 0; i < 250; ++i, Steps()) ASSERT_NEAR(body->Position().y, height, 0.025f) << i;
        EXPECT_NEAR(body->Velocity().z, 31, 0.1f);
        EXPECT_NEAR(body->Position().z, 70, 0.1f);
    }
}

TEST_F(PhysicsBodies, AChildsOwnBodySplitsItOffAndItsLossRejoinsIt) {
    const auto car = SpawnBody(
        "{Rigidbody: {useGravity: false}, BoxCollider: {}, children: [{name: Door, position: [2, 0, 0], BoxCollider: "
        "{}}]}");
    const auto door = TestEngine::Find<Collider>("Door");
    // At x = 2 the ray comes down on the door alone, as the car's own box ends at x = 0.5.
    const auto hitBody = [] { return Physics::Raycast({2, 5, 0}, -kUp).value().rigidbody; };
    EXPECT_EQ(hitBody(), car);
    // Two equal boxes at x = 0 and x = 2 share one body, so its centre of mass lies halfway
    // between them.
    EXPECT_FLOAT_EQ(car->CenterOfMass().x, 1);

    const auto own = door->gameObject().AddComponent<Rigidbody>([](Rigidbody& body) { body.SetUseGravity(false); });
    // No step has run since the body was added, so the split has to show in queries at once.
    EXPECT_EQ(hitBody(), own);
    EXPECT_FLOAT_EQ(car->CenterOfMass().x, 0);
    car->SetVelocity({0, 0, 5});
    engine.Run(1);
    // The car has moved about 5 m on, yet a child with a body of its own is not carried along by
    // its parent.
    EXPECT_LT(Distance(door->transform().Position(), {2, 0, 0}), 1e-3f);

    Destroy(own);
    // The door was left some 5 m behind, so it is put back in its place before it becomes part of
    // the car again.
    door->transform().SetLocalPosition({2, 0, 0});
    Steps(2);
    EXPECT_EQ(door->AttachedRigidbody(), car);
    EXPECT_NEAR(car->CenterOfMass().x, 1, 0.05f);
}

TEST_F(PhysicsBodies, AKinematicPassengerRidesAlongAndLeavesAtTheCarsSpeed) {
    const auto car = SpawnBody(
        "{Rigidbody: {useGravity: false}, BoxCollider: {size: 3},"
        " children: [{name: Dummy, layer: Dummy, position: [0, 1, 0], Rigidbody: {isKinematic: true}, SphereCollider: "
        "{}}]}");
    const auto dummy = TestEngine::Find<Rigidbody>("Dummy");
    car->SetVelocity({0, 0, 80});
    engine.Run(0.51f);
    // The dummy's sphere lies wholly inside the car's box, and still the speed must be exactly
    // unchanged: the two may not push each other apart.
    EXPECT_EQ(car->Velocity(), Vec3(0, 0, 80));
    EXPECT_EQ(dummy->transform().LocalPosition(), kUp);
    EXPECT_LT(Distance(dummy->Position(), car->Position() + kUp), 1e-3f);
    // No step runs between this and the check, so the car's speed has to be handed over in the
    // call itself.
    dummy->SetKinematic(false);
    EXPECT_EQ(dummy->Velocity(), Vec3(0, 0, 80));
}

TEST_F(PhysicsBodies, ASeatedPassengerSleepsUntilItMeetsSomethingAndThenPushesAtTheCarsSpeed) {
    const auto car = SpawnBody(
        "{Rigidbody: {useGravity: false}, BoxCollider: {},"
        " children: [{name: Dummy, layer: Dummy, position: [0, 2, 0], Rigidbody: {isKinematic: true}, SphereCollider: "
        "{}}]}");
    // The box's underside is at y = 1.75, well above the car's top at 0.5, so only the passenger
    // can strike it.
    const auto box = SpawnBody("{position: [2, 2, 0], Rigidbody: {useGravity: false}, BoxCollider: {size: 0.5}}");
    const auto dummy = TestEngine::Find<Rigidbody>("Dummy");
    car->SetVelocity({6, 0, 0});
    // The gap is 1.75 - 0.5 = 1.25 m, which takes about 0.2 s at 6 m/s. After 0.1 s nothing has
    // been touched yet, and 0.3 s later the push is under way.
    engine.Run(0.1f);
    EXPECT_TRUE(dummy->IsSleeping());
    EXPECT_EQ(box->Velocity(), Vec3());
    engine.Run(0.3f);
    EXPECT_GT(box->Velocity().x, 5.9f);
    // Touching surfaces put the centres 0.5 + 0.25 = 0.75 m apart, so this allows about 5 cm of
    // overlap.
    EXPECT_GT(box->Position().x, dummy->Position().x + 0.7f);
}

TEST_F(PhysicsBodies, FramesSeeSmoothPosesAndStepsTrueOnes) {
    const auto body = SpawnBody("{Rigidbody: {useGravity: false}}");
    const auto spy = body->gameObject().AddComponent<PoseSpy>();
    body->SetVelocity({0, 0, 50});
    engine.Frames(3);
    for (int i = 0; i < 20; ++i) {
        const float before = body->transform().Position().z;
        // Turning it between steps must not drag it back to where it is drawn.
        body->transform().SetRotation(Euler(0, static_cast<float>(i), 0));
        engine.Frames();
        EXPECT_GT(body->transform().Position().z, before);
    }
    engine.Frames(3);
    const float before = body->transform().Position().z;
    engine.Frames();
    // Drawn motion has to be even: each frame advances by the speed times the frame's own length,
    // whether or not a step fell into it.
    EXPECT_NEAR(body->transform().Position().z - before, 50 * TestEngine::kFrame, 1e-3f);
    // At 50 m/s a step of 0.02 s covers 1 m, so entry i is i metres. The turns made between steps
    // must leave no trace here.
    for (std::size_t i = 0; i < spy->seen.size(); ++i) EXPECT_NEAR(spy->seen[i], static_cast<float>(i), 1e-4f);

    // Moving the transform places the body at once, without a step, and keeps its velocity.
    body->transform().SetPosition({7, 0, 0});
    EXPECT_EQ(body->Position(), Vec3(7, 0, 0));
    EXPECT_EQ(body->Velocity(), Vec3(0, 0, 50));
}

TEST_F(PhysicsBodies, ARespawnThroughKinematicLeavesNoSpeed) {
    Floor();
    const Rig rig({}, 30);
    Run(0.5f);
    rig.body->SetKinematic(true);
    // A jump this long in one step must not be read as motion, or the rig would shoot off once it
    // is released.
    rig.body->transform().SetWorldPose({{40, 0, 0}, Euler(0, 90, 0)});
    Run(0.7f);
    rig.body->SetKinematic(false);
    // The speed is watched over a whole second, so neither the old 30 m/s nor one made up from the
    // jump can show up late.
    for (int i = 0; i < 50; ++i, Steps()) ASSERT_LT(rig.Speed(), 0.01f);
    EXPECT_LT(Distance(rig.body->Position(), {40, 0, 0}), 0.005f);
}

TEST_F(PhysicsBodies, AKinematicBodyPushesWhetherMovedOrAnimated) {
    Floor();
    for (const bool animated : {false, true}) {
        const auto crate = SpawnBody("{position: [0, 0.5, 3], Rigidbody: {mass: 500}, BoxCollider: {}}");
        const auto ram =
            SpawnBody("{position: [0, 0.5, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: [3, 1, 1]}}");
        Run(1);
        for (int i = 1; i <= 50; ++i, Steps()) {
            // The ram advances 0.2 m a step, which is 10 m/s, and ends at z = 10. Half a metre of
            // ram and half a metre of crate put the crate's centre at 11.
            const Vec3 next(0, 0.5f, static_cast<float>(i) * 0.2f);
            animated ? ram->transform().SetPosition(next) : ram->MovePosition(next);
        }
        EXPECT_NEAR(crate->Position().z, 11, 0.1f);
        EXPECT_NEAR(crate->Velocity().z, 10, 0.3f);
        DestroyNow(crate->gameObject());
        DestroyNow(ram->gameObject());
    }
}

TEST_F(PhysicsBodies, RaysFindTheNearestWantedSurface) {
    MeshFloor(4, 10);
    TestEngine::Spawn(R"(
children:
  - {name: Box, position: [0, 2, 0], scale: [1, 2, 1], BoxCollider: {}}
  - {name: Mist, position: [0, 6, 0], BoxCollider: {isTrigger: true}}
  - {name: Ball, layer: Prop, position: [3, 2, 0], SphereCollider: {radius: 1}}
  - {name: Pole, position: [6, 2, 0], CapsuleCollider: {height: 4}}
  - {name: Hull, position: [9, 2, 0], scale: [-1, 1, 1], MeshCollider: {mesh: {Box: {size: 2}}, convex: true}}
  - {name: Shell, position: [12, 2, 0], scale: [-1, 2, 1], MeshCollider: {mesh: {Box: {size: 1}}}})");
    struct Case {
        Vec3 origin, direction;
        std::string name;
        float distance;
        LayerMask layers = LayerMask::All();
    };
    // Rays that start inside a shape pass out of it: from the middle of Box or Shell the first hit
    // is the sheet 2 m below, and from the middle of Ball it is Pole, at 5.5 - 3 = 2.5. The
    // mirrored Hull and Shell must still give outward normals.
    for (const Case& row : std::vector<Case>{{{0, 10, 0}, -kUp, "Box", 7},
                                             {{0, 2, 0}, -kUp, "Sheet", 2},
                                             {{3, 10, 0}, -kUp, "Ball", 7},
                                             {{3, 2, 0}, kRight, "Pole", 2.5f},
                                             {{3, 10, 0}, -kUp, "Sheet", 10, LayerMask::Of({0})},
                                             {{6, 10, 0}, -kUp, "Pole", 6},
                                             {{9, 10, 0}, -kUp, "Hull", 7},
                                             {{12, 10, 0}, -kUp, "Shell", 7},
                                             {{12, 2, 0}, -kUp, "Sheet", 2}}) {
        // The direction is made three times too long on purpose, as distances must come out in
        // metres and not in multiples of its length.
        const auto hit = Physics::Raycast(row.origin, row.direction * 3.0f, Physics::kEndless, row.layers);
        ASSERT_TRUE(hit) << row.name;
        EXPECT_EQ(hit->collider->Name(), row.name);
        EXPECT_NEAR(hit->distance, row.distance, 1e-3f) << row.name;
        EXPECT_LT(Distance(hit->normal, -row.direction), 1e-3f) << row.name;
    }
    // Box's top is 7 m below, just out of reach. With triggers included, Mist is met first, at 10
    // - 6.5 = 3.5.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, -kUp, 6.9f));
    EXPECT_NEAR(Physics::Raycast({0, 10, 0}, -kUp, 20, LayerMask::All(), Triggers::Include)->distance, 3.5f, 1e-3f);
    // The distance is how far the sphere's centre travels: it stops 1 m above the sheet, so 9 and
    // not 10.
    EXPECT_NEAR(Physics::SphereCast({-5, 10, 0}, 1, -kUp, 20).value().distance, 9, 0.01f);
    // Box is 0.8 m away and Ball 0.7, both within 0.9. The second sphere lies inside Ball's
    // bounding box but over 0.5 m from its surface, so testing bounds alone would wrongly count
    // it.
    EXPECT_EQ(Physics::OverlapSphere({1.3f, 2, 0}, 0.9f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({3.9f, 2.9f, 0.9f}, 0.2f).size(), 0u);
}

TEST_F(PhysicsBodies, AHullFollowsADent) {
    const auto collider = SpawnBody("{Rigidbody: {useGravity: false}, MeshCollider: {mesh: {Box: {size: [2, 1, 4]}}}}")
                              ->GetComponent<MeshCollider>();
    const auto nose = [] { return Physics::Raycast({0, 0, 10}, -kForward).value().point.z; };
    EXPECT_NEAR(nose(), 2, 0.01f);
    // Flattens the front from z = 2 to 1.4 by editing the shared mesh in place. The collider
    // learns of it through MarkChanged, and a step runs before the ray is cast again.
    for (Vec3& position : collider->SharedMesh()->positions) position.z = std::min(position.z, 1.4f);
    collider->SharedMesh()->MarkChanged();
    Steps();
    EXPECT_NEAR(nose(), 1.4f, 0.01f);
}

}  // namespace
}  // namespace dentwell
