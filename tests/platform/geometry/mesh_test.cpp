/*
 * Builds meshes from YAML and checks them by measurement, not against stored vertices. Measure
 * sums over all triangles, which shows at once whether a solid has the right volume, is closed and
 * faces outwards. The remaining tests cover placement, colour, shading and the errors for
 * senseless input.
 */
#include "platform/geometry/mesh_builder.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

// The name mesh.yaml is what the last test looks for in error messages.
Asset<Mesh> MeshFrom(std::string_view yaml) {
    Asset<Mesh> mesh;
    ReadField(Node::FromYaml(yaml, "mesh.yaml"), mesh);
    return mesh;
}

struct Measures {
    float volume = 0;
    Vec3 openness;         // the faces' areas as vectors, which cancel when nothing is missing
    int wrongNormals = 0;  // that point behind their own face
};

// Each triangle spans a tetrahedron with the origin, of volume a · area / 3. Those seen from
// behind count negative, so for a closed mesh wound outwards the sum is its volume wherever it
// lies.
Measures Measure(const Mesh& mesh) {
    Measures measures;
    for (const auto& indices : mesh.slots) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = mesh.positions[indices[i]];
            const Vec3 area = Cross(mesh.positions[indices[i + 1]] - a, mesh.positions[indices[i + 2]] - a) / 2.0f;
            measures.volume += Dot(a, area) / 3;
            measures.openness += area;
            for (std::size_t k = 0; k < 3; ++k) measures.wrongNormals += Dot(mesh.normals[indices[i + k]], area) <= 0;
        }
    }
    return measures;
}

TEST(Generators, MakeClosedSolidsOfTheRightVolumeThatFaceOutwards) {
    const TestEngine engine;
    // The bevel takes 0.2² / 2 = 0.02 off each of 12 edges over a length of 1.6, and 5/6 of a
    // 0.008 cube at each of 8 corners. The two extrusions are one outline in opposite directions.
    // The mirrored wedge makes four copies of volume 4, and its negative scale must not turn the
    // faces inwards.
    const std::pair<const char*, float> cases[] = {
        {"Box: {size: [1, 2, 3]}", 6},
        {"Box: {size: 2, bevel: 0.2}", 8 - 12 * 0.02f * 1.6f - 8 * 0.008f * 5 / 6},
        {"Box: {size: 3, taper: 0}", 9},
        {"Sphere: {radius: 1, segments: 48}", 4 * kPi / 3},
        {"Cylinder: {radius: 1, height: 2, segments: 48}", 2 * kPi},
        {"Cone: {radius: 1, height: 3, segments: 48}", kPi},
        {"Capsule: {radius: 1, height: 4, segments: 48}", 2 * kPi + 4 * kPi / 3},
        {"Torus: {radius: 2, tubeRadius: 0.5, segments: 48, tubeSegments: 48}", kPi * kPi},
        {"Wedge: {size: [2, 1, 4], sideSlot: 1}", 4},
        {"Ramp: {size: [2, 3, 3], deck: 1, segments: 32}", 2 * (9 - 9 * kPi / 4 + 3)},
        {"Rock: {size: 2, roughness: 0, detail: 4}", 4 * kPi / 3},
        {"Lathe: {profile: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], segments: 48}", 3 * kPi},
        {"Extrusion: {depth: 2, outline: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]]}", 10},
        {"Extrusion: {depth: 2, outline: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0], [0, 0]]}", 10},
        {"Tube: {radius: 0.5, sides: 48, path: [[0, 0, 0], [0, 3, 0], [3, 3, 0]]}", 1.5f * kPi},
        {"Loft: {segments: 48, sections: [{at: [0, 0, 3], size: 0}, {at: 0, size: 2}]}", kPi},
        {"Group: {parts: [{Wedge: {size: 2}, position: [3, 0, 3], scale: [-1, 1, 1], mirror: XZ}]}", 16},
    };
    for (const auto& [yaml, volume] : cases) {
        SCOPED_TRACE(yaml);
        const Measures measures = Measure(*MeshFrom(yaml));
        // A circle of 48 straight segments has about 0.3 % too little area, hence the tolerance.
        EXPECT_NEAR(measures.volume, volume, volume * 0.01f);
        EXPECT_LT(Length(measures.openness), 1e-3f);
        EXPECT_EQ(measures.wrongNormals, 0);
    }
}

