/*
 * Builds a small town from YAML and checks its streets, buildings and props, both in the generated
 * meshes and by rays dropped on the colliders. The town is moved and turned, so expectations are
 * written in its own space and converted only where physics needs world positions. Meshes are read
 * by material slot: a slot holds indices into the shared positions, three to a triangle. The
 * building tests mostly use a second, simpler grid with a single block, whose walls lie at known
 * coordinates.
 */
#include "platform/geometry/street_grid.h"

#include "platform/geometry/building_shapes.h"

#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

// Uses only x and z of the point: the ray starts at y = 500 and ends at -500, so it returns the
// topmost collider of that column.
std::optional<RaycastHit> DropOn(Vec3 point) { return Physics::Raycast({point.x, 500, point.z}, -kUp, 1000); }

// Two blocks across and one deep, 16 m streets: streets along z at x = -48, 0, 48 and along x at z = -28, 28.
constexpr std::string_view kTown = R"(
name: Town
position: [200, 5, -100]
rotation: [0, 90, 0]
StreetGrid:
  columns: [32, 32]
  rows: [40]
  materials: [city/materials/asphalt, city/materials/pavement, city/materials/paint, city/materials/kerb]
children:
  - name: Offices
    Buildings: {materials: [city/materials/offices, city/materials/trim], height: [8, 60], peak: [-24, 0], falloff: 60}
  - {name: Corners, StreetProps: {of: [{name: Post}], at: Corners, solid: false}}
  - {name: Kerbside, StreetProps: {of: [{name: Lamp}], spacing: 10, solid: false}})";

// Looks the town up by name, so it must have been spawned first. The quarter turn and the offset
// make a mix-up of local and world space show.
Vec3 InTown(Vec3 local) { return FindObject("Town")->transform().TransformPoint(local); }

TEST(StreetGrid, StreetsLieBetweenRaisedBlocks) {
    const TestEngine engine;
    const Ref<StreetGrid> grid = TestEngine::Spawn(kTown)->GetComponent<StreetGrid>();
    // Each Rect is a corner and a size, with z in its y. Across, the town takes 16 + 32 + 16 + 32
    // + 16 = 112 m around the origin, from -56 to 56, so the blocks begin at -56 + 16 = -40 and at
    // -40 + 32 + 16 = 8. Along z, 16 + 40 + 16 = 72 puts their start at -36 + 16 = -20.
    EXPECT_EQ(grid->Blocks(), (std::vector<Rect>{{{-40, -20}, {32, 40}}, {{8, -20}, {32, 40}}}));
    EXPECT_EQ(grid->StreetsAlongZ(), (std::vector<float>{-48, 0, 48}));
    EXPECT_EQ(grid->StreetsAlongX(), (std::vector<float>{-28, 28}));
    const struct {
        Vec3 local;
        std::optional<float> height;  // of what is hit, in the town's space
    } drops[] = {
        {{0, 0, 0}, 0},         // the middle street
        {{-48, 0, 27}, 0},      // a junction
        {{-55, 0, 35}, 0},      // the corner of the asphalt
        {{38, 0, -15}, 0.15f},  // the pavement, by a kerb
        {{-57, 0, 0}, {}},      // beyond the asphalt
    };
    for (const auto& [local, height] : drops) {
        SCOPED_TRACE(testing::Message() << local.x << ", " << local.z);
        const std::optional<RaycastHit> hit = DropOn(InTown(local));
        // An empty height stands for a drop that must hit nothing at all.
        ASSERT_EQ(hit.has_value(), height.has_value());
        if (hit) {
            // The town stands at y = 5, and its turn is about the vertical, so taking off 5 gives
            // the height in its own space.
            EXPECT_NEAR(hit->point.y - 5, *height, 0.01f);
        }
    }
}

