// Pillars, windows and roof.
#include "platform/geometry/shapes.h"
#include "vehicle/bodywork/coachwork.h"

namespace dentwell {
namespace {

/// The rows between belt and roof: a seal, two of glass and the roof's rail.
constexpr std::array kRise{0.0f, 0.05f, 0.48f, 0.87f, 1.0f};
// Zero at belt and roof, so that the rows there meet deck and roof exactly.
constexpr std::array kBulge{0.0f, 0.004f, 0.026f, 0.03f, 0.0f};  // metres
// Counts the strips between the rows, not the rows: this one runs from 0.87 to 1.
constexpr int kRailRow = 3;

// The outward push fades to nothing at the centreline, but the upward one does not. At the side,
// row 2 moves 23 mm out and 18 mm up.
SkinPoint Rising(const SkinPoint& foot, const SkinPoint& top, std::size_t row, float widthShare) {
    const Vec3 bulge = Vec3(widthShare * 0.9f, 0.7f, 0) * kBulge[row];
    return {Lerp(foot.position, top.position, kRise[row]) + bulge, Lerp(foot.uv, top.uv, kRise[row])};
}

// Pillar takes the roof's tint and BlackPillar dark trim. DoorWindow is kept apart from Window
// because that glass belongs to the door.
enum class Bay { Pillar, BlackPillar, Window, DoorWindow };

/// An upright line of the side, and what lies between it and the next one forward.
struct Post {
    // Places along the car in metres, at the belt and at the roof. They differ where a post leans.
    float foot;
    float top;
    Bay ahead;
};

// Sets the key posts from rear to front, then divides the bays between them so that none is longer
// than `spacing` at the belt. `pillars` must be sorted rear first, as each top is held ahead of
// the one before.
std::vector<Post> PostsOf(const CarShape& shape, const Hull& hull, float spacing) {
    constexpr float kPillarHalfWidth = 0.04f, kPillarLean = 0.07f;
    const Bay rearBay = shape.panelled ? Bay::Pillar : Bay::Window;
    std::vector<Post> keys{{hull.rearWindowFoot, hull.roofRear, Bay::Pillar},
                           {hull.rearWindowFoot + shape.rearPillar.x, hull.roofRear + shape.rearPillar.y, rearBay}};
    for (const float share : shape.pillars) {
        const float foot = shape.ZAt(share);
        // With the default length and a share of 0.4, the foot is at -0.34 and the top at -0.41
        // unless a limit moves it. The pillar's two posts then stand at -0.38 and -0.30 along the
        // belt.
        const float top = Clamp(foot - kPillarLean, keys.back().top + 0.06f, hull.roofFront - 0.2f);
        keys.push_back({foot - kPillarHalfWidth, top - kPillarHalfWidth, Bay::BlackPillar});
        keys.push_back({foot + kPillarHalfWidth, top + kPillarHalfWidth, rearBay});
    }
    // The bay ahead of the last pillar is the door's, even on a panelled body. Without pillars, it
    // reaches from the rear pillar to the windscreen's.
    keys.back().ahead = Bay::DoorWindow;
    keys.push_back({hull.cowl - 0.12f, hull.roofFront - 0.05f, Bay::Pillar});
    keys.push_back({hull.cowl, hull.roofFront, Bay::Pillar});

    std::vector<Post> posts;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Post &from = keys[i], &to = keys[i + 1];
        // A bay of 0.7 at a spacing of 0.3 gets three steps. At least one is needed, or the bay
        // would lose its first post.
        const int steps = std::max(CeilToInt((to.foot - from.foot) / spacing), 1);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            posts.push_back({Lerp(from.foot, to.foot, t), Lerp(from.top, to.top, t), from.ahead});
        }
    }
    // Each bay gave only its starting posts, so the foremost is still to be added.
    posts.push_back(keys.back());
    return posts;
}

}  // namespace

