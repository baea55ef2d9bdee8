// What is laid onto the skin, and what lies under it.

#include "platform/core/error.h"
#include "platform/geometry/shapes.h"
#include "vehicle/bodywork/coachwork.h"

namespace dentwell {
namespace {

using View = Patch::View;

/// A point as a view sees it: across, up, and how near to the eye.
Vec3 Seen(View view, Vec3 p) {
    // Side, top and rear each swap or negate an axis, which makes them reflections; only the front
    // view keeps the handedness. AddPatch reverses its corners for the other three on that
    // account. The last coordinate grows towards the eye.
    if (view == View::Side) return {p.z, p.y, p.x};
    if (view == View::Top) return {p.x, p.z, p.y};
    return {p.x, p.y, view == View::Front ? p.z : -p.z};
}

/// Each view's mapping is its own inverse.
Vec3 Unseen(View view, Vec3 seen) { return Seen(view, seen); }

/// How near the triangle is at that point of the view, if it covers it.
std::optional<float> DepthAt(const std::array<Vec3, 3>& seen, Vec2 point) {
    // Twice the signed area. The sign depends on the winding, but it cancels in the division by
    // `whole`, so triangles facing either way are accepted.
    const auto area = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    const float whole = area(seen[0], seen[1], seen[2]);
    // A triangle seen edge-on covers nothing and would make the division blow up.
    if (std::abs(whole) < 1e-7f) return std::nullopt;
    // Each corner's weight is the share of the area opposite it. For corners (0, 0), (1, 0), (0,
    // 1) and the point (0.25, 0.25) they are 0.5, 0.25 and 0.25.
    const Vec3 weights =
        Vec3(area(point, seen[1], seen[2]), area(seen[0], point, seen[2]), area(seen[0], seen[1], point)) / whole;
    // The small tolerance keeps a point on the edge between two triangles from slipping through
    // both.
    if (std::min({weights.x, weights.y, weights.z}) < -1e-3f) return std::nullopt;
    return Dot(weights, Vec3(seen[0].z, seen[1].z, seen[2].z));
}

Vec2 CenterOf(const Patch& patch, const CarShape& shape, const Hull& hull) {
    if (patch.view == View::Top) return {patch.at.x * shape.width / 2, shape.ZAt(patch.at.y)};
    const float z = patch.view == View::Side    ? shape.ZAt(patch.at.x)
                    : patch.view == View::Front ? shape.nose
                                                : shape.tail;
    // Floor and belt are taken at the patch's own place along the car, so the same share follows a
    // rising shoulder.
    const float y = LerpUnclamped(hull.Floor(z), hull.Belt(z), patch.at.y);
    return {patch.view == View::Side ? z : patch.at.x * shape.width / 2, y};
}

/// From the patch's centre, for a place in -1..1 both ways.
Vec2 OffsetIn(const Patch& patch, Vec2 place) {
    // Squeezes the square into a disc: the corner (1, 1) becomes (0.71, 0.71), while (1, 0) stays
    // where it is.
    if (patch.round) place *= glm::sqrt(1.0f - Vec2(Square(place.y), Square(place.x)) / 2.0f);
    // Runs from 0 at the inner edge to 1 at the outer. A patch on the centreline has an outer edge
    // on both sides, hence the absolute value.
    const float outward = patch.at.x == 0 ? std::abs(place.x) : (place.x + 1) / 2;
    const Vec2 offset = place * patch.size / 2.0f;
    // For a height of 0.2, a taper of 0.5 and a slant of 0.04, the top edge lies 0.08 above the
    // centre at the inner end and 0.07 at the outer: 0.1 - 0.02 and 0.05 + 0.02.
    return {offset.x, offset.y * Lerp(1, patch.taper, outward) + patch.slant * (outward - 0.5f)};
}

}  // namespace

void Coachwork::AddLampsAndPatches() {
    for (const Patch& lamp : shape.headlamps) AddLamp(lamp, View::Front, BodyPiece::HeadlampRight);
    for (const Patch& lamp : shape.brakeLamps) AddLamp(lamp, View::Rear, BodyPiece::BrakeLampRight);
    if (detail == Detail::Far) return;
    AddLamp(shape.frontTurn, View::Front, BodyPiece::FrontTurnRight);
    AddLamp(shape.rearTurn, View::Rear, BodyPiece::RearTurnRight);
    AddLamp(shape.reverseLamp, View::Rear, BodyPiece::ReverseLamps);

    // The order of `patches` therefore decides which one shows where two overlap: the later.
    float lift = 0.006f;  // each lies a little above the last
    for (const Patch& patch : shape.patches) {
        AddPatch(patch, std::nullopt, lift += 0.0005f);
        // The metres that one unit of `at.y` stands for here: floor to belt, or the car's length
        // in a top view. Bars are spaced in metres and need it to get back to shares.
        const float faceHeight = CenterOf({patch.view, {patch.at.x, 1}}, shape, hull).y -
                                 CenterOf({patch.view, {patch.at.x, 0}}, shape, hull).y;
        for (int i = 1; i <= patch.bars; ++i) {
            Patch bar = patch;
            // Spaces the bars evenly and keeps them off the edges: three bars sit at -0.25, 0 and
            // 0.25 of the patch's height.
            bar.at.y += (static_cast<float>(i) / static_cast<float>(patch.bars + 1) - 0.5f) * patch.size.y / faceHeight;
            bar.size = {patch.size.x - 0.04f, 0.012f};
            bar.coat = Coat::Chrome;
            bar.color = kSteel;
            AddPatch(bar, std::nullopt, lift + 0.006f);
        }
    }
}

// Takes the patch by value, since view, colour and size are changed on the way.
void Coachwork::AddLamp(Patch patch, View view, BodyPiece lamp) {
    patch.view = view;
    if (detail == Detail::Far) {
        patch.color = view == View::Front ? kWhite : Color{0.7f, 0.05f, 0.05f};
        // Without a lamp piece the quads join whatever panel lies beneath. Only their corners
        // follow the skin, so the greater lift helps to keep the skin between them from showing
        // through.
        return AddPatch(patch, std::nullopt, 0.03f);
    }
    const bool isSignal = lamp != BodyPiece::HeadlampRight && lamp != BodyPiece::BrakeLampRight;
    // Signals lie 4 mm above the main lamps, so one placed within a headlamp stays visible. The
    // bezels lie lowest, at 12 mm.
    AddPatch(patch, lamp, isSignal ? 0.022f : 0.018f);
    patch.size += 0.03f;  // the bezel, and all that is left once the lamp breaks
    AddPatch(patch, std::nullopt, 0.012f);
}

void Coachwork::AddPatch(const Patch& patch, std::optional<BodyPiece> lamp, float lift) {
    const Vec2 center = CenterOf(patch, shape, hull);
    // Twice as far as an unslanted patch extends from its centre, so the box is roomy. It only has
    // to keep each triangle that a point could land on.
    const Vec2 reach = patch.size + std::abs(patch.slant);
    std::vector<SkinTriangle> near;
    // A copy, because its corners are turned into view space; `near` holds them that way for
    // DepthAt.
    for (SkinTriangle triangle : skin) {
        for (Vec3& corner : triangle.corners) corner = Seen(patch.view, corner);
        const auto& [a, b, c] = triangle.corners;
        const bool overlaps = glm::all(glm::lessThan(Vec2(glm::min(a, glm::min(b, c))), center + reach)) &&
                              glm::all(glm::greaterThan(Vec2(glm::max(a, glm::max(b, c))), center - reach));
        // What lies beyond the axle is another panel showing past the edge of this end.
        const bool onThisEnd = patch.view == View::Side || patch.view == View::Top || a.z > shape.wheelbase / 2;
        if (overlaps && onThisEnd) near.push_back(triangle);
    }

    // A point that misses the body is drawn in towards the centre until it lands.
    const auto land = [&](Vec2 offset, BodyPiece& piece) {
        // Goes from the full offset to the centre in steps of a tenth. The limit lies below 0 so
        // that rounding in the repeated subtraction cannot skip the centre itself.
        for (float share = 1; share > -0.05f; share -= 0.1f) {
            const Vec2 point = center + offset * share;
            std::optional<float> nearest;
            for (const SkinTriangle& triangle : near) {
                // An empty `nearest` compares less than any depth, so the first hit is taken, and
                // after it only one nearer to the eye.
                if (const auto depth = DepthAt(triangle.corners, point); depth > nearest) {
                    nearest = depth;
                    piece = triangle.piece;
                }
            }
            if (nearest) return Unseen(patch.view, {point, *nearest + lift});
        }
        throw Error("the patch at [{}, {}] misses the body", patch.at.x, patch.at.y);
    };

    // Only the right half of a central patch is modelled, as mirroring supplies the rest. In a
    // side view 0 means the tail, not the centreline.
    const bool central = patch.at.x == 0 && patch.view != View::Side;
    const float spacing = detail == Detail::Far                                 ? 1
                          : patch.view == View::Top || patch.view == View::Side ? 0.16f
                                                                                : 0.09f;
    // A round patch of a single cell would come out as a square.
    const int least = patch.round && detail == Detail::Near ? 3 : 1;
    // A front patch 0.2 wide gets three columns of at most 0.09; a central one spans 0.1 on this
    // side and gets two.
    const int across = std::max(CeilToInt(patch.size.x / (central ? 2 : 1) / spacing), least);
    const int up = std::max(CeilToInt(patch.size.y / spacing), least);
    const auto placeOf = [&](float column, float row) {
        return Vec2(Lerp(central ? 0 : -1, 1, column / static_cast<float>(across)),
                    Lerp(-1, 1, row / static_cast<float>(up)));
    };
    const bool flipped = patch.view != View::Front;
    for (float row = 0; row < static_cast<float>(up); ++row) {
        for (float column = 0; column < static_cast<float>(across); ++column) {
            BodyPiece piece = BodyPiece::Body;
            std::array<SkinPoint, 4> corners;
            std::size_t next = 0;
            for (const Vec2 step : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                corners[flipped ? 3 - next++ : next++].position =
                    land(OffsetIn(patch, placeOf(column + step.x, row + step.y)), piece);
            }
            // Called for `piece` alone: the panel under the quad's middle owns it, whatever its
            // corners touched.
            land(OffsetIn(patch, placeOf(column + 0.5f, row + 0.5f)), piece);
            AddQuad(lamp ? Cell{*lamp} : Cell{piece, patch.coat, patch.color}, corners);
        }
    }
}

void Coachwork::AddDoorFittings() {
    // At least 5 cm behind the door's front edge and 25 cm behind the cowl.
    const float mirrorZ = std::min(hull.doorFront - 0.05f, hull.cowl - 0.25f);
    const Vec3 shoulder = hull.Side(mirrorZ, 1).position;
    AddBox(Cell{BodyPiece::DoorRight}, shoulder + Vec3(0.09f, 0.1f, 0), {0.17f, 0.1f, 0.07f}, 0.022f);
    AddBox(Coated(BodyPiece::DoorRight, Coat::Trim), shoulder + Vec3(0, 0.045f, 0), {0.1f, 0.04f, 0.04f});
    AddBox(Coated(BodyPiece::DoorRight, Coat::Trim), hull.Side(hull.doorRear + 0.17f, 0.8f).position,
           {0.04f, 0.028f, 0.15f});
}

// Lays a sunken floor with walls, from station to station between `from` and `to`. Column 0 is the
// side wall, between the rim and its lowered twin; the other columns are the floor.
void Coachwork::AddTray(float from, float to, float widthShare, const std::function<float(float z)>& floorAt,
                        Color color) {
    const auto rim = [&](float z) {
        const SkinPoint edge = hull.Deck(z, widthShare);
        return std::vector{edge, edge, hull.Deck(z, widthShare / 2), hull.Deck(z, 0)};
    };
    Grid grid;
    std::vector<float> places;
    for (const float z : stations) {
        // The millimetre of slack admits a station that equals either end but for rounding.
        if (z < from - 1e-3f || z > to + 1e-3f) continue;
        if (grid.empty()) {
            // A rim row at the same place as the first lowered row makes the end wall. The one
            // added after the loop closes the other end.
            grid.push_back(rim(z));
            places.push_back(z);
        }
        grid.push_back(rim(z));
        places.push_back(z);
        for (SkinPoint& point : std::span(grid.back()).subspan(1)) {
            // The floor clears the wheel arch by 2 cm and stays 4 cm or more below the rim, which
            // wins if the two conflict.
            point.position.y = std::min(std::max(floorAt(z), hull.ArchCut(z) + 0.02f), point.position.y - 0.04f);
            point.position.x *= 0.97f;
        }
    }
    if (grid.empty()) return;
    grid.push_back(rim(places.back()));
    places.push_back(places.back());
    AddGrid(grid, [&](int row, int column) {
        const float z = (places[row] + places[row + 1]) / 2;
        // The side wall is left out where the door opens.
        const bool doorway = column == 0 && z > hull.doorRear && z < hull.doorFront;
        return doorway ? std::nullopt : std::optional(Dark(BodyPiece::Interior, color));
    });
}

void Coachwork::AddCabin() {
    constexpr Color kCarpet{0.1f, 0.1f, 0.11f}, kUpholstery{0.36f, 0.3f, 0.27f}, kDashboard{0.3f, 0.31f, 0.34f};
    // With x negated here and mirrored in BuildPieces, there is a seat on either side.
    const Vec3 seat = shape.Seat() * Vec3(-1, 1, 1);
    if (shape.loadBed) {
        const float bedFloor = hull.Belt(hull.rearWindowFoot) - 0.42f;
        AddTray(
            stations[1], hull.rearWindowFoot, Hull::kTopColumns[1], [&](float) { return bedFloor; }, kPlastic);
    }
    // From afar, only an open car needs its cabin floor.
    if (detail == Detail::Far && !shape.open) return;
    AddTray(
        hull.rearWindowFoot, hull.cowl, 1, [&](float) { return std::max(shape.floor + 0.03f, seat.y - 0.22f); },
        kCarpet);
    if (detail == Detail::Far) return;

    const Cell cloth = Dark(BodyPiece::Interior, kUpholstery), plastic = Dark(BodyPiece::Interior, kDashboard);
    AddBox(cloth, seat + Vec3(0, -0.08f, 0.14f), {0.46f, 0.12f, 0.5f});
    AddBox(cloth, seat + Vec3(0, 0.23f, -0.2f), {0.46f, 0.58f, 0.11f}, 0, -14);
    AddBox(cloth, seat + Vec3(0, 0.61f, -0.28f), {0.22f, 0.16f, 0.08f}, 0, -8);
    if (const float benchZ = seat.z - 0.95f; benchZ > hull.roofRear && !shape.panelled) {
        // Its inner edge lies on the centreline, so that the two halves meet as one bench.
        AddBox(cloth, {shape.width * 0.18f, seat.y + 0.22f, benchZ}, {shape.width * 0.36f, 0.52f, 0.12f}, 0, -18);
    }

    // The dashboard runs from under the windscreen back to the driver's hands.
    const float dashZ = std::min(seat.z + 0.72f, hull.cowl - 0.12f), dashTop = hull.Belt(hull.cowl) + 0.05f;
    Grid dashboard(3);
    for (const float share : Hull::kTopColumns) {
        const Vec3 foot = hull.Deck(hull.cowl, share).position;
        dashboard[0].push_back({{foot.x, dashTop - 0.26f, dashZ + 0.05f}});
        dashboard[1].push_back({{foot.x, dashTop - 0.02f, dashZ}});
        dashboard[2].push_back({foot});
    }
    AddGrid(dashboard, plastic);
    AddBox(Dark(BodyPiece::Interior, kLining), {0.06f, dashTop - 0.22f, dashZ}, {0.12f, 0.36f, 0.12f}, 0, 12);
}

void Coachwork::AddMechanics() {
    constexpr Color kBay{0.08f, 0.08f, 0.085f}, kRockerCover{0.62f, 0.12f, 0.08f};
    const auto below = [&](float z) { return hull.Belt(z) - 0.3f; };
    AddTray(hull.cowl, stations[stations.size() - 2], Hull::kTopColumns[1], below, kBay);
    // A load bed has already laid its own tray here.
    if (!shape.loadBed) AddTray(stations[1], hull.rearWindowFoot, Hull::kTopColumns[1], below, kBay);

    const float bay = shape.nose - hull.cowl, engineZ = hull.cowl + bay * 0.5f;
    // Measured at the engine's front end, 0.18 of the bay ahead of its middle, so that a bonnet
    // falling towards the nose still clears it.
    const float top = shape.belt.Evaluate(shape.ShareAt(engineZ + bay * 0.18f)) + shape.crown * 0.7f - 0.02f;
    AddBox(Dark(BodyPiece::Interior, kSteel), {0.13f, top - 0.17f, engineZ}, {0.26f, 0.26f, bay * 0.36f});
    // It spans 0.07 to 0.21 from the centreline, so mirroring gives two covers.
    AddBox(Dark(BodyPiece::Interior, kRockerCover), {0.14f, top - 0.03f, engineZ}, {0.14f, 0.05f, bay * 0.32f});

    // Behind each bumper, a dark wall and a crash beam.
    for (const float z : {shape.nose, shape.tail}) {
        const float archEnd = z > 0 ? hull.frontArchEnd : hull.rearArchEnd;
        Grid wall;
        for (const float heightShare : {0.0f, Hull::kSideRows[Hull::kBumperTopRow], 0.9f}) {
            const Vec3 corner = hull.Side(z, heightShare).position - Vec3(0.1f, 0, Sign(z) * 0.02f);
            wall.push_back({{{corner.x, corner.y, archEnd}},
                            {corner},
                            {{corner.x / 2, corner.y, corner.z}},
                            {{0, corner.y, corner.z}}});
            // The columns run from the side to the centre, which faces the wall backwards; at the
            // nose the order is turned to face it forwards.
            if (z > 0) std::ranges::reverse(wall.back());
        }
        AddGrid(wall, Dark(BodyPiece::Interior, kBay));
        const Vec3 corner = hull.Side(z, 0.32f).position;
        AddBox(Dark(BodyPiece::Interior, kSteel), {corner.x * 0.35f, corner.y, corner.z - Sign(z) * 0.03f},
               {corner.x * 0.7f, 0.09f, 0.06f});
    }
}

void Coachwork::AddExhausts(MeshBuilder& body) const {
    constexpr float kRadius = 0.042f;
    const std::array<Vec2, 3> pipe{{{kRadius, -0.3f}, {kRadius, 0}, {kRadius * 0.75f, 0}}};
    const std::array<Vec2, 2> bore{{{kRadius * 0.75f, 0}, {0, -0.01f}}};
    for (const float share : shape.exhausts) {
        // The hull is asked for the right side, and the sign then moves the tip to its own. This
        // mesh is already whole, so nothing mirrors it later.
        const Vec3 tip =
            hull.End(shape.tail, 0.06f, std::abs(share)).position * Vec3(Sign(share), 1, 1) - kForward * 0.06f;
        body.SetSlot(static_cast<int>(Coat::Chrome))
            .SetColor(kWhite)
            .Append(Shapes::Lathe(pipe, 8), tip, Euler(-90, 0, 0));
        body.SetSlot(static_cast<int>(Coat::Trim))
            .SetColor(kBlack)
            .Append(Shapes::Lathe(bore, 8), tip, Euler(-90, 0, 0));
    }
}

}  // namespace dentwell