TEST(StreetGrid, MarksStreetsButLeavesJunctionsClear) {
    const TestEngine engine;
    const Ref<StreetGrid> grid = TestEngine::Spawn(kTown)->GetComponent<StreetGrid>();
    const Mesh streets = grid->Streets();
    const auto& paint = streets.slots[StreetGrid::kMarkingSlot];
    ASSERT_FALSE(paint.empty());
    int onMiddleLine = 0;
    for (const std::uint32_t index : paint) {
        const Vec3 p = streets.positions[index];
        for (const float x : grid->StreetsAlongZ()) {
            for (const float z : grid->StreetsAlongX()) {
                // A junction reaches 8 m from the crossing of two middle lines, half a street each
                // way. The missing centimetre lets paint begin exactly at its edge. Both distances
                // must be small, as paint close to only one of the lines is simply on that street.
                ASSERT_FALSE(std::abs(p.x - x) < 7.99f && std::abs(p.z - z) < 7.99f) << "paint inside a junction";
            }
        }
        // Near the origin the middle street runs between the two blocks, far from either junction,
        // so paint this close to x = 0 belongs to its middle line. The count keeps the loop from
        // passing on edge lines alone.
        if (std::abs(p.x) < 0.1f && std::abs(p.z) < 5) ++onMiddleLine;
    }
    EXPECT_GT(onMiddleLine, 0) << "the middle street has its dashed line";
}

TEST(StreetGrid, AsphaltCoversTheStreetsOnceAndNothingUnderTheBlocks) {
    const TestEngine engine;
    const Ref<StreetGrid> grid = TestEngine::Spawn(kTown)->GetComponent<StreetGrid>();
    const Mesh streets = grid->Streets();
    const auto& asphalt = streets.slots[StreetGrid::kAsphaltSlot];
    float area = 0;
    for (std::size_t i = 0; i < asphalt.size(); i += 3) {
        const Vec3 a = streets.positions[asphalt[i]];
        const Vec3 b = streets.positions[asphalt[i + 1]];
        const Vec3 c = streets.positions[asphalt[i + 2]];
        // Half the length of the cross product is the triangle's area. The sum counts overlapping
        // triangles twice and misses holes, which is what the comparison at the end relies on.
        area += Length(Cross(b - a, c - a)) / 2;
        const Vec3 middle = (a + b + c) / 3.0f;
        for (const Rect& block : grid->Blocks()) {
            // The block is shrunk by a centimetre so that rounding at a shared edge doesn't count
            // as asphalt beneath it.
            ASSERT_FALSE(StreetGrid::Shrunk(block, 0.01f).Contains({middle.x, middle.z})) << "asphalt under a block";
        }
    }
    const Rect extent = grid->Extent();
    // 112 * 72 = 8064 for the whole extent, less two blocks of 1280, leaves 5504 square metres of
    // street.
    EXPECT_NEAR(area, extent.size.x * extent.size.y - 2 * 32 * 40, 0.5f) << "every street covered, and only once";
}

TEST(Buildings, FillEachLotWithWholeStoreysTallerTowardsThePeak) {
    const TestEngine engine;
    const Ref<StreetGrid> grid = TestEngine::Spawn(kTown)->GetComponent<StreetGrid>();
    const auto blocks = FindObject("Offices")->GetComponentsInChildren<MeshRenderer>();
    // One renderer for each block, however many buildings stand on it; the loop pairs them with
    // Blocks() by index, so both must come in the same order.
    ASSERT_EQ(blocks.size(), 2);
    std::vector<float> tops;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Rect lot = grid->Lot(grid->Blocks()[i]);
        // The far mesh must keep to the lot too, with 0.3 m allowed for what stands out from the
        // walls.
        const Bounds walls = blocks[i]->farMesh->LocalBounds();
        EXPECT_GE(walls.Min().x, lot.min.x - 0.3f);
        EXPECT_LE(walls.Max().x, lot.Max().x + 0.3f);
        EXPECT_GE(walls.Min().z, lot.min.y - 0.3f);
        EXPECT_LE(walls.Max().z, lot.Max().y + 0.3f);
        const std::optional<RaycastHit> roof = DropOn(InTown({lot.Center().x, 0, lot.Center().y}));
        ASSERT_TRUE(roof);
        // Taking off the town's 5 m and the kerb leaves the height of the walls, at 4 m to a
        // storey. A roof at y = 5 + 0.15 + 40 would give 10.
        const float storeys = (roof->point.y - 5 - grid->KerbHeight()) / 4;
        EXPECT_NEAR(storeys, std::round(storeys), 0.01f);
        tops.push_back(walls.Max().y);
    }
    // The peak at (-24, 0) is the middle of the first block. The second block's middle is 48 m
    // away, within the falloff of 60.
    EXPECT_GT(tops[0], tops[1]) << "the block at the peak stands taller";
}

