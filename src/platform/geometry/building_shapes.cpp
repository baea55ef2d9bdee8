#include "platform/geometry/building_shapes.h"

#include "platform/geometry/shapes.h"

namespace dentwell::BuildingShapes {
namespace {

constexpr std::array<Vec3, 4> kSideNormals{-kRight, kRight, -kForward, kForward};

constexpr float kCornice = 0.35f;     // metres that a cornice stands out from the walls
constexpr float kParapet = 1.0f;      // its height above the roof
constexpr float kParapetWall = 0.3f;  // its thickness
constexpr float kPier = 0.6f;         // the width of a corner pier
constexpr float kFin = 0.35f;         // the width of a fin between window bays
constexpr float kFinDepth = 0.3f;     // how far it stands out
constexpr float kBand = 0.28f;        // the height of a band along a storey's floor
constexpr float kEaves = 0.45f;       // metres that a pitched roof overhangs the walls
constexpr float kShopWidth = 7.5f;    // metres of front that a shop takes, at most
constexpr int kTankSides = 6;         // of a water tank on a roof
constexpr float kOff = 0.03f;         // metres between layered faces, so that they never fight

const std::array<Color, 6> kShopWalls{{{0.55f, 0.23f, 0.18f},
                                       {0.18f, 0.36f, 0.31f},
                                       {0.85f, 0.8f, 0.7f},
                                       {0.29f, 0.25f, 0.36f},
                                       {0.2f, 0.22f, 0.26f},
                                       {0.62f, 0.5f, 0.36f}}};
const std::array<Color, 5> kAwnings{
    {{0.91f, 0.27f, 0.23f}, {0.95f, 0.71f, 0.2f}, {0.18f, 0.44f, 0.84f}, {0.23f, 0.65f, 0.42f}, {0.93f, 0.9f, 0.84f}}};
const std::array<Color, 4> kSigns{
    {{0.12f, 0.25f, 0.4f}, {0.48f, 0.14f, 0.19f}, {0.13f, 0.19f, 0.25f}, {0.95f, 0.94f, 0.9f}}};
const std::array<Color, 3> kSignTexts{{{1, 0.95f, 0.79f}, {1, 0.82f, 0.48f}, {0.77f, 0.23f, 0.17f}}};
const std::array<Color, 3> kLitWindows{{{0.93f, 0.74f, 0.46f}, {0.98f, 0.86f, 0.62f}, {0.86f, 0.84f, 0.74f}}};
constexpr Color kDoor{0.23f, 0.17f, 0.14f};
constexpr Color kGlass{0.36f, 0.45f, 0.53f};
constexpr Color kMullion{0.88f, 0.87f, 0.83f};
constexpr Color kBrick{0.55f, 0.3f, 0.23f};

template <typename T, std::size_t N>
const T& Pick(const std::array<T, N>& from, RandomStream& random) {
    return from[static_cast<std::size_t>(random.Range(0, static_cast<int>(N)))];
}

/// A box from corner to corner, axis-aligned, without the faces towards `hidden`.
void AddBox(MeshBuilder& builder, Vec3 from, Vec3 to, std::initializer_list<Vec3> hidden = {}) {
    builder.Append(Shapes::OpenBox(glm::abs(to - from), hidden), (from + to) * 0.5f);
}

/// A unit box stretched along three directions of any kind, centred at `middle`.
void AddSlab(MeshBuilder& builder, Vec3 middle, Vec3 x, Vec3 y, Vec3 z) {
    Mat4 placement(1);
    placement[0] = Vec4(x, 0);
    placement[1] = Vec4(y, 0);
    placement[2] = Vec4(z, 0);
    placement[3] = Vec4(middle, 1);
    builder.Append(Shapes::Box(Vec3(1)), placement);
}

/// A flat polygon that faces `outward`, whichever way its corners go.
void AddFacing(MeshBuilder& builder, std::vector<Vec3> corners, Vec3 outward) {
    if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), outward) < 0) std::ranges::reverse(corners);
    builder.Face(corners);
}

/// One storey-stack of a building: a box of walls over a foot, from one height to another above the ground.
struct Part {
    Vec3 foot;  // the middle of the building's foot, on the ground
    Vec2 half;  // of its extent along x and z
    float from = 0;
    float to = 0;
};

