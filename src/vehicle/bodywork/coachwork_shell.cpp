// The body below the windows.
#include "vehicle/bodywork/coachwork.h"

namespace dentwell {
namespace {

// A section has 8 side points and 6 top points, so 13 columns of cells: 0 to 6 climb the side, 7
// spans the shoulder, 8 is the fixed strip beside a lid, and 9 to 12 are the lid itself.
constexpr int kShoulder = static_cast<int>(Hull::kSideRows.size()) - 1;  // the column that joins side and deck
constexpr int kFirstLidColumn = kShoulder + 2;
// Counted in the cells of an end, whose point 0 is the side's edge. Cell 3 therefore starts at
// point 3, which is width share 0.66.
constexpr int kFirstTailgateColumn = 3;
constexpr float kTyreRoom = 0.2f;  // metres from a wheel's middle to the wall of its well

}  // namespace

void Coachwork::AddShell() {
    Grid grid;
    for (const float z : stations) {
        auto& section = grid.emplace_back();
        for (const float share : Hull::kSideRows) section.push_back(hull.Side(z, share));
        for (const float share : Hull::kTopColumns) section.push_back(hull.Deck(z, share));
    }
    // A cell is judged by its middle, so a piece ends exactly where a station stands. An edge
    // without a station of its own moves to a neighbouring one.
    AddSkin(grid, [&](int row, int column) { return ShellCell((stations[row] + stations[row + 1]) / 2, column); });
}

std::optional<Coachwork::Cell> Coachwork::ShellCell(float z, int column) const {
    const bool besideCabin = z > hull.rearWindowFoot && z < hull.cowl;
    // Leaves the deck open between the rear window's foot and the cowl, while the shoulder column
    // still closes the side.
    if (column > kShoulder && besideCabin) return std::nullopt;
    if (column >= kFirstLidColumn) {
        const bool atNose = z > stations[stations.size() - 2], atTail = z < stations[1];
        if (z > hull.cowl) return atNose ? Cell{} : Cell{.piece = BodyPiece::Bonnet, .lined = true};
        // A load bed has no lid, but the last strip at the tail stays as its rim.
        if (shape.loadBed && !atTail) return std::nullopt;
        return Cell{.piece = BodyPiece::Boot, .lined = true};
    }
    if (column < Hull::kBumperTopRow && (z > hull.frontArchEnd || z < hull.rearArchEnd)) {
        Cell bumper = Coated(z > 0 ? BodyPiece::FrontBumper : BodyPiece::RearBumper, shape.bumperCoat);
        if (column == 0) bumper = Coated(bumper.piece, Coat::Trim);
        bumper.lined = true;
        return bumper;
    }
    if (column == 0) return Coated(BodyPiece::Body, Coat::Trim);
    if (z > hull.doorRear && z < hull.doorFront) return Cell{.piece = BodyPiece::DoorRight, .lined = true};
    return Cell{};
}

void Coachwork::AddEnd(float z) {
    const bool front = z > 0;
    Grid grid;
    for (const float heightShare : Hull::kSideRows) {
        auto& row = grid.emplace_back(1, hull.Side(z, heightShare));
        for (const float share : Hull::kTopColumns) row.push_back(hull.End(z, heightShare, share));
        // The side's v runs from 0.5 to 1, but the end's v is x over the width and stays below
        // 0.5. Taking the neighbour's v keeps the livery from smearing across the corner strip.
        row.front().uv.y = row[1].uv.y;
    }
    auto& top = grid.emplace_back(1, grid.back().front());
    for (const float share : Hull::kTopColumns) top.push_back(hull.Deck(z, share));

    const int columns = static_cast<int>(top.size()) - 1;
    if (front) {
        // Seen from outside, the nose runs the other way across than the tail, so its rows are
        // turned round to keep the faces' winding outward.
        for (auto& row : grid) std::ranges::reverse(row);
    }
    AddSkin(grid, [&](int row, int column) {
        // Rows this low lie below the shoulder, where ShellCell has a cell for every z, so the
        // result can be dereferenced. The bumper thus wraps round the corner in the same coats.
        if (row < Hull::kBumperTopRow) return *ShellCell(z, row);
        const int fromSide = front ? columns - 1 - column : column;
        return !front && fromSide >= kFirstTailgateColumn ? Cell{.piece = BodyPiece::Boot, .lined = true} : Cell{};
    });
}

void Coachwork::AddUnderside() {
    Grid grid;
    for (const float z : stations) {
        const Vec3 edge = hull.Side(z, 0).position;
        // The minimum keeps the wall from standing outside the body's own edge. A track of 1.5
        // puts it at 0.55 from the centre line.
        const float wall = std::min(shape.track / 2 - kTyreRoom, edge.x), floor = hull.Floor(z);
        // Within an arch the edge is lifted to the cut, so the last two strips become the well's
        // wall and roof. Elsewhere edge.y equals the floor and the wall strip has no height.
        grid.push_back({{{0, floor, edge.z}}, {{wall, floor, edge.z}}, {{wall, edge.y, edge.z}}, {edge}});
    }
    AddGrid(grid, Dark(BodyPiece::Body, kUnderside));
}

void Coachwork::AddArch(float axle) {
    constexpr int kSegments = 10;
    const float lipWidth = 0.035f + shape.flare * 0.8f;
    if (hull.archRadius <= 0 || shape.floor > shape.wheelRadius + hull.archRadius - 0.05f) return;
    // The angle at which the arch meets the floor. With the floor at 0.2, a wheel radius of 0.32
    // and an arch radius of 0.38 it is asin(-0.316), about -0.32 radians.
    const float first = std::asin(Clamp((shape.floor - shape.wheelRadius) / hull.archRadius, -0.5f, 1));
    const auto at = [&](float angle, float radius, float standOut) {
        // The cosine sees the angle held between 0 and pi, so below the wheel's middle the lip
        // runs straight down, not back under the wheel.
        const float z = axle - radius * std::cos(std::max(angle, 0.0f) - std::max(-(kPi - angle), 0.0f));
        const float y = std::max(shape.wheelRadius + radius * std::sin(angle), shape.floor);
        const float v = 1 - 0.5f * InverseLerp(shape.floor, hull.Belt(z), y);
        return SkinPoint{{hull.SideX(z, y) + standOut, y, z}, {shape.ShareAt(z), v}};
    };
    Grid grid;
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = Lerp(first, kPi - first, static_cast<float>(i) / kSegments);
        const float inner = hull.archRadius - 0.018f;
        // From the well outwards: a return into the dark, the lip's edge, its face, and a last
        // point sunk 4 mm into the skin so that no gap shows.
        grid.push_back({at(angle, inner, -0.04f), at(angle, inner, shape.flare),
                        at(angle, inner + lipWidth * 0.5f, shape.flare), at(angle, inner + lipWidth * 1.3f, -0.004f)});
    }
    AddGrid(grid, [&](int, int column) {
        return column == 0 ? Dark(BodyPiece::Body, kUnderside) : Coated(BodyPiece::Body, shape.archCoat);
    });
}

}  // namespace dentwell
