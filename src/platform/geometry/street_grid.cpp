/*
 * Turns lists of block sizes into two generated child objects, one for the asphalt with its
 * markings and one for the raised pavements with their kerbs, each with a renderer and a collider.
 * `Extent` centres the grid on its object, `Middles` walks from its edge over streets and blocks,
 * and `Blocks`, `Strips` and the markings build on those middles. `OnLoaded` checks the fields
 * before it builds, whereas the const geometry methods check nothing and compute afresh at each
 * call.
 */
#include "platform/geometry/street_grid.h"

#include <numeric>

#include "platform/geometry/mesh_builder.h"
#include "platform/geometry/shapes.h"
#include "platform/geometry/solid.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell {
namespace {

constexpr float kPaintHeight = 0.02f;  // above the asphalt
constexpr float kAsphaltTile = 24;     // metres between the asphalt's vertices, so that it is culled in pieces
constexpr float kKerbWidth = 0.3f;
constexpr float kLineWidth = 0.15f;
constexpr float kStopLineWidth = 0.45f;
constexpr float kZebraStripe = 0.55f;
constexpr float kZebraGap = 0.6f;
constexpr float kZebraLength = 3.2f;
constexpr float kZebraFromJunction = 1;  // metres into the street from the junction's edge
constexpr float kStopLineFromZebra = 1.2f;
constexpr float kLineClearance = 1.5f;  // of the middle line before a stop line

/// A flat rectangle facing up, across a street from `across` and along it from `along`.
/// Ground from `from` to `to` (x, z), in tiles about `kAsphaltTile` across, its texture laid by position so that it
/// runs on from one piece to the next.
void Tiles(MeshBuilder& builder, Vec2 from, Vec2 to) {
    // Rounds to whole tiles, which then stretch to fit: 100 m gives 4 tiles of 25 m, and a strip
    // narrower than half a tile still gets 1.
    const auto steps = [](float length) { return std::max(1, RoundToInt(length / kAsphaltTile)); };
    const int columns = steps(to.x - from.x);
    const int rows = steps(to.y - from.y);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 point = from + (to - from) * (Vec2(column, row) / Vec2(columns, rows));
            const MeshBuilder::Index added = builder.Vertex({point.x, 0, point.y}, kUp, point);
            // A row holds `columns + 1` vertices, so `added - columns - 1` is the same column one
            // row back. The first row and column lack such neighbours and only add vertices.
            if (row > 0 && column > 0) builder.Quad(added - columns - 2, added - 1, added, added - columns - 1);
        }
    }
}

// Swaps the axes with the street's direction, so that markings are worked out once for both. Each
// span must ascend: reversing one would reverse the winding and turn the face over.
void Paint(MeshBuilder& builder, bool alongX, Vec2 across, Vec2 along) {
    const Vec2 x = alongX ? along : across;
    const Vec2 z = alongX ? across : along;
    const float y = kPaintHeight;
    builder.Face({Vec3(x.x, y, z.x), Vec3(x.x, y, z.y), Vec3(x.y, y, z.y), Vec3(x.y, y, z.x)});
}

}  // namespace

void StreetGrid::Describe(Fields& fields) {
    fields.Required("columns", columns);
    fields.Required("rows", rows);
    fields.Required("materials", materials);
    fields.Optional("street", street);
    fields.Optional("pavement", pavement);
    fields.Optional("kerb", kerb);
    fields.Optional("border", border);
    fields.Optional("dash", dash);
    fields.Optional("cullDistance", cullDistance);
}

// There is one street more than there are blocks, and a border at both ends: blocks of 40 and 60
// with streets of 16 and no border give 100 + 48 = 148, from -74 to 74.
Rect StreetGrid::Extent() const {
    const auto span = [&](const std::vector<float>& sizes) {
        return std::accumulate(sizes.begin(), sizes.end(), 0.0f) + street * static_cast<float>(sizes.size() + 1) +
               2 * border;
    };
    const Vec2 size(span(columns), span(rows));
    return {-size / 2.0f, size};
}

// Tells the axes apart by the argument's address, so it must be given the member `columns` itself;
// a copy would be measured from the other axis's edge. Blocks of 40 and 60 with streets of 16 and
// no border give -66, -10 and 66.
std::vector<float> StreetGrid::Middles(const std::vector<float>& blockSizes) const {
    const Rect extent = Extent();
    float at = (&blockSizes == &columns ? extent.min.x : extent.min.y) + border + street / 2;
    std::vector<float> middles{at};
    for (const float size : blockSizes) middles.push_back(at += size + street);
    return middles;
}