/// A side of a part, seen from the street: its outward normal, the direction to the right and its bottom left corner.
struct Side {
    Vec3 normal;
    Vec3 right;
    Vec3 leftFoot;
    float width = 0;

    Vec3 At(float along, float height, float out = 0) const {
        return leftFoot + right * along + kUp * height + normal * out;
    }
    /// How many window cells, a storey square, fit across it: as many as the walls' texture has.
    int Bays(float storey) const { return std::max(1, static_cast<int>(std::round(width / storey))); }
};

Side SideOf(const Part& part, int index) {
    const Vec3 normal = kSideNormals[index];
    const Vec3 right = Cross(normal, kUp);
    const float depth = std::abs(normal.x) * part.half.x + std::abs(normal.z) * part.half.y;
    const float width = 2 * (std::abs(right.x) * part.half.x + std::abs(right.z) * part.half.y);
    return {normal, right, part.foot + normal * depth - right * (width / 2), width};
}

/// A rectangle on a side, `out` from its wall, with texture coordinates in metres along it and above the ground.
void AddPanel(MeshBuilder& builder, const Side& side, Vec2 along, Vec2 height, float out, float uScale = 1) {
    const MeshBuilder::Index first =
        builder.Vertex(side.At(along.x, height.x, out), side.normal, {along.x * uScale, height.x});
    builder.Vertex(side.At(along.x, height.y, out), side.normal, {along.x * uScale, height.y});
    builder.Vertex(side.At(along.y, height.y, out), side.normal, {along.y * uScale, height.y});
    builder.Vertex(side.At(along.y, height.x, out), side.normal, {along.y * uScale, height.x});
    builder.Quad(first, first + 1, first + 2, first + 3);
}

/// Walls whose window cells, a storey square, fit each side a whole number of times and stand on the ground's
/// storey lines.
void AddWalls(MeshBuilder& builder, const Part& part, float storey) {
    for (int index = 0; index < 4; ++index) {
        const Side side = SideOf(part, index);
        const auto bays = static_cast<float>(side.Bays(storey));
        AddPanel(builder, side, {0, side.width}, {part.from, part.to}, 0, bays * storey / side.width);
    }
}

void AddCornerPiers(MeshBuilder& builder, const Part& part) {
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const Vec3 corner = part.foot + Vec3(x * part.half.x, 0, z * part.half.y);
            AddBox(builder, corner + Vec3(-kPier / 2, part.from, -kPier / 2),
                   corner + Vec3(kPier / 2, part.to, kPier / 2), {kUp, -kUp});
        }
    }
}

/// Fins between the window bays, which fall on the joints of the walls' texture. The fronts on an alley go without:
/// they are only ever seen edge on.
void AddFins(MeshBuilder& builder, const Part& part, const Plan& plan) {
    const float storey = plan.storey;
    for (int index = 0; index < 4; ++index) {
        if (!plan.onStreet[index]) continue;
        const Side side = SideOf(part, index);
        const int bays = side.Bays(storey);
        for (int k = 1; k < bays; ++k) {
            const float along = side.width * static_cast<float>(k) / static_cast<float>(bays);
            AddBox(builder, side.At(along - kFin / 2, part.from), side.At(along + kFin / 2, part.to, kFinDepth),
                   {kUp, -kUp, -side.normal});
        }
    }
}

