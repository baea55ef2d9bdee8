/*
 * Builds a landscape with a hill, a road and a wood, and compares the heights and layer weights it
 * reports with hand-worked values, with ray hits and with whatever stands on it. The later tests
 * cover Row, which places copies of a part and merges them into few objects unless they have to
 * stay live. Expected places are written in local coordinates, while HeightAt and the rays take
 * world positions. Merged copies are found as matrices in a renderer, not as objects of their own.
 */
#include "platform/geometry/terrain.h"

#include "platform/geometry/road/road.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

// The start at 500 is well above the hill's top, which lies at 20 + 42 = 62 in the world; the
// point's own y has no effect.
std::optional<RaycastHit> DropOn(Vec3 point) { return Physics::Raycast({point.x, 500, point.z}, -kUp, 1000); }

// The land covers x from -200 to 200 and z from -150 to 150 around its object. Shapes build on
// each other: the ground is first levelled at 2, and the hill's 40 then comes on top of that.
// Layers are numbered as listed, with paint after them: grass 0, rock 1, snow 2, sand 3.
constexpr std::string_view kLandscape = R"(
name: Land
position: [1000, 20, -500]
Terrain:
  size: [400, 300]
  resolution: 50
  hillHeight: 8
  hillSize: 90
  shapes:
    - {level: 2, at: [-100, 0], size: [120, 200], blend: 20}
    - {raise: 40, at: [-100, 40], radius: 8, blend: 30}
    - {road: Track, blend: 20}
  layers: [{name: grass}, {name: rock, slope: [35, 90]}, {name: snow, height: [38, 99]}]
  paint: [{name: sand, at: [-130, -80], to: [-60, -80], radius: 10}]
children:
  - name: Track
    position: [60, 0, -120]
    Road:
      style: course/roads/country
      supports: false
      rails: None
      pieces: [{straight: 90, crest: -5}, {turn: 90, bank: 15, rise: 16}, {straight: 60, supports: true, mark: bridge}]
  - {name: Hut, OnTerrain: {}, position: [-100, 1, 40]}
  - name: Wood
    Scatter: {of: [scenery/plants/pine], count: 300, on: grass, spacing: 5, avoid: [{road: Track, radius: 6}], solid: false}
)";

TEST(Terrain, IsShapedAndPaintedAsAuthored) {
    const TestEngine engine;
    const Ref<Terrain> terrain = TestEngine::Spawn(kLandscape)->GetComponent<Terrain>();
    const Vec3 origin = terrain->transform().Position();
    // The level ground is grass. The hilltop at 2 + 40 = 42 is above the 38 where snow begins. The
    // last point is 5 m from the middle of the painted stroke, within its radius of 10.
    const std::tuple<Vec3, int> cases[] = {{{-100, 2, -40}, 0}, {{-100, 42, 40}, 2}, {{-70, 2, -75}, 3}};
    for (const auto& [point, layer] : cases) {
        EXPECT_NEAR(terrain->HeightAt(origin + point), origin.y + point.y, 0.01f);
        EXPECT_EQ(terrain->Data().WeightAt(terrain->ToMap(origin + point), layer), 1) << layer;
    }
    // The flank runs from 8 to 38 m from the hill's middle, and this point is 23 m out, halfway. A
    // climb of 40 over 30 m averages 53 degrees, well into the rock's range, and is still below
    // the snow.
    EXPECT_EQ(terrain->Data().WeightAt(terrain->ToMap(origin + Vec3(-123, 0, 40)), 1), 1) << "the hill's flank";
    // The land's 20, the hilltop's 42 and the hut's own 1, which counts from the ground.
    EXPECT_NEAR(FindObject("Hut")->transform().Position().y, 63, 0.01f);
    // Outside the land, the height is that of the nearest edge, here x = -200.
    EXPECT_EQ(terrain->HeightAt(origin + Vec3(-900, 0, 7)), terrain->HeightAt(origin + Vec3(-200, 0, 7)));
}

TEST(Terrain, CollidesAtTheHeightsItReports) {
    const TestEngine engine;
    const Ref<Terrain> terrain = TestEngine::Spawn(kLandscape)->GetComponent<Terrain>();
    RandomStream random;
    for (int i = 0; i < 200; ++i) {
        // Stops at x = 30 in the land's space, clear of the road that starts at x = 60 and bends
        // away to the right, so the ground is the first thing a ray meets.
        const Vec3 point = terrain->Corner() + Vec3(random.Range(1.0f, 230.0f), 0, random.Range(1.0f, 299.0f));
        const auto hit = DropOn(point);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, terrain->HeightAt(point), 0.01f);
        EXPECT_EQ(hit->collider->Name(), "Land");
    }
}