// Goes row by row, so a block's index is `row * columns.size() + column`. Street props skip blocks
// by that index, and another order would bare different ones.
std::vector<Rect> StreetGrid::Blocks() const {
    const std::vector<float> xs = StreetsAlongZ();
    const std::vector<float> zs = StreetsAlongX();
    std::vector<Rect> blocks;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            blocks.push_back({{xs[column] + street / 2, zs[row] + street / 2}, {columns[column], rows[row]}});
        }
    }
    return blocks;
}

std::vector<Vec2> StreetGrid::Strips(const std::vector<float>& middles, float from, float until) const {
    std::vector<Vec2> strips;
    strips.reserve(middles.size());
    for (const float middle : middles) strips.emplace_back(middle - street / 2, middle + street / 2);
    strips.front().x = from;  // the border goes with the outer streets
    strips.back().y = until;
    return strips;
}

Mesh StreetGrid::Streets() const {
    MeshBuilder builder;
    const Rect extent = Extent();
    builder.SetSlot(kAsphaltSlot);
    // Under the blocks it would never be seen: the streets along x run the whole width, and those along z fill in
    // between them.
    const std::vector<Vec2> acrossX = Strips(StreetsAlongZ(), extent.min.x, extent.Max().x);
    const std::vector<Vec2> acrossZ = Strips(StreetsAlongX(), extent.min.y, extent.Max().y);
    for (const Vec2& z : acrossZ) Tiles(builder, {extent.min.x, z.x}, {extent.Max().x, z.y});
    // Fills only the gaps between neighbouring streets along x. The junctions already belong to
    // those streets, and a second layer there would lie in the same plane.
    for (std::size_t k = 0; k + 1 < acrossZ.size(); ++k) {
        for (const Vec2& x : acrossX) Tiles(builder, {x.x, acrossZ[k].y}, {x.y, acrossZ[k + 1].x});
    }
    builder.SetSlot(kMarkingSlot);
    AddMarkings(builder);
    return builder.Build();
}

/// Each stretch of street between two junctions has a dashed middle line, a crossing at each end and, on the side of
/// the traffic that arrives there, a stop line. Traffic keeps to the right.
void StreetGrid::AddMarkings(MeshBuilder& builder) const {
    const float half = street / 2;
    for (const bool alongX : {false, true}) {
        const std::vector<float> middles = alongX ? StreetsAlongX() : StreetsAlongZ();
        const std::vector<float> junctions = alongX ? StreetsAlongZ() : StreetsAlongX();
        for (const float middle : middles) {
            for (std::size_t j = 0; j + 1 < junctions.size(); ++j) {
                const float from = junctions[j] + half;
                const float until = junctions[j + 1] - half;
                const float zebraFrom = from + kZebraFromJunction;
                const float zebraUntil = until - kZebraFromJunction;
                for (float x = middle - half + 1; x + kZebraStripe <= middle + half - 1;
                     x += kZebraStripe + kZebraGap) {
                    Paint(builder, alongX, {x, x + kZebraStripe}, {zebraFrom, zebraFrom + kZebraLength});
                    Paint(builder, alongX, {x, x + kZebraStripe}, {zebraUntil - kZebraLength, zebraUntil});
                }
                const float stopFrom = zebraFrom + kZebraLength + kStopLineFromZebra;
                const float stopUntil = zebraUntil - kZebraLength - kStopLineFromZebra;
                // Along x, the right-hand lane of traffic heading +x lies at smaller z.
                const float side = alongX ? -1.0f : 1.0f;
                // `arriving` is the lane that heads for `until` and stops there; the opposite
                // lane, `leaving`, has its stop line at `from`. As either may lie below the
                // middle, the ends are sorted for `Paint`.
                const Vec2 arriving(middle, middle + side * (half - kKerbWidth));
                const Vec2 leaving(middle, middle - side * (half - kKerbWidth));
                Paint(builder, alongX, {std::min(leaving.x, leaving.y), std::max(leaving.x, leaving.y)},
                      {stopFrom, stopFrom + kStopLineWidth});
                Paint(builder, alongX, {std::min(arriving.x, arriving.y), std::max(arriving.x, arriving.y)},
                      {stopUntil - kStopLineWidth, stopUntil});
                const float lineFrom = stopFrom + kStopLineWidth + kLineClearance;
                const float lineUntil = stopUntil - kStopLineWidth - kLineClearance;
                // The last dash needs no gap after it, hence the added `dash`. Along a 60 m block
                // the line may run from 7.35 to 52.65, and (45.3 + 3) / 6 gives 8 dashes, 45 m
                // with their gaps, centred to start at 7.5. On a short block the count is 0 or
                // less, and none are drawn.
                const int dashes = FloorToInt((lineUntil - lineFrom + dash) / (2 * dash));
                const float start = (lineFrom + lineUntil) / 2 - (static_cast<float>(dashes) * 2 * dash - dash) / 2;
                for (int i = 0; i < dashes; ++i) {
                    const float at = start + static_cast<float>(i) * 2 * dash;
                    Paint(builder, alongX, {middle - kLineWidth / 2, middle + kLineWidth / 2}, {at, at + dash});
                }
            }
        }
    }
}