void Coachwork::AddGlasshouse() {
    const std::vector<Post> posts = PostsOf(shape, hull, detail == Detail::Near ? 0.3f : 2.0f);
    Grid side, roof;
    for (const Post& post : posts) {
        side.emplace_back();
        for (std::size_t row = 0; row < kRise.size(); ++row) {
            side.back().push_back(Rising(hull.Deck(post.foot, 1), hull.Roof(post.top, 1), row, 1));
        }
        roof.emplace_back();
        // The same tops as for the side, so the two grids share their edge along the roof.
        for (const float share : Hull::kTopColumns) roof.back().push_back(hull.Roof(post.top, share));
    }

    const Cell frame{.color = shape.roofTint, .lined = true};
    // Here a grid row is a post, and a column is one of the strips from belt to roof. Pillars and
    // rail are tested first, so they win over the seal.
    AddSkin(side, [&](int post, int row) -> Cell {
        const Bay bay = posts[post].ahead;
        if (bay == Bay::Pillar || row == kRailRow) return frame;
        if (bay == Bay::BlackPillar || row == 0) return {BodyPiece::Body, Coat::Trim, kUnderside, true};
        return {bay == Bay::DoorWindow ? BodyPiece::DoorWindowRight : BodyPiece::RearWindows};
    });
    AddSkin(roof, [&](int, int) { return frame; });
    AddScreen(hull.cowl, hull.roofFront, BodyPiece::Windscreen);
    AddScreen(hull.rearWindowFoot, hull.roofRear, BodyPiece::RearWindows);
}

void Coachwork::AddScreen(float foot, float top, BodyPiece glass) {
    const bool front = glass == BodyPiece::Windscreen;
    Grid grid(kRise.size());
    for (std::size_t row = 0; row < kRise.size(); ++row) {
        for (const float share : Hull::kTopColumns) {
            // Brings the inner edge of the windscreen's pillar to 0.93 of the half width. The
            // first and last rows keep their share, to fit deck and roof.
            const float slimmed = front && share == Hull::kTopColumns[1] && row > 0 && row <= kRailRow ? 0.93f : share;
            grid[row].push_back(Rising(hull.Deck(foot, slimmed), hull.Roof(top, slimmed), row, slimmed));
        }
        // Turns the columns to run outwards, so that the windscreen faces forwards. The pillar's
        // strip is then the last instead of the first.
        if (front) std::ranges::reverse(grid[row]);
    }
    const int pillarColumn = front ? static_cast<int>(Hull::kTopColumns.size()) - 2 : 0;
    AddSkin(grid, [&](int row, int column) -> Cell {
        if (column == pillarColumn || row == kRailRow) return {.color = shape.roofTint, .lined = true};
        return row == 0 ? Cell{BodyPiece::Body, Coat::Trim, kUnderside, true} : Cell{glass};
    });
}

void Coachwork::AddRollCage() {
    constexpr float kRadius = 0.035f;
    const int sides = detail == Detail::Near ? 6 : 3;
    const Vec3 rearFoot = hull.Deck(hull.rearWindowFoot, 1).position, frontFoot = hull.Deck(hull.cowl, 1).position;
    const Vec3 rearTop = hull.Roof(hull.roofRear, 1).position, frontTop = hull.Roof(hull.roofFront, 1).position;
    const auto addTube = [&](Vec3 from, Vec3 to) {
        // The inner points give a straight tube vertices along its length.
        const std::array path{from, Lerp(from, to, 0.33f), Lerp(from, to, 0.67f), to};
        BuilderFor(Dark(BodyPiece::Body, kPlastic)).Append(Shapes::Tube(path, kRadius, sides));
    };
    addTube(rearFoot, rearTop);
    addTube(rearTop, frontTop);
    addTube(frontTop, frontFoot);
    addTube(rearTop, hull.Deck(hull.roofRear, 1).position);
    // Ends on the centreline, where the mirrored half carries the tube across.
    for (const Vec3 top : {rearTop, frontTop}) addTube(top, {0, top.y, top.z});

    Grid screen(2), canopy;
    for (const float share : Hull::kTopColumns) {
        const SkinPoint foot = hull.Deck(hull.cowl, share), top = hull.Roof(hull.roofFront, share);
        // Inserting at the front reverses the columns, which makes the screen face forwards.
        screen[0].insert(screen[0].begin(), foot);
        // Row 2 ends the glass at 0.48 of the way to the roof.
        screen[1].insert(screen[1].begin(), Rising(foot, top, 2, 0));
    }
    // Added as a plain grid, like the canopy: neither gets shut lines nor catches patches.
    AddGrid(screen, Cell{BodyPiece::Windscreen});
    for (const float along : {0.0f, 0.33f, 0.67f, 1.0f}) {
        canopy.emplace_back();
        for (const float share : Hull::kTopColumns) {
            canopy.back().push_back(hull.Roof(Lerp(hull.roofRear, hull.roofFront, along), share));
            // The tubes are centred on the roof's line, so the canopy is raised by their radius to
            // lie on top.
            canopy.back().back().position.y += kRadius;
        }
    }
    AddGrid(canopy, Cell{.color = shape.roofTint, .lined = true});
}

}  // namespace dentwell
