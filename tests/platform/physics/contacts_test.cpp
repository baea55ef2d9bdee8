/*
 * Drives bodies into walls, triggers, cones and each other, and checks what the contact and
 * trigger handlers are told. A log attached by LogOf or carried by a Rig gathers the calls while
 * Run and Steps move the simulation on, and the assertions then read the log together with the
 * body's position. Bodies and obstacles must be in place before the steps that are to report them.
 * The last test plays a whole pile-up twice and compares the records.
 */
#include "platform/physics/physics_scene.h"

namespace dentwell {
namespace {

using PhysicsContacts = PhysicsScene;
using testing::ElementsAre;

TEST_F(PhysicsContacts, ACrashIsReportedToBothSidesWithTheWholeImpact) {
    const auto wall = LogOf(TestEngine::Spawn(
        "{name: Wall, layer: Obstacle, position: [0, 0, 10], MeshCollider: {mesh: {Box: {size: [20, 20, 0.2]}}}}"));
    const auto car = SpawnBody(
        "{name: Car, Rigidbody: {mass: 1000, useGravity: false},"
        " children: [{name: Hull, MeshCollider: {mesh: {Box: {size: [2, 1, 4]}}}}]}");
    const auto log = LogOf(car);
    car->SetVelocity({0, 0, 70});
    Run(0.5f);

    ASSERT_EQ(log->begun.size(), 1u);
    const Collision& crash = log->begun[0];
    // The velocity is the other side's less one's own, 0 - 70 here, so the wall below sees the
    // same value with the opposite sign.
    EXPECT_EQ(crash.relativeVelocity, Vec3(0, 0, -70));
    // Stopping 1000 kg at 70 m/s takes an impulse of 70000, and the check allows one percent
    // either way.
    EXPECT_LT(Distance(crash.impulse, {0, 0, -70000}), 700);
    EXPECT_EQ(crash.Layer(), LayerNamed("Obstacle"));
    EXPECT_FALSE(crash.rigidbody);
    EXPECT_GE(crash.contacts.size(), 2u);
    for (const ContactPoint& contact : crash.contacts) {
        EXPECT_LT(Distance(contact.normal, -kForward), 0.01f);
        // The wall is 0.2 thick around z = 10, so its near face lies at 9.9.
        EXPECT_NEAR(contact.point.z, 9.9f, 0.08f);
    }
    ASSERT_EQ(wall->begun.size(), 1u);
    EXPECT_EQ(wall->begun[0].relativeVelocity, Vec3(0, 0, 70));
    EXPECT_GT(wall->begun[0].contacts[0].normal.z, 0.99f);
    // The collision names the body's object, while its collider is the child that was really
    // touched.
    EXPECT_EQ(wall->begun[0].gameObject().Name(), "Car");
    EXPECT_EQ(wall->begun[0].collider->Name(), "Hull");
    EXPECT_LT(Length(car->Velocity()), 1);

    EXPECT_GT(log->stayed, 0);
    // Backing off at 5 m/s for 0.2 s opens a gap of about a metre, enough to end the contact on
    // both sides.
    car->SetVelocity({0, 0, -5});
    Run(0.2f);
    EXPECT_EQ(log->ended, 1);
    EXPECT_EQ(wall->ended, 1);
}

TEST_F(PhysicsContacts, CarsMeetHeadOnAndAConeDoesNotHoldOneUp) {
    Floor();
    const Rig east({{-20, 0, 0}, Euler(0, 90, 0)}, 60), west({{20, 0, 0}, Euler(0, -90, 0)}, 60);
    // Both rigs drive alike, but only the first has the cone in its way. The second shows where a
    // free run ends, so the difference between them is what the cone cost.
    const Rig passer({{0, 0, 50}, {}}, 50), alone({{10, 0, 50}, {}}, 50);
    const auto cone = SpawnBody(
        "{position: [0, 0.4, 70], Rigidbody: {mass: 2, startAsleep: true}, BoxCollider: {size: [0.3, 0.8, 0.3]}}");
    Run(0.6f);
    // The cars must still be on their own sides, more than 4 apart, and not have gone through each
    // other.
    EXPECT_LT(east.body->Position().x, west.body->Position().x - 4);
    // Each drives at 60 towards the other, so the closing speed is 120, negative along x as seen
    // from the eastbound car.
    EXPECT_NEAR(east.log->begun.at(0).relativeVelocity.x, -120, 4);
    EXPECT_NEAR(passer.body->Position().z, alone.body->Position().z, 0.1f);
    EXPECT_GT(cone->Position().z, 75);
    EXPECT_EQ(passer.log->begun.at(0).rigidbody, cone);
}

TEST_F(PhysicsContacts, NoImpactIsPassedOrMissed) {
    const Ref<GameObject> floor = MeshFloor(100, 2)->gameObject();
    // At 90 m/s a thickness of 0.05 is crossed in under a millisecond, so checking only where the
    // rig stands after each step could miss it.
    const auto wall = TestEngine::Spawn("BoxCollider: {size: [200, 0.05, 200]}");
    const auto trigger = TestEngine::Spawn("{name: Line, BoxCollider: {size: [200, 0.02, 200], isTrigger: true}}");
    // Stood on edge, the box is a wall; the rig comes at each from the side that its `up` points to.
    wall->transform().SetRotation(Euler(90, 0, 0));
    trigger->transform().SetRotation(Euler(90, 0, 0));
    RandomStream random(3);
    for (const Ref<GameObject>& obstacle : {floor, wall, trigger}) {
        // All three obstacles lie at the origin, so only the one under test may be active.
        for (const Ref<GameObject>& each : {floor, wall, trigger}) each->SetActive(each == obstacle);
        const Quat facing = obstacle->transform().Rotation();
        for (int shot = 0; shot < 200; ++shot) {
            SCOPED_TRACE(fmt::format("{} shot {}",
                                     obstacle == floor  ? "floor"
                                     : obstacle == wall ? "wall"
                                                        : "trigger",
                                     shot));
            const Vec3 normal = facing * kUp;
            const Rig rig({normal * random.Range(4.0f, 6.0f), random.Rotation()});
            const float speed = shot % 4 == 0 ? 90 : random.Range(30.0f, 90.0f);
            // The direction is built in the obstacle's own frame with a fixed -1 along its normal,
            // so every shot comes at the surface, however slanted.
            const Vec3 velocity =
                facing * Normalized(Vec3(random.Range(-1.0f, 1.0f), -1, random.Range(-1.0f, 1.0f))) * speed;
            rig.body->SetVelocity(velocity);
            rig.body->SetAngularVelocity(random.InsideUnitSphere() * 6.0f);
            float nearest = 10;
            // The centre of mass is followed after every step, so a rig that slipped through and
            // came back would still be noticed.
            for (int i = 0; i < 40; ++i, Steps())
                nearest = std::min(nearest, Dot(rig.body->WorldCenterOfMass(), normal));
            if (obstacle == trigger) {
                // Passing through a trigger gives exactly two entries and two exits for the rig,
                // whatever its speed and tumble.
                EXPECT_THAT(rig.log->entered, ElementsAre("Line", "Line"));
                EXPECT_EQ(rig.log->left, 2);
            } else {
                EXPECT_GT(nearest, 0);
                ASSERT_FALSE(rig.log->begun.empty());
                // Only wheels that come down first may have taken anything off it.
                const float cushioned = Dot(rig.log->begun[0].relativeVelocity, normal) / -Dot(velocity, normal);
                EXPECT_GT(cushioned, 0.3f);
            }
            // The rig goes before the next shot, which would otherwise meet the wreck as well.
            DestroyNow(rig.body->gameObject());
        }
    }
}

TEST_F(PhysicsContacts, TriggersGoByTrueShapeAndTellEveryone) {
    const auto zone = LogOf(TestEngine::Spawn("{name: Zone, SphereCollider: {radius: 5, isTrigger: true}}"));
    // The box's centre lies within 5 of the zone on each axis, so their bounding boxes overlap. It
    // is still about 7.8 from the middle, outside the sphere.
    const auto car = SpawnBody(
        "{position: [4.5, 4.5, 4.5], Rigidbody: {useGravity: false}, children: [{name: Hull, BoxCollider: {}}]}");
    const auto root = LogOf(car), hull = LogOf(FindObject("Hull"));
    Run(1);
    EXPECT_TRUE(zone->entered.empty());

    car->transform().SetPosition({1, 0, 0});
    Run(2);
    EXPECT_THAT(zone->entered, ElementsAre("Hull"));
    EXPECT_THAT(root->entered, ElementsAre("Zone"));
    EXPECT_THAT(hull->entered, ElementsAre("Zone"));
    EXPECT_TRUE(car->IsSleeping());
    // Calls for staying inside keep coming although the car has gone to sleep.
    EXPECT_EQ(zone->inside, 99);

    // Switching the zone off and on makes it forget who was inside, so the car counts as entering
    // again.
    zone->gameObject().SetActive(false);
    zone->gameObject().SetActive(true);
    Steps();
    EXPECT_EQ(zone->entered.size(), 2u);

    // A teleport passes through nothing.
    car->SetPosition({20, 0, 0});
    Steps();
    car->SetPosition({-20, 0, 0});
    Steps();
    EXPECT_EQ(zone->entered.size(), 2u);
    // The one exit comes from the first teleport; switching the zone off did not count as leaving.
    EXPECT_EQ(zone->left, 1);
}

TEST_F(PhysicsContacts, TheLayerMatrixAppliesToEachColliderAsItIsNow) {
    TestEngine::Spawn("{layer: Vehicle, BoxCollider: {size: [20, 1, 20]}}");
    const auto piece = SpawnBody("{position: [0, 1, 0], Rigidbody: {}, BoxCollider: {}}");
    Run(0.3f);
    EXPECT_GT(piece->Position().y, 0.95f);
    // The piece already rests on the ground, so the new layer must end a contact that exists and
    // not just prevent new ones. A second of free fall then takes it well below -2.
    piece->gameObject().SetLayer(*LayerNamed("Debris"));
    Run(1);
    EXPECT_LT(piece->Position().y, -2);
}

TEST_F(PhysicsContacts, AHandlerMayDoAnythingToEitherSide) {
    using Deed = std::function<void(GameObject&)>;
    const std::vector<Deed> deeds{[](GameObject& it) { DestroyNow(it); }, [](GameObject& it) { it.SetActive(false); },
                                  [](GameObject& it) { it.GetComponent<Collider>()->SetEnabled(false); },
                                  [](GameObject& it) { DestroyNow(it.GetComponent<Rigidbody>()); },
                                  [](GameObject& it) {
                                      it.transform().SetPosition({0, 500, 0});
                                  }};
    for (const Deed& deed : deeds) {
        for (int variant = 0; variant < 4; ++variant) {
            const auto thing =
                TestEngine::Spawn("{position: [0, 1, 4], Rigidbody: {isKinematic: true}, BoxCollider: {size: 3}}");
            // The low bit makes the thing a trigger, and the next bit turns the deed on the car.
            // Variant 3, for example, is a trigger whose handler acts on the car.
            thing->GetComponent<Collider>()->SetTrigger(variant & 1);
            const Rig rig({}, 20);
            // The reference is taken now because the deed may destroy the rigid body through which
            // the object is reached.
            const Ref<GameObject> car = rig.body->gameObject();
            int calls = 0;
            LogOf(thing)->onContact = [&] {
                ++calls;
                deed(variant & 2 ? *car : *thing);
            };
            Steps(10);
            // The main point is that the steps survive the deed; the count only proves that the
            // handler ran.
            EXPECT_GE(calls, 1);
            DestroyNow(thing);
            DestroyNow(car);
        }
    }
}

TEST_F(PhysicsContacts, LargeGroundsThatAppearTogetherAreEachSolidWhereTheyLie) {
    // Enough triangles in each that their searches are built side by side, one of them twice over.
    std::vector<Ref<MeshCollider>> grounds;
    grounds.reserve(4);
    for (int i = 0; i < 4; ++i) {
        // Each sheet starts 50 further along x and one unit higher, and rises by 0.01 a column. A
        // hit on the wrong sheet therefore shows in its height.
        grounds.push_back(Sheet(40, 40, [i](float column, float row) {
            return Vec3(column + 50 * static_cast<float>(i), static_cast<float>(i) + 0.01f * column, row);
        }));
    }
    // This collider shares the first sheet's mesh but stands elsewhere, so the shape may be shared
    // while the place may not.
    const Ref<MeshCollider> again = GameObject::Create("Again")->AddComponent<MeshCollider>(
        [&](MeshCollider& it) { it.SetSharedMesh(grounds[0]->SharedMesh()); });
    again->transform().SetPosition({0, 0, 100});

    for (int i = 0; i < 4; ++i) {
        // The ray comes down on column 20, where the height is i + 0.2.
        const auto hit = Physics::Raycast({50 * i + 20, 10, 20}, -kUp, 20);
        ASSERT_TRUE(hit) << i;
        EXPECT_NEAR(hit->point.y, static_cast<float>(i) + 0.2f, 1e-4f) << i;
        EXPECT_EQ(hit->collider, grounds[i]) << i;
    }
    const auto hit = Physics::Raycast({30, 10, 120}, -kUp, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.3f, 1e-4f);
}

TEST(PhysicsRuns, TwoRunsOfAPileUpAgreeBitForBit) {
    const auto play = [] {
        TestEngine engine;
        TestEngine::Spawn("MeshCollider: {mesh: {Box: {size: [300, 0.01, 300]}}}");
        // The forty crates stand four to a layer in ten layers: number 39 gets x = 3 and y = 9.5.
        // At 0.95 wide they start with small gaps instead of touching.
        TestEngine::Spawn(
            "children: [{each: {i: 40}, name: Crate$(i), position: [$(i % 4), $(0.5 + floor(i / 4)), 0],"
            " Rigidbody: {mass: 15}, BoxCollider: {size: 0.95}}]");
        std::vector<Rig> rigs;
        for (int i = 0; i < 6; ++i) {
            // The rigs start 25 out, about 60 degrees apart, each facing the middle. The global
            // Random() is drawn on here, so a new engine has to start it from the same state.
            const Quat heading = Euler(0, static_cast<float>(i * 60) + Random().Range(-5.0f, 5.0f), 0);
            rigs.emplace_back(Pose{heading * Vec3(0, 0, -25), heading}, Random().Range(20.0f, 40.0f));
        }
        engine.Run(4);
        std::string record;
        for (const auto& body : FindObjectsOfType<Rigidbody>()) {
            // Hexadecimal floats are exact, so even a difference in the last bit shows in the
            // record.
            record += fmt::format("{:a} {:a} {:a}\n", body->Position().x, body->Position().y, body->Rotation().w);
        }
        for (const Rig& rig : rigs) {
            EXPECT_FALSE(rig.log->begun.empty());
            // The names are added in the order of the hits, so a change in that order alone makes
            // the runs differ.
            for (const Collision& hit : rig.log->begun) record += hit.gameObject().Name();
        }
        return record;
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace dentwell