TEST(Terrain, CarriesARoadWithoutShowingThroughAndLeavesBridgesFree) {
    const TestEngine engine;
    const Ref<Terrain> terrain = TestEngine::Spawn(kLandscape)->GetComponent<Terrain>();
    const Ref<Road> road = TestEngine::Find<Road>("Track");
    // Ends 12 m before the bridge, where the ground no longer has to follow the road.
    for (float distance = 0; distance < road->Path().DistanceOf("bridge - 12"); distance += 0.7f) {
        for (const float right : {-5.9f, -2.0f, 1.0f, 5.9f}) {
            const Vec3 surface = road->FrameAt(distance).ToWorld(kRight * right);
            // The ground must lie below the surface, or it would show through, yet less than 1 m
            // below. The samples at 5.9 m to either side test this near the edges, where banking
            // tilts the road most.
            ASSERT_THAT(surface.y - terrain->HeightAt(surface), testing::AllOf(testing::Gt(0), testing::Lt(1)))
                << distance << " m along, " << right << " m right";
        }
    }
    const Vec3 span = road->FrameAt("bridge + 40").position;
    EXPECT_GT(span.y - terrain->HeightAt(span), 5);
}

TEST(Scatter, KeepsToItsGroundAndMakesNoObjectForEachCopy) {
    const TestEngine engine;
    const Ref<Terrain> terrain = TestEngine::Spawn(kLandscape)->GetComponent<Terrain>();
    const Ref<GameObject> wood = FindObject("Wood");
    std::vector<Vec3> trees;
    for (const Ref<MeshRenderer>& renderer : wood->GetComponentsInChildren<MeshRenderer>()) {
        // A copy's fourth column is its position relative to the renderer, so it still has to go
        // through the renderer's transform.
        for (const Mat4& copy : renderer->copies) trees.push_back(renderer->transform().TransformPoint(copy[3]));
    }
    ASSERT_EQ(trees.size(), 300);
    EXPECT_EQ(wood->transform().ChildCount(), 1);
    for (const Vec3& tree : trees) {
        EXPECT_NEAR(tree.y, terrain->HeightAt(tree), 0.01f);
        // A tree may stand where grass blends into another layer, as long as grass has more than
        // half the weight.
        EXPECT_GT(terrain->Data().WeightAt(terrain->ToMap(tree), 0), 0.5f);
        // Measured from the middle of the road, so the avoided 6 m come on top of nearly as much
        // for half the road's width.
        EXPECT_GT(Distance(tree, TestEngine::Find<Road>("Track")->NearestTo(tree).position), 11.9f);
        // Each tree finds itself at distance 0, so a count of 1 means that no other stands closer
        // than the spacing of 5, less a little for rounding.
        EXPECT_EQ(std::ranges::count_if(trees, [&](Vec3 other) { return Distance(tree, other) < 4.99f; }), 1);
    }
}

TEST(Row, MergedCopiesCollideAndLiveOnesStayObjects) {
    TestEngine engine;
    TestEngine::Spawn(R"(
position: [10, 0, 0]
rotation: [0, 90, 0]
children:
  - {Row: {of: [{template: course/block, with: {size: 2}, position: [0, 1, 0]}], count: 3, step: [0, 0, 10], scale: 2}}
  - {name: Crates, position: [0, 30, 20], Row: {of: [{template: course/crate, Rigidbody: {}}], count: 2, step: [0, 2, 0]}})");
    // The parent's quarter turn lays the row along world x, with copies at 10, 20 and 30. The
    // scale applies to a copy's offset as well as its size: (1 + 2) * 2 puts the top at 6, and the
    // half width of 1 becomes 2, so z = 1.9 still hits.
    EXPECT_NEAR(DropOn({20, 0, 1.9f})->point.y, 6, 0.05f);
    // Between the second copy, which ends at x = 22, and the third, which begins at 28.
    EXPECT_FALSE(DropOn({25, 0, 0}));
    engine.Run(6);
    const auto crates = FindObject("Crates")->GetComponentsInChildren<Rigidbody>();
    ASSERT_EQ(crates.size(), 2);
    // The crates start at local z = 20, which is x = 30 in the world, straight above the third
    // block.
    EXPECT_NEAR(crates[0]->transform().Position().y, 6, 0.1f) << "has come to rest on the last block";
    EXPECT_FALSE(crates[0]->GetComponent<MeshRenderer>()->isStatic);
}