/// Balconies on the floors above the first, each a slab in the trim's colour with a dark iron railing as high as the
/// windows' sills.
void AddBalconies(MeshBuilder& builder, const Part& part, const Plan& plan) {
    constexpr float kDepth = 0.9f;
    constexpr float kSlab = 0.18f;
    constexpr float kBalustrade = 0.8f;
    constexpr Color kIron{0.17f, 0.2f, 0.21f};
    const float storey = plan.storey;
    const float width = storey * 0.64f;
    for (int index = 0; index < 4; ++index) {
        if (!plan.onStreet[index]) continue;
        const Side side = SideOf(part, index);
        const int bays = side.Bays(storey);
        if (bays < 3) continue;
        for (int bay = 0; bay < bays; ++bay) {
            const bool middle = bay == (bays - 1) / 2 || bay == bays / 2;
            if (plan.balconies == Balconies::Middle ? !middle : bay % 2 == 0) continue;
            const float along = side.width * (static_cast<float>(bay) + 0.5f) / static_cast<float>(bays);
            const Vec2 span(along - width / 2, along + width / 2);
            for (float floor = part.from + storey; floor < part.to - 0.5f; floor += storey) {
                builder.SetSlot(kTrimSlot).SetColor(plan.trim);
                AddBox(builder, side.At(span.x, floor - kSlab, 0), side.At(span.y, floor, kDepth), {-side.normal});
                builder.SetColor(kIron);
                AddPanel(builder, side, span, {floor, floor + kBalustrade}, kDepth);
                for (const float end : {span.x, span.y}) {
                    AddFacing(builder,
                              {side.At(end, floor, kOff), side.At(end, floor + kBalustrade, kOff),
                               side.At(end, floor + kBalustrade, kDepth), side.At(end, floor, kDepth)},
                              side.right * (end == span.x ? -1.0f : 1.0f));
                }
            }
        }
    }
}

/// Boxes of flowers under the windows of the first floor above the ground, on the fronts to a street.
void AddWindowBoxes(MeshBuilder& builder, const Part& part, const Plan& plan, Color flowers) {
    constexpr Color kPlanter{0.2f, 0.32f, 0.22f};
    const float storey = plan.storey;
    const float width = storey * 0.5f;
    const float floor = part.from + storey * 1.16f;  // under the sill of the window's surround
    for (int index = 0; index < 4; ++index) {
        if (!plan.onStreet[index]) continue;
        const Side side = SideOf(part, index);
        const int bays = side.Bays(storey);
        for (int bay = 0; bay < bays; ++bay) {
            const float along = side.width * (static_cast<float>(bay) + 0.5f) / static_cast<float>(bays);
            builder.SetSlot(kTrimSlot).SetColor(kPlanter);
            AddBox(builder, side.At(along - width / 2, floor - 0.36f, 0), side.At(along + width / 2, floor, 0.44f),
                   {-side.normal});
            builder.SetColor(flowers);
            AddBox(builder, side.At(along - width / 2 + 0.06f, floor, 0.04f),
                   side.At(along + width / 2 - 0.06f, floor + 0.34f, 0.4f), {-side.normal, -kUp});
        }
    }
}

/// A ledge right round a part at a height, standing out by `out`.
void AddRing(MeshBuilder& builder, const Part& part, float middle, float height, float out) {
    const Vec3 reach(part.half.x + out, height / 2, part.half.y + out);
    AddBox(builder, part.foot + Vec3(0, middle, 0) - reach, part.foot + Vec3(0, middle, 0) + reach);
}

void AddBands(MeshBuilder& builder, const Part& part, float storey) {
    for (float line = part.from + storey; line < part.to - storey / 2; line += storey) {
        AddRing(builder, part, line, kBand, kCornice / 2);
    }
}

/// The flat roof of a part: a cornice, a parapet round it and the roof inside.
void AddFlatTop(MeshBuilder& builder, const Part& part, Color trim, Color roof) {
    builder.SetSlot(kTrimSlot).SetColor(trim);
    AddRing(builder, part, part.to - 0.1f, 0.45f, kCornice);
    const Vec3 top = part.foot + Vec3(0, part.to, 0);
    const Vec2 h = part.half;
    const float inner = kParapetWall;
    AddBox(builder, top + Vec3(-h.x, 0, -h.y), top + Vec3(h.x, kParapet, -h.y + inner), {-kUp});
    AddBox(builder, top + Vec3(-h.x, 0, h.y - inner), top + Vec3(h.x, kParapet, h.y), {-kUp});
    AddBox(builder, top + Vec3(-h.x, 0, -h.y + inner), top + Vec3(-h.x + inner, kParapet, h.y - inner), {-kUp});
    AddBox(builder, top + Vec3(h.x - inner, 0, -h.y + inner), top + Vec3(h.x, kParapet, h.y - inner), {-kUp});
    builder.SetColor(roof);
    AddFacing(builder,
              {top + Vec3(-h.x, 0.02f, -h.y), top + Vec3(h.x, 0.02f, -h.y), top + Vec3(h.x, 0.02f, h.y),
               top + Vec3(-h.x, 0.02f, h.y)},
              kUp);
}