TEST(Generators, RoughenWithoutTearing) {
    const TestEngine engine;
    EXPECT_LT(Length(Measure(*MeshFrom("Cylinder: {jitter: 0.1, mottle: 0.2}")).openness), 1e-4f);
    // A closed mesh sums to zero, so without the downward foot the rest points straight up.
    const Vec3 mountain = Measure(*MeshFrom("Mountain: {radius: 1, height: 1}")).openness;
    EXPECT_GT(Dot(Normalized(mountain), kUp), 0.9999f) << "open only at its foot";
}

// The repeat turns about the group's origin: the box at z 5 appears again at x 5, 2 higher, which
// sets the maximum to 5.5, 3, 5.5. A box has 36 indices, so slot 0 holds 72 and the skipped slot 1
// is empty. Part and group colours multiply: yellow by cyan is green.
TEST(Generators, GroupPlacesRepeatsAndPaintsItsParts) {
    const TestEngine engine;
    const Asset<Mesh> mesh = MeshFrom(R"(
Group:
  color: "#00ffff"
  parts:
    - {Box: {standing: true}, color: "#ffff00", position: [0, 0, 5], repeat: {count: 2, turn: [0, 90, 0], step: [0, 2, 0]}}
    - {each: {x: [-3]}, mesh: {Box: {}}, slot: 2, position: [$x, 0.5, 0]})");
    EXPECT_LT(Distance(mesh->LocalBounds().Min(), {-3.5f, 0, -0.5f}), 1e-4f);
    EXPECT_LT(Distance(mesh->LocalBounds().Max(), {5.5f, 3, 5.5f}), 1e-4f);
    ASSERT_THAT(mesh->slots, testing::ElementsAre(testing::SizeIs(72), testing::IsEmpty(), testing::SizeIs(36)));
    EXPECT_EQ(mesh->colors[mesh->slots[0][0]], (Color{0, 1, 0}));
    EXPECT_EQ(mesh->colors[mesh->slots[2][0]], (Color{0, 1, 1}));
}

TEST(Generators, ShadingIsSharpOnlyAtCreasesAndSurvivesRecalculation) {
    const TestEngine engine;
    Mesh can = *MeshFrom("Cylinder: {radius: 1, height: 2, segments: 12}");
    const std::vector<Vec3> shaded = can.normals;
    can.RecalculateNormals();
    for (std::size_t i = 0; i < shaded.size(); ++i) {
        const bool onLid = std::abs(shaded[i].y) > 0.5f;
        EXPECT_LT(Distance(shaded[i], can.positions[i] * (onLid ? kUp : Vec3(1, 0, 1))), 1e-3f);
        // Twelve segments put neighbouring sides 30 degrees apart, so a smooth normal is 15 from
        // either face; blending across the lid's edge would exceed 16.
        EXPECT_LT(Angle(shaded[i], can.normals[i]), 16);
    }
}

TEST(Generators, ReportNonsenseWithItsLine) {
    const TestEngine engine;
    for (const char* yaml : {"Sphere: {segments: 2}", "Ramp: {size: [1, 5, 2]}", "Tube: {path: [0]}",
                             "Extrusion: {outline: []}", "Loft: {sections: []}", "Lathe: {profile: [[1, 0]]}",
                             "Group: {parts: [{Box: {}, Sphere: {}}]}", "Group: {parts: [{position: 1}]}"}) {
        EXPECT_THAT([&] { MeshFrom(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("mesh.yaml:1")))
            << yaml;
    }
}

}  // namespace
}  // namespace dentwell