// Cleared copies are gone, but the rest are drawn as far as they were without the clearing.
TEST(Row, ClearsAnAreaWithoutReshufflingTheOtherCopies) {
    // Builds the same row with a given list of cleared areas. Returned are plain values: where the
    // copies stand for each draw distance, and whether the one at z = 30 can be hit.
    const auto drawn = [](std::string_view clear) {
        TestEngine engine;
        TestEngine::Spawn(fmt::format(R"(
name: Posts
Row:
  count: 9
  step: [0, 0, 10]
  thinning: true
  clear: {}
  of: [{{Solid: {{cullDistance: 100, mesh: {{Box: {{size: [1, 4, 1], standing: true}}}}}}}}])",
                                      clear));
        std::map<float, std::vector<float>> reach;  // the copies' places along z, by how far they are drawn
        for (const Ref<MeshRenderer>& renderer : FindObject("Posts")->GetComponentsInChildren<MeshRenderer>()) {
            for (const Mat4& copy : renderer->copies) reach[renderer->cullDistance].push_back(copy[3].z);
        }
        const bool stops = DropOn({0, 0, 30}).has_value();
        return std::pair(reach, stops);
    };
    const auto [all, allStop] = drawn("[]");
    // The area reaches from z = 29 to 41 and so takes the copies at 30 and 40.
    const auto [some, clearedStop] = drawn("[{at: [0, 35], size: [4, 12]}]");
    EXPECT_TRUE(allStop);
    EXPECT_FALSE(clearedStop) << "a cleared copy still collides";
    // Thinning spreads the nine copies over three draw distances, and clearing two of them leaves
    // no distance without a copy.
    ASSERT_EQ(all.size(), 3);
    ASSERT_EQ(some.size(), 3);
    for (const auto& [cull, places] : all) {
        std::vector<float> kept;
        std::ranges::copy_if(places, std::back_inserter(kept), [](float z) { return z != 30 && z != 40; });
        // Comparing whole lists under the same distance would show a copy that had moved to
        // another group because its neighbours were gone.
        EXPECT_EQ(some.at(cull), kept) << cull;
    }
}

// A part that is only a collider, as a tree's crown on the camera's own layer, merges with the rest: every copy has it
// at its place, drawn by nothing and unseen by the default probes.
TEST(Row, MergesAPartThatIsOnlyACollider) {
    TestEngine engine;
    TestEngine::Spawn(R"(
name: Trees
Row:
  count: 3
  step: [0, 0, 10]
  of:
    - Solid: {mesh: {Box: {size: [1, 4, 1], standing: true}}}
      children: [{layer: IgnoreRaycast, Solid: {colliderMesh: {Box: {size: 4}}}, position: [0, 6, 0]}])");
    const Ref<GameObject> trees = FindObject("Trees");
    // One merged object for the trunks and one for the crowns, which are on another layer. Only
    // the first has a renderer.
    EXPECT_EQ(trees->transform().ChildCount(), 2);
    EXPECT_EQ(trees->GetComponentsInChildren<MeshRenderer>().size(), 1);
    for (const float z : {0.0f, 10.0f, 20.0f}) {
        // 1.5 m from the middle is outside the trunk, which is 0.5 m to a side, but within the
        // crown's 2 m.
        const Vec3 beside{1.5f, 6, z};
        // The crown is a box of 4 around y = 6, so it tops out at 8, and a ray sees it only when
        // all layers are asked for.
        EXPECT_NEAR(Physics::Raycast(beside + Vec3(0, 100, 0), -kUp, 1000, LayerMask::All())->point.y, 8, 0.05f) << z;
        EXPECT_FALSE(DropOn(beside)) << z;
        // Down the middle, the default ray passes through the crown and lands on the trunk's top
        // at 4.
        EXPECT_NEAR(DropOn({0, 0, z})->point.y, 4, 0.05f) << z;
    }
}

}  // namespace
}  // namespace dentwell