Mesh StreetGrid::Pavements() const {
    MeshBuilder builder;
    for (const Rect& block : Blocks()) {
        const Vec2 centre = block.Center();
        builder.SetSlot(kPavementSlot)
            .Append(Shapes::Box({block.size.x, kerb, block.size.y}), {centre.x, kerb / 2, centre.y});
        builder.SetSlot(kKerbSlot);
        // Puts the kerb's foot at height 0 and its top 2 cm above the pavement, since level tops
        // would flicker through each other. A kerb of 0.15 gives a box 0.17 high, centred at
        // 0.085.
        const Vec3 rim(centre.x, kerb + 0.01f, centre.y);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 alongZ(side * (block.size.x - kKerbWidth) / 2, 0, 0);
            const Vec3 alongX(0, 0, side * (block.size.y - kKerbWidth) / 2);
            builder.Append(Shapes::Box({kKerbWidth, kerb + 0.02f, block.size.y}), rim + alongZ - Vec3(0, kerb / 2, 0));
            builder.Append(Shapes::Box({block.size.x, kerb + 0.02f, kKerbWidth}), rim + alongX - Vec3(0, kerb / 2, 0));
        }
    }
    return builder.Build();
}

void StreetGrid::OnLoaded() {
    // Has to come before the width check, which dereferences `min_element` of both lists; an empty
    // one has no element to give.
    if (columns.empty() || rows.empty()) throw Error("a street grid needs at least one block");
    // The slot constants index this list, and both parts get the whole of it, so its order matters
    // as well as its length.
    if (materials.size() != 4) throw Error("a street grid needs four materials: asphalt, pavement, markings, kerbs");
    if (street <= 0 || 2 * pavement >= std::min(*std::ranges::min_element(columns), *std::ranges::min_element(rows))) {
        throw Error("the streets need a width, and the blocks room inside their pavement");
    }
    const auto addPart = [&](std::string name, Mesh mesh) -> GameObject& {
        GameObject& part = AddGeneratedChild(*this, std::move(name));
        const Asset<Mesh> shape = MakeAsset<Mesh>(std::move(mesh));
        part.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.SetMesh(shape);
            renderer.SetMaterials(materials);
            renderer.isStatic = true;
            renderer.castShadows = false;
            renderer.cullDistance = cullDistance;
        });
        return part;
    };
    const Rect extent = Extent();
    GameObject& streets = addPart("Streets", Streets());
    streets.AddComponent<BoxCollider>([&](BoxCollider& box) {
        // Half the box's height below 0, so that its top is level with the asphalt. It runs on
        // beneath the blocks too.
        box.SetCenter({extent.Center().x, -0.5f, extent.Center().y});
        box.SetSize({extent.size.x, 1, extent.size.y});
    });
    const Asset<Mesh> pavements = MakeAsset<Mesh>(Pavements());
    // The renderer gets a copy, because `addPart` moves its mesh into an asset of its own and the
    // collider still needs `pavements`.
    GameObject& kerbs = addPart("Pavements", Mesh(*pavements));
    AddMeshCollider(kerbs, pavements);
}

const Registered<StreetGrid> kTypes;

}  // namespace dentwell