/// What stands on a flat roof: a plant room, vents, a water tank on legs over the lower ones and a mast over the
/// tallest.
void AddRoofClutter(MeshBuilder& builder, const Part& part, int storeys, Color trim, RandomStream& random) {
    const Vec3 top = part.foot + Vec3(0, part.to, 0);
    const Vec2 room = part.half * Vec2(random.Range(0.5f, 0.9f), random.Range(0.5f, 0.9f));
    const Vec2 shift = part.half * Vec2(random.Range(-0.2f, 0.2f), random.Range(-0.2f, 0.2f));
    const float roomHeight = random.Range(2.5f, 4.5f);
    builder.SetSlot(kTrimSlot).SetColor(trim.Shaded(1.15f));
    AddBox(builder, top + Vec3(shift.x - room.x / 2, 0, shift.y - room.y / 2),
           top + Vec3(shift.x + room.x / 2, roomHeight, shift.y + room.y / 2), {-kUp});
    // The corner farthest from the room keeps the tank or the vents clear of it.
    const Vec2 away(shift.x > 0 ? -1.0f : 1.0f, shift.y > 0 ? -1.0f : 1.0f);
    const Vec3 corner = top + Vec3(away.x * part.half.x * 0.6f, 0, away.y * part.half.y * 0.6f);
    const float spare = std::min(part.half.x, part.half.y) * 0.35f;
    if (storeys <= 14 && spare > 1.4f && random.Chance(0.6f)) {
        const float radius = std::min(spare, random.Range(1.2f, 1.7f));
        const float legs = random.Range(1.4f, 2.2f);
        const float tank = random.Range(2.2f, 3.0f);
        builder.SetColor(random.Chance(0.5f) ? Color{0.5f, 0.38f, 0.27f} : Color{0.6f, 0.63f, 0.66f});
        for (const float x : {-0.6f, 0.6f}) {
            for (const float z : {-0.6f, 0.6f}) {
                const Vec3 leg = corner + Vec3(x, 0, z) * radius;
                AddBox(builder, leg - Vec3(0.1f, 0, 0.1f), leg + Vec3(0.1f, legs, 0.1f), {kUp, -kUp});
            }
        }
        builder.Append(Shapes::Cylinder(radius, radius, tank, kTankSides), corner + Vec3(0, legs + tank / 2, 0));
        builder.Append(Shapes::Cylinder(radius * 1.08f, 0, 0.8f, kTankSides), corner + Vec3(0, legs + tank + 0.4f, 0));
    } else {
        builder.SetColor(trim.Shaded(0.8f));
        for (int i = random.Range(1, 4); i > 0; --i) {
            const Vec3 vent = corner + Vec3(random.Range(-1.0f, 1.0f), 0, random.Range(-1.0f, 1.0f)) * spare;
            AddBox(builder, vent - Vec3(0.45f, 0, 0.45f), vent + Vec3(0.45f, 0.7f, 0.45f), {-kUp});
        }
    }
    if (storeys >= 16 && random.Chance(0.6f)) {
        const Vec3 foot = top + Vec3(shift.x, roomHeight, shift.y);
        builder.SetColor({0.8f, 0.81f, 0.83f});
        AddBox(builder, foot - Vec3(0.15f, 0, 0.15f), foot + Vec3(0.15f, random.Range(6.0f, 14.0f), 0.15f), {-kUp});
    }
}

/// From afar a flat roof is a rim over the walls.
void AddFarTop(MeshBuilder& builder, const Part& part, Color trim) {
    builder.SetSlot(kTrimSlot).SetColor(trim);
    const Vec3 reach(part.half.x + kCornice / 2, 0, part.half.y + kCornice / 2);
    AddBox(builder, part.foot + Vec3(0, part.to - 0.3f, 0) - reach, part.foot + Vec3(0, part.to + kParapet, 0) + reach,
           {-kUp});
}