// One block of two buildings, one behind the other: each fronts three streets and faces its neighbour across an alley
// at z = 0. `$extra` goes among the buildings' fields.
Ref<MeshRenderer> BuildingsOfOneBlock(std::string_view extra) {
    TestEngine::Spawn(fmt::format(R"(
name: Block
StreetGrid: {{columns: [32], rows: [56], materials: [city/materials/asphalt, city/materials/pavement,
                                                     city/materials/paint, city/materials/kerb]}}
children:
  - {{name: Houses, Buildings: {{frontage: 24, {}}}}})",
                                  extra));
    const auto blocks = FindObject("Houses")->GetComponentsInChildren<MeshRenderer>();
    // Callers check the result, which is empty unless the block came out as exactly one renderer.
    return blocks.size() == 1 ? blocks[0] : Ref<MeshRenderer>();
}

TEST(Buildings, PutShopsOnlyOnTheGroundFloorOfFrontsOnAStreet) {
    const TestEngine engine;
    const Ref<MeshRenderer> block = BuildingsOfOneBlock(
        "materials: [city/materials/offices, city/materials/trim, materials/props/glow], shops: true, height: [20, "
        "40]");
    ASSERT_TRUE(block);
    const Mesh& mesh = *block->SharedMesh();
    // The two feet are 22.5 m square, from x = -11.25 to 11.25, and from z = -23.25 to -0.75 and 0.75 to 23.25.
    constexpr float kWall = 11.25f, kEnd = 23.25f, kAlley = 0.75f;
    // One flag for each side of the block, set by any glowing vertex in front of that wall.
    // Together they show that the limits in the loop are not met merely by leaving a side without
    // shops.
    std::array<bool, 4> lit{};  // -x, +x, -z, +z
    for (const std::uint32_t index : mesh.slots.at(BuildingShapes::kGlowSlot)) {
        const Vec3 p = mesh.positions[index];
        // The ground floor ends a storey of 4 m above the kerb's 0.15.
        ASSERT_LE(p.y, 0.15f + 4) << "a shop window above the ground floor";
        // The walls along the alley stand at 0.75 from its middle, so 1.25 keeps shop windows off
        // them, while those on the side streets may come no nearer to the corner than that.
        ASSERT_GE(std::abs(p.z), kAlley + 0.5f) << "a shop in the alley, or on a front towards it";
        ASSERT_LE(std::abs(p.x), kWall + 0.3f) << "a shop beyond its building's corner";
        ASSERT_LE(std::abs(p.z), kEnd + 0.3f) << "a shop beyond its building's corner";
        lit[0] = lit[0] || p.x < -kWall;
        lit[1] = lit[1] || p.x > kWall;
        lit[2] = lit[2] || p.z < -kEnd;
        lit[3] = lit[3] || p.z > kEnd;
    }
    EXPECT_THAT(lit, testing::Each(true)) << "every side of the block has its shops";
}

TEST(Buildings, GiveTheLowestRoofsOfTwoSlopesNearAndFar) {
    const TestEngine engine;
    const Ref<MeshRenderer> block =
        BuildingsOfOneBlock("materials: [city/materials/flats, city/materials/trim], height: [4, 8], pitched: 2");
    ASSERT_TRUE(block);
    // The middle of the second building, whose foot runs from z = 0.75 to 23.25. The ray meets the
    // collider, which ends at the top of the walls, and not the drawn roof above.
    const std::optional<RaycastHit> walls = DropOn({0, 0, 12});
    ASSERT_TRUE(walls);
    const float storeys = (walls->point.y - 0.15f) / 4;
    EXPECT_NEAR(storeys, std::round(storeys), 0.01f) << "the walls that stop a car are whole storeys";
    // With walls of two storeys the ray stops at 8.15, so the drawn roof must reach beyond 11.15.
    EXPECT_GT(block->SharedMesh()->LocalBounds().Max().y, walls->point.y + 3) << "a roof rises over the 22.5 m walls";
    EXPECT_GT(block->farMesh->LocalBounds().Max().y, walls->point.y + 3) << "the far version keeps its roof";
}

