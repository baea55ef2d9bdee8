// The real cars, with their bodywork, against a wall.
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/damage/glass_do.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/test_track.h"

namespace dentwell::Vorn {
namespace {

constexpr const char* kFleet[] = {"hatchback", "saloon",     "estate", "muscle", "drift_coupe",   "supercar",
                                  "pickup",    "off_roader", "van",    "buggy",  "monster_truck", "hearse"};

// A car of the fleet in front of a wall whose near face is at z 50. Blows add up over repeated
// hits until a test repairs the car.
class CrashTest : public TestTrack {
public:
    explicit CrashTest(std::string_view name) {
        Block({0, 5, 51}, {40, 10, 2});
        TakeFleetCar(name);
        // Gathered while the car is whole, because a panel that has come off may no longer be
        // among its children.
        panels = car->GetComponentsInChildren<DetachableObject>();
        shell = car->transform().Find("Shell")->GetComponent<MeshRenderer>();
        // A copy, since dents change the shell's own mesh and the nose is measured against this
        // one.
        whole = *shell->SharedMesh();
    }

    void HitTheWall(float kmPerHour) {
        // The car's origin starts 3 m from the wall, already at speed.
        Place({0, 0, 47}, 0, kmPerHour);
        Run(3);
    }

    /// How far the foremost hand's breadth of the body has been pushed back, on average.
    float NoseShortening() const {
        float sum = 0, count = 0;
        for (std::size_t i = 0; i < whole.positions.size(); ++i) {
            // Counts only points within 0.15 of the undamaged front. Points are paired by index,
            // so denting must keep their number and order. The foremost point always passes, so
            // the count is not zero.
            if (whole.positions[i].z < whole.LocalBounds().Max().z - 0.15f) continue;
            sum += whole.positions[i].z - shell->SharedMesh()->positions[i].z;
            ++count;
        }
        return sum / count;
    }