/// A roof of two slopes over the longer way, with gables at the ends, overhanging eaves and a chimney near.
void AddPitchedRoof(MeshBuilder& builder, const Part& part, const Plan& plan, bool chimney, RandomStream& random) {
    const bool alongX = part.half.x >= part.half.y;
    const Vec3 along = alongX ? kRight : kForward;
    const Vec3 across = alongX ? kForward : kRight;
    const float halfAlong = alongX ? part.half.x : part.half.y;
    const float halfAcross = alongX ? part.half.y : part.half.x;
    const float pitch = random.Range(28.0f, 38.0f) * kDegToRad;
    const float rise = halfAcross * std::tan(pitch);
    const Vec3 eaves = part.foot + kUp * part.to;
    const Vec3 ridge = eaves + kUp * rise;
    constexpr float kThickness = 0.2f;
    builder.SetSlot(kTrimSlot).SetColor(plan.roof);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 down = Normalized(across * (side * halfAcross) - kUp * rise);
        const float length = (halfAcross + kEaves) / Dot(down, across * side);
        Vec3 normal = Normalized(Cross(along, down));
        if (normal.y < 0) normal = -normal;
        const Vec3 middle = ridge + down * (length / 2) + normal * (kThickness / 2);
        AddSlab(builder, middle, along * (2 * (halfAlong + kEaves)), normal * kThickness, down * (length + 0.15f));
    }
    builder.SetColor(plan.wall);
    for (const float end : {-1.0f, 1.0f}) {
        const Vec3 centre = eaves + along * (end * halfAlong);
        AddFacing(builder, {centre - across * halfAcross, centre + across * halfAcross, centre + kUp * rise},
                  along * end);
    }
    if (!chimney) return;
    const Vec3 stack = eaves + along * (halfAlong * random.Range(-0.6f, 0.6f)) + across * (halfAcross * 0.4f);
    builder.SetColor(kBrick);
    AddBox(builder, stack - Vec3(0.35f, 0, 0.35f), stack + Vec3(0.35f, rise + 0.6f, 0.35f), {-kUp});
}

/// A roof of four steep slopes and a flat top, with dormer windows on the slopes over the street and chimneys.
void AddMansard(MeshBuilder& builder, const Part& part, const Plan& plan, bool dormers, RandomStream& random) {
    constexpr float kHeight = 3.4f;
    constexpr float kStepIn = 2.2f;  // metres from the eaves to the top, on each side
    const Vec3 eaves = part.foot + kUp * part.to;
    const Vec2 low = part.half + kCornice / 2;
    const Vec2 high = glm::max(part.half - kStepIn, Vec2(1));
    const auto at = [&](Vec2 half, float x, float z, float y) { return eaves + Vec3(x * half.x, y, z * half.y); };
    builder.SetSlot(kTrimSlot).SetColor(plan.roof);
    const std::array<Vec2, 4> corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % 4];
        const Vec2 outward = (a + b) / 2.0f;
        AddFacing(
            builder,
            {at(low, a.x, a.y, 0), at(low, b.x, b.y, 0), at(high, b.x, b.y, kHeight), at(high, a.x, a.y, kHeight)},
            Vec3(outward.x, 0.5f, outward.y));
    }
    AddFacing(builder,
              {at(high, -1, -1, kHeight), at(high, -1, 1, kHeight), at(high, 1, 1, kHeight), at(high, 1, -1, kHeight)},
              kUp);
    if (!dormers) return;
    for (int index = 0; index < 4; ++index) {
        if (!plan.onStreet[index]) continue;
        const Side side = SideOf(part, index);
        const int bays = side.Bays(plan.storey);
        for (int bay = 1; bay < bays; bay += 2) {
            const float along = side.width * (static_cast<float>(bay) + 0.5f) / static_cast<float>(bays);
            builder.SetSlot(kTrimSlot).SetColor(plan.trim);
            AddBox(builder, side.At(along - 0.75f, part.to, -1.6f), side.At(along + 0.75f, part.to + 2.1f, -0.35f),
                   {-kUp, -side.normal});
            builder.SetColor(kGlass);
            AddPanel(builder, side, {along - 0.45f, along + 0.45f}, {part.to + 0.9f, part.to + 1.85f}, -0.35f + kOff);
        }
    }
    builder.SetColor(kBrick);
    for (int i = random.Range(1, 3); i > 0; --i) {
        const Vec3 stack =
            eaves + Vec3(random.Range(-0.7f, 0.7f) * high.x, kHeight, random.Range(-0.7f, 0.7f) * high.y);
        AddBox(builder, stack - Vec3(0.5f, 0, 0.35f), stack + Vec3(0.5f, 1.3f, 0.35f), {-kUp});
    }
}