TEST(Buildings, HangBalconiesOnTheUpperFloorsOfStreetFrontsWithoutStoppingACar) {
    // The two feet are 22.5 m square, from x = -11.25 to 11.25, either side of the alley at z = 0.
    constexpr float kWall = 11.25f, kAlley = 0.75f;
    // Each call runs an engine of its own and returns plain points, which stay valid once that
    // engine and its meshes are gone.
    const auto outward = [&](std::string_view balconies) {
        const TestEngine engine;
        const Ref<MeshRenderer> block = BuildingsOfOneBlock(fmt::format(
            "materials: [city/materials/flats, city/materials/trim], height: [20, 32], balconies: {}", balconies));
        // What stands well out of the walls, above the ground floor's awnings, and no further than a balcony.
        std::vector<Vec3> out;
        const Mesh& mesh = *block->SharedMesh();
        for (const std::uint32_t index : mesh.slots.at(BuildingShapes::kTrimSlot)) {
            const Vec3 p = mesh.positions[index];
            // Only the fronts at x = -11.25 and 11.25 are examined; 0.5 m further out leaves the
            // walls' own trim behind.
            if (p.y > 3.5f && std::abs(p.x) > kWall + 0.5f) out.push_back(p);
        }
        // A car meets the walls, not the balconies.
        const std::optional<RaycastHit> hit = Physics::Raycast({30, 8.5f, 12}, -kRight, 100);
        EXPECT_TRUE(hit && std::abs(hit->point.x - kWall) < 0.05f) << balconies;
        return out;
    };
    // Without balconies nothing reaches that far out, so the points found by the second call are
    // balconies.
    EXPECT_TRUE(outward("0").empty());
    const std::vector<Vec3> balconies = outward("1");
    ASSERT_FALSE(balconies.empty());
    for (const Vec3& p : balconies) {
        EXPECT_LE(std::abs(p.x), kWall + 1);
        EXPECT_GT(std::abs(p.z), kAlley + 1) << "on the front towards the alley";
        // Floors lie at 0.15 plus multiples of 4. Adding 0.5 before the remainder keeps points
        // just below a floor from wrapping round to nearly 4: a point at 8.15 gives 0.5, and one
        // at 7.75 gives 0.1. Accepted is from 0.5 below a floor to 0.9 above.
        EXPECT_NEAR(std::fmod(p.y - 0.15f + 0.5f, 4.0f), 0.5f, 0.9f) << "about a floor";
    }
}

TEST(Buildings, NeedTheirLitWindowsForShops) {
    const TestEngine engine;
    // The third material is the one for the lit windows, and this list stops at two.
    EXPECT_THAT([] { BuildingsOfOneBlock("materials: [city/materials/offices, city/materials/trim], shops: true"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("three materials")));
}

TEST(StreetProps, StandAtEveryCornerAndAlongEveryKerb) {
    const TestEngine engine;
    const Ref<StreetGrid> grid = TestEngine::Spawn(kTown)->GetComponent<StreetGrid>();
    const Transform& town = FindObject("Town")->transform();
    const auto posts = FindObject("Corners")->GetComponentsInChildren<Transform>();
    // The search includes the object it starts from, hence the 1. Two blocks with four corners
    // each give the other eight.
    EXPECT_EQ(posts.size(), 1 + 2 * 4);
    const auto lamps = FindObject("Kerbside")->GetComponentsInChildren<Transform>();
    // At a spacing of 10, a side of 32 m and one of 40 m both get three lamps, so two blocks have
    // 2 * 4 * 3 = 24.
    EXPECT_EQ(lamps.size(), 1 + 2 * 4 * 3);
    for (const Ref<Transform>& lamp : lamps) {
        // Skips the holder, Kerbside, which the search returns along with its lamps.
        if (lamp->Name() != "Lamp") continue;
        const Vec3 local = town.InverseTransformPoint(lamp->Position());
        EXPECT_NEAR(local.y, grid->KerbHeight(), 0.01f);
        // x points away from the nearest street, into the block.
        const Vec3 inward = town.InverseTransformDirection(lamp->Rotation() * kRight);
        const Vec3 ahead = local + inward * 3.0f;
        const bool inBlock = std::ranges::any_of(grid->Blocks(), [&](const Rect& block) {
            // From a lamp at the kerb, 3 m along its own x must land at least 1 m inside a block,
            // which checks its turn as well as its place.
            return StreetGrid::Shrunk(block, 1).Contains({ahead.x, ahead.z});
        });
        EXPECT_TRUE(inBlock) << local.x << ", " << local.z;
    }
}

}  // namespace
}  // namespace dentwell