    std::vector<Ref<DetachableObject>> panels;
    Ref<MeshRenderer> shell;
    Mesh whole;
};

TEST(Crashes, AWallAt100ShortensEveryNoseShedsAPartAndARepairUndoesItAll) {
    for (const char* name : kFleet) {
        SCOPED_TRACE(name);
        CrashTest test(name);
        // Kept by renderer, so that after the repair the very same objects are checked, wherever
        // they went in between.
        std::vector<std::pair<Ref<MeshRenderer>, std::vector<Vec3>>> shapes;
        for (const auto& renderer : test.car->GetComponentsInChildren<MeshRenderer>())
            shapes.emplace_back(renderer, renderer->SharedMesh()->positions);
        test.HitTheWall(100);
        EXPECT_THAT(test.NoseShortening(), testing::AllOf(testing::Gt(0.25f), testing::Lt(0.8f)));
        EXPECT_TRUE(std::ranges::any_of(test.panels, [](const auto& panel) { return panel->IsDetached(); }));
        EXPECT_TRUE(test.car->CarHealth()->IsAlive());
        EXPECT_LT(test.car->CarHealth()->GetCurrentHealth(), 0.9f);
        EXPECT_THAT(test.car->DamageController()->MeshHealth(), testing::AllOf(testing::Gt(0.8f), testing::Lt(0.975f)))
            << "the dents should cost the body's health";

        // Asked for while the car still stands wrecked at the wall; the second that follows shows
        // that the repair lasts.
        test.car->DamageController()->Recover();
        test.Run(1);
        for (const auto& [renderer, shape] : shapes) {
            ASSERT_TRUE(renderer);
            // Compared exactly: a repair has to bring back the original points, not something
            // close to them.
            EXPECT_TRUE(renderer->SharedMesh()->positions == shape) << renderer->Name();
            EXPECT_TRUE(renderer->IsEnabled() && renderer->gameObject().ActiveInHierarchy()) << renderer->Name();
        }
        for (const auto& part : test.car->GetComponentsInChildren<DamageableObject>())
            EXPECT_EQ(part->HealthPercent(), 1) << part->Name();
        EXPECT_EQ(test.car->CarHealth()->GetCurrentHealth(), 1);
        // A panel shares the car's origin when in place, so a distance near zero means that it is
        // back on.
        for (const auto& panel : test.panels)
            EXPECT_LT(Distance(panel->transform().Position(), test.car->transform().Position()), 1e-3f);
    }
}

// A fall from a ramp high above a hillside, as a Dead End Run's drop ends: however hard a car lands, once it has
// settled every wheel stands on the ground, and none is sunk out of sight under a body that lies on it.
TEST(Crashes, EveryCarThatFallsFarOntoAHillsideStopsOnTopOfIt) {
    for (const char* name : kFleet) {
        for (const float pitch : {0.0f, 20.0f}) {
            SCOPED_TRACE(fmt::format("{} pitched {}", name, pitch));
            TestTrack track;
            // Falls 0.3 for each metre of z, from 48 at the upper edge to 12 at the lower.
            const auto slope = [](float z) { return 30 - z * 0.3f; };
            TestTrack::AddSurface(
                {{{-60, slope(-60), -60}, {60, slope(-60), -60}}, {{-60, slope(60), 60}, {60, slope(60), 60}}});
            track.TakeFleetCar(name);
            // Starts 110 above the slope. At 46 m/s downwards, and gaining, it lands in under 2.4
            // s, so the 4 s below cover the fall and some time to settle.
            track.car->transform().SetWorldPose({{0, slope(0) + 110, 0}, Euler(pitch, 0, 0)});
            track.car->RB()->SetVelocity({-8, -46, 3});
            track.car->RB()->SetAngularVelocity({});
            // The lowest hub over the ground, in radii: under one the tyre has sunk into it.
            const auto wheels = track.car->GetComponentsInChildren<WheelCollider>();
            const auto lowestHub = [&] {
                float lowest = std::numeric_limits<float>::max();
                for (const auto& wheel : wheels) {
                    // A wheel that is switched off has no say in how the car stands.
                    if (!wheel->IsActiveAndEnabled()) continue;
                    const Vec3 hub = wheel->GetWorldPose().position;
                    // Measured straight down, not square to the slope, so a wheel that just rests
                    // on it gives about 1.04.
                    lowest = std::min(lowest, (hub.y - slope(hub.z)) / wheel->radius);
                }
                return lowest;
            };
            track.Run(4);
            // The lowest value over one more second, so a wheel that dips only for a moment counts
            // too.
            EXPECT_GT(track.Least(1, lowestHub), 0.5f);
        }
    }
}

TEST(Crashes, ATapLeavesASmallDentAndAFewHardBlowsKillOnceAndThrowTheDummy) {
    CrashTest test("hatchback");
    // Looked up before the crashes, since it is no longer under the car once thrown out. Having no
    // parent is the sign of that.
    const Ref<Transform> dummy = test.car->transform().Find("Dummy");
    int deaths = 0;
    test.car->CarHealth()->OnDie.Add([&] { ++deaths; });
    test.HitTheWall(15);
    EXPECT_THAT(test.NoseShortening(), testing::AllOf(testing::Gt(0), testing::Lt(0.05f)));
    // After a tap no panel may even hang loose, which is stricter than none having come off.
    EXPECT_FALSE(std::ranges::any_of(test.panels, [](const auto& panel) { return panel->IsLoose(); }));

    test.HitTheWall(100);
    EXPECT_TRUE(test.car->transform().Find("Windscreen")->GetComponent<GlassDO>()->IsDead());
    EXPECT_TRUE(dummy->Parent());
    // No repair comes between these, so the damage mounts up. The blows after the fatal one must
    // not report another death.
    for (int i = 0; i < 5; ++i) test.HitTheWall(100);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(dummy->Parent());
}

TEST(Crashes, APanelThatComesOffLeavesTheFarVersionUntilARepairPutsItBack) {
    CrashTest test("hatchback");
    // Held on to so that the repair can be shown to bring back this very mesh, not one like it.
    const Asset<Mesh> whole = test.shell->farMesh;
    test.HitTheWall(100);
    const auto off = std::ranges::find_if(test.panels, [](const auto& panel) { return panel->IsDetached(); });
    ASSERT_NE(off, test.panels.end());
    // The far mesh is one piece for the whole car, so it has to lose the triangles of a panel that
    // is gone.
    EXPECT_LT(test.shell->farMesh->TriangleCount(), whole->TriangleCount());
    // Off the car, it goes only as a speck does, measured from itself.
    const auto panel = (*off)->GetComponent<MeshRenderer>();
    EXPECT_EQ(panel->cullDistance, 0);
    EXPECT_FALSE(panel->detailBounds);
    test.car->DamageController()->Recover();
    test.Run(1);
    EXPECT_EQ(test.shell->farMesh, whole);
    // Back on the car, the panel has a cull distance again.
    EXPECT_GT(panel->cullDistance, 0);
}

TEST(Bodywork, EveryCarHasItsPiecesWithinTheTriangleBudget) {
    TestTrack track;
    for (const char* name : kFleet) {
        SCOPED_TRACE(name);
        // No frame runs in this test; the cars are only built and counted.
        const auto car = TestTrack::AddCar("", fmt::format("cars/fleet/{}", name));
        int triangles = 0;
        for (const auto& renderer : car->GetComponentsInChildren<MeshRenderer>())
            triangles += renderer->SharedMesh()->TriangleCount();
        EXPECT_THAT(triangles, testing::AllOf(testing::Ge(4000), testing::Le(8000)));
        // The far version must stay below a third of the full car: with 6000 triangles, under
        // 2000.
        EXPECT_LT(car->transform().Find("Shell")->GetComponent<MeshRenderer>()->farMesh->TriangleCount(),
                  triangles / 3);
        EXPECT_EQ(car->GetComponentsInChildren<DetachableObject>().size(), 6u);
    }
}

}  // namespace
}  // namespace dentwell::Vorn