/// A shop in a stretch of a ground floor: its own colour, a lit window, a door, a sign and perhaps an awning. Its
/// layers go from the outermost in, so that what lies behind another is hidden before it is shaded.
void AddShop(MeshBuilder& builder, const Side& side, Vec2 span, float storey, RandomStream& random) {
    const float width = span.y - span.x;
    const float middle = (span.x + span.y) / 2;
    const Color wall = Pick(kShopWalls, random);
    const Color lit = Pick(kLitWindows, random);
    const Color sign = Pick(kSigns, random);
    const Color signText = Pick(kSignTexts, random);
    if (random.Chance(0.65f)) {
        builder.SetSlot(kTrimSlot).SetColor(Pick(kAwnings, random));
        const Vec3 root = side.At(middle, 2.95f, 0.05f);
        const Vec3 tip = side.At(middle, 2.55f, 1.45f);
        const Vec3 down = Normalized(tip - root);
        Vec3 normal = Normalized(Cross(side.right, down));
        if (normal.y < 0) normal = -normal;
        AddSlab(builder, (root + tip) / 2.0f, side.right * (width - 1.0f), normal * 0.08f, down * Distance(root, tip));
        AddBox(builder, side.At(span.x + 0.5f, 2.25f, 1.42f), side.At(span.y - 0.5f, 2.55f, 1.48f),
               {kUp, -side.normal});
    }
    builder.SetSlot(kGlowSlot).SetColor(signText);
    AddPanel(builder, side, {middle - width * 0.28f, middle + width * 0.28f}, {3.2f, 3.5f}, 0.19f);
    builder.SetSlot(kTrimSlot).SetColor(sign);
    AddBox(builder, side.At(span.x + 0.45f, 3.0f, kOff), side.At(span.y - 0.45f, 3.7f, 0.18f), {-side.normal, kUp});
    // The window: the lit shop behind its lower part, the glass's reflection of the sky above, and mullions.
    const Vec2 window(span.x + 0.6f, span.y - 1.9f);
    builder.SetColor(kMullion);
    const int panes = std::max(1, RoundToInt((window.y - window.x) / 1.8f));
    for (int pane = 1; pane < panes; ++pane) {
        const float at = Lerp(window.x, window.y, static_cast<float>(pane) / static_cast<float>(panes));
        AddPanel(builder, side, {at - 0.06f, at + 0.06f}, {0.5f, 2.8f}, 3 * kOff);
    }
    AddPanel(builder, side, window + Vec2(-0.1f, 0.1f), {0.38f, 0.5f}, 3 * kOff);
    builder.SetColor(kGlass);
    AddPanel(builder, side, window, {1.9f, 2.8f}, 2 * kOff);
    builder.SetSlot(kGlowSlot).SetColor(lit);
    AddPanel(builder, side, window, {0.5f, 1.9f}, 2 * kOff);
    builder.SetSlot(kTrimSlot).SetColor(kDoor);
    AddPanel(builder, side, {span.y - 1.6f, span.y - 0.55f}, {0, 2.6f}, 2 * kOff);
    builder.SetColor(wall);
    AddPanel(builder, side, {span.x + 0.2f, span.y - 0.2f}, {0, storey - 0.3f}, kOff);
}

void AddShops(MeshBuilder& builder, const Part& ground, const Plan& plan, RandomStream& random) {
    for (int index = 0; index < 4; ++index) {
        if (!plan.onStreet[index]) continue;
        const Side side = SideOf(ground, index);
        const float usable = side.width - 2 * kPier;
        const int count = std::max(1, static_cast<int>(usable / kShopWidth));
        const float each = usable / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float from = kPier + each * static_cast<float>(i);
            AddShop(builder, side, {from, from + each}, plan.storey, random);
        }
    }
}

/// A house's front door on its first side that fronts a street, in the joint between two window bays.
void AddFrontDoor(MeshBuilder& builder, const Part& part, const Plan& plan) {
    for (int index = 0; index < 4; ++index) {
        if (!plan.onStreet[index]) continue;
        const Side side = SideOf(part, index);
        const int bays = side.Bays(plan.storey);
        const float joint = bays > 1 ? side.width / static_cast<float>(bays) : side.width / 2;
        builder.SetSlot(kTrimSlot).SetColor(kDoor);
        AddPanel(builder, side, {joint - 0.5f, joint + 0.5f}, {0, 2.3f}, kOff);
        return;
    }
}

}  // namespace

void AddBuilding(Meshes& meshes, const Plan& plan, RandomStream& random) {
    const Vec3 foot = plan.base;
    const Vec2 half(plan.size.x / 2, plan.size.z / 2);
    const float top = plan.size.y;
    const bool crowned = plan.crownFrom > 0 && plan.setback > 0;
    const float shoulder = crowned ? static_cast<float>(plan.crownFrom) * plan.storey : top;
    const Part body{foot, half, 0, shoulder};
    const Part crown{foot, half - plan.setback, shoulder, top};
    const bool plinth = !plan.pitched;
    const Part upper{foot, half, plinth ? plan.storey : 0, shoulder};

    const auto addPlinth = [&](MeshBuilder& builder) {
        builder.SetSlot(kTrimSlot).SetColor(plan.wall.Shaded(0.72f));
        AddWalls(builder, {foot, half, 0, plan.storey}, plan.storey);
    };
    for (MeshBuilder* builder : {&meshes.near, &meshes.far}) {
        builder->SetSlot(kWallSlot).SetColor(plan.wall);
        AddWalls(*builder, upper, plan.storey);
        if (crowned) AddWalls(*builder, crown, plan.storey);
    }
    if (plinth) addPlinth(meshes.far);
    meshes.walls.Append(Shapes::Box({plan.size.x, shoulder, plan.size.z}), foot + kUp * (shoulder / 2));
    if (crowned) {
        meshes.walls.Append(
            Shapes::Box({plan.size.x - 2 * plan.setback, top - shoulder, plan.size.z - 2 * plan.setback}),
            foot + kUp * ((shoulder + top) / 2));
    }

    if (plan.pitched) {
        AddFrontDoor(meshes.near, body, plan);
        RandomStream same = random;  // the far roof is the near one, but for the chimney
        AddPitchedRoof(meshes.near, body, plan, true, random);
        AddPitchedRoof(meshes.far, body, plan, false, same);
        return;
    }

    MeshBuilder& near = meshes.near;
    near.SetSlot(kTrimSlot).SetColor(plan.trim);
    AddRing(near, body, plan.storey, 0.4f, kCornice * 0.8f);
    for (const Part& part : crowned ? std::vector{upper, crown} : std::vector{upper}) {
        near.SetSlot(kTrimSlot).SetColor(plan.trim);
        AddCornerPiers(near, part);
        if (plan.facade == Facade::Fins) AddFins(near, part, plan);
        if (plan.facade == Facade::Bands) AddBands(near, part, plan.storey);
    }
    if (plan.balconies != Balconies::None) AddBalconies(near, upper, plan);
    if (plan.flowers) AddWindowBoxes(near, body, plan, *plan.flowers);
    if (plan.shops) AddShops(near, {foot, half, 0, plan.storey}, plan, random);
    // After the shops that stand in front of it, so that it is not shaded where they hide it.
    addPlinth(near);
    if (plan.mansard) {
        near.SetSlot(kTrimSlot).SetColor(plan.trim);
        AddRing(near, body, top - 0.1f, 0.45f, kCornice);
        RandomStream same = random;  // the far roof is the near one, without its dormers and chimneys
        AddMansard(near, body, plan, true, random);
        AddMansard(meshes.far, body, plan, false, same);
        return;
    }
    AddFlatTop(near, body, plan.trim, plan.roof);
    if (crowned) AddFlatTop(near, crown, plan.trim, plan.roof);
    AddRoofClutter(near, crowned ? crown : body, RoundToInt(top / plan.storey), plan.trim, random);

    AddFarTop(meshes.far, body, plan.trim);
    if (crowned) AddFarTop(meshes.far, crown, plan.trim);
}

}  // namespace dentwell::BuildingShapes
