/*
 * Sweeps a cross-section along a road's path to make three kinds of mesh: one to see, one to hit
 * and one per surface to drive on. Each paved stretch is cut into stripes, and for each stripe the
 * path is sampled as rings, closely where it bends. Strips of the cross-section are then joined
 * from ring to ring. Ends are capped where the neighbour does not carry on, and supports come
 * last. A stripe counter runs on through all the stretches, so they must be added in order for the
 * colours to alternate across joints.
 */
#include "platform/geometry/road/road_mesher.h"

#include "platform/geometry/road/road_path.h"
#include "platform/geometry/road/road_style.h"
#include "platform/geometry/shapes.h"

namespace dentwell {
namespace {

using Stretch = RoadPath::Stretch;

// The most degrees of pitch, yaw and roll from one ring of vertices to the next.
constexpr Vec3 kLookTolerance{3, 4, 3};
// Finer than the look, since wheels feel a facet that the eye would miss.
constexpr Vec3 kDeckTolerance{0.5f, 2, 0.5f};
constexpr Vec3 kShellTolerance{3, 2, 3};
// Limits the rings in a tight bend: a stripe of 4.2 m gets at most 12 steps, whatever the
// tolerance asks.
constexpr float kShortestStep = 0.35f;  // metres
constexpr int kDeckColumns = 8;

/// A point of the cross-section, which keeps its place as the road widens.
struct Anchor {
    // On a road 12 wide, a share of -1 with 0.5 to the right lies at x = -5.5, and stays half a
    // metre from the edge at any other width.
    float share = 0;  // of half the width: -1 is the left edge
    float right = 0;  // metres from there
    float up = 0;

    Anchor Moved(float metres) const { return {share, right + metres, up}; }
    Anchor Mirrored() const { return {-share, -right, up}; }
    Vec3 On(const RoadFrame& frame) const { return {share * frame.width / 2 + right, up, 0}; }
};

/// An edge of the cross-section. They run clockwise round it, as the driver sees it.
struct Strip {
    // The direction decides which way the strip faces: `Sweep` crosses forward with `to - from`,
    // so a strip from left to right faces up. Swapping the ends would turn it inside out.
    Anchor from;
    Anchor to;
    Color color = kWhite;
    int slot = RoadMeshes::kBodySlot;
    int columns = 1;
};

bool HasSide(RoadSides sides, float side) {
    // `Outer` matches neither side here; the path has already resolved it to a side or to none
    // when it laid the stretch.
    return sides == RoadSides::Both || sides == (side > 0 ? RoadSides::Right : RoadSides::Left);
}

bool IsPaved(const Stretch* stretch) { return stretch && stretch->kind != PieceKind::Gap; }

// `colors` must not be empty, as the stripe wraps by its size.
Color InTurn(const std::vector<Color>& colors, int stripe) { return colors[stripe % colors.size()]; }

void Sweep(MeshBuilder& builder, const Strip& strip, std::span<const RoadFrame> rings) {
    builder.SetColor(strip.color).SetSlot(strip.slot);
    for (const RoadFrame& ring : rings) {
        const Vec3 from = strip.from.On(ring);
        const Vec3 to = strip.to.On(ring);
        const Vec3 normal = ring.rotation * Normalized(Cross(kForward, to - from));
        for (int column = 0; column <= strip.columns; ++column) {
            const Vec3 point = Lerp(from, to, static_cast<float>(column) / static_cast<float>(strip.columns));
            const MeshBuilder::Index added = builder.Vertex(ring.ToWorld(point), normal, {point.x, ring.distance});
            if (&ring == rings.data() || column == 0) continue;
            // Each ring adds `columns + 1` vertices in a row, so the same column of the ring
            // before is that many back. With 8 columns, vertex 10 closes the quad 0, 9, 10, 1.
            builder.Quad(added - strip.columns - 2, added - 1, added, added - strip.columns - 1);
        }
    }
}

class Mesher {
public:
    // One deck for each surface of the style, used or not, so that `IndexOf` can index them here
    // and in the road.
    Mesher(const RoadPath& line, const RoadStyle& design) : decks(design.surfaces.size()), path(line), style(design) {}

    void AddStretch(int piece) {
        const Stretch& stretch = path.Stretches()[piece];
        if (!IsPaved(&stretch)) return;
        const float length = stretch.end - stretch.start;
        // Stripes are stretched or squeezed to fit a whole number: 49 m at a stripe length of 4
        // gives 12 stripes of about 4.08 m. The last ends exactly at the stretch's end, free of
        // rounding.
        const int count = std::max(1, RoundToInt(length / style.stripeLength));
        const auto distance = [&](int i) {
            return i == count ? stretch.end
                              : stretch.start + length * static_cast<float>(i) / static_cast<float>(count);
        };
        for (int i = 0; i < count; ++i, ++stripe) AddStripe(stretch, distance(i), distance(i + 1));
        AddEnd(stretch, path.Neighbour(piece, -1), false);
        AddEnd(stretch, path.Neighbour(piece, 1), true);
    }

    void AddSupports(const std::function<float(Vec3)>& groundBelow) {
        constexpr float kLeastUprightness = 0.35f;
        const int count = std::max(1, RoundToInt(path.Length() / style.supportSpacing));
        for (int i = 0; i < count; ++i) {
            // Supports stand in the middle of equal parts of the whole road: 100 m at a spacing of
            // 30 puts three at about 16.7, 50 and 83.3 m. One that is skipped does not move the
            // others.
            const RoadFrame frame = path.FrameAt(path.Length() * (static_cast<float>(i) + 0.5f) / count);
            const Stretch& stretch = path.Stretches()[frame.piece];
            // Leaves out supports where the road leans more than about 70 degrees from level, as
            // in a loop or on a steep wall.
            if (!IsPaved(&stretch) || !stretch.supports || frame.Up().y < kLeastUprightness) continue;
            if (!HasRoadBelow(frame)) AddSupport(frame, groundBelow);
        }
    }

    MeshBuilder look;
    MeshBuilder shell;
    std::vector<MeshBuilder> decks;

private:
    /// Degrees of pitch, yaw and roll between two places.
    Vec3 Bend(float from, float to) const {
        // The vector part of a quaternion is the axis times the sine of half the angle, so
        // doubling it gives nearly the angle for small bends. Large ones come out low: 90 degrees
        // about one axis reads as 81.
        const Quat change = Inverse(path.FrameAt(from).rotation) * path.FrameAt(to).rotation;
        return glm::abs(Vec3(change.x, change.y, change.z)) * (2 * kRadToDeg);
    }

    std::vector<RoadFrame> Rings(float from, float to, Vec3 tolerance) const {
        const float middle = (from + to) / 2;
        // Measuring each half apart catches a bend that goes one way and back, whose ends would
        // seem to agree. The worse half counts for both: 10 degrees of yaw in it, at a tolerance
        // of 4, asks for 5 steps.
        const Vec3 needed = glm::max(Bend(from, middle), Bend(middle, to)) * 2.0f / tolerance;
        const float most = (to - from) / kShortestStep;
        const int steps = std::max(1, CeilToInt(std::min(most, std::max({needed.x, needed.y, needed.z}))));
        std::vector<RoadFrame> rings;
        for (int step = 0; step <= steps; ++step) {
            // The last ring lies exactly at `to`, where the next stripe begins, so that no crack
            // opens between them.
            const float distance = step == steps ? to : Lerp(from, to, static_cast<float>(step) / steps);
            rings.push_back(path.FrameAt(distance));
            rings.back().distance = distance;  // which would wrap at the end of a lap
        }
        return rings;
    }

    void AddStripe(const Stretch& stretch, float from, float to) {
        const std::vector<RoadFrame> lookRings = Rings(from, to, kLookTolerance);
        const std::vector<RoadFrame> shellRings = Rings(from, to, kShellTolerance);
        // A quad that twists is not flat, so more columns across the paving keep its two triangles
        // from showing a crease.
        const bool twisted = Bend(from, to).z > kLookTolerance.z / 2;
        for (const Strip& strip : Paving(stretch, twisted ? 3 : 1)) Sweep(look, strip, lookRings);
        for (Strip strip : Body(stretch)) {
            Sweep(look, strip, lookRings);
            // The shell has no use for the look's material slots, so all its strips share one.
            strip.slot = 0;
            Sweep(shell, strip, shellRings);
        }
        // Runs from edge to edge in one strip, kerbs and lines included, so that what is driven on
        // has no seams where the paint changes.
        const Strip deck{.from = {-1}, .to = {1}, .columns = kDeckColumns};
        Sweep(decks[style.IndexOf(stretch.surface)], deck, Rings(from, to, kDeckTolerance));
    }

    /// Kerbs and lines are let into the paving, not laid on it, so they never flicker or sink in a twist.
    std::vector<Strip> Paving(const Stretch& stretch, int columns) const {
        const int slot = RoadMeshes::kFirstSurfaceSlot + style.IndexOf(stretch.surface);
        const RoadSurface& surface = style.surfaces.at(stretch.surface);
        const bool marked = stretch.markings && surface.markings;
        std::vector<Strip> strips;
        // The right end of the paving laid so far. `pave` and `paint` both start there and move it
        // on, so strips must be added from left to right, and leave neither gaps nor overlaps.
        Anchor reached{-1};
        const auto pave = [&](Anchor to, int across) {
            strips.push_back({std::exchange(reached, to), to, surface.color, slot, across});
        };
        const auto paint = [&](Anchor to, Color color) { strips.push_back({std::exchange(reached, to), to, color}); };
        // A kerb takes the place of the edge line on its side. With neither, the width is 0 and
        // the paving runs to the edge.
        const auto edgeWidth = [&](float side) {
            return HasSide(stretch.kerbs, side) ? style.kerbWidth : marked ? style.lineWidth : 0;
        };
        const auto edgeColor = [&](float side) {
            return HasSide(stretch.kerbs, side) ? InTurn(style.kerbColors, stripe) : style.lineColor;
        };

        if (edgeWidth(-1) > 0) paint(reached.Moved(edgeWidth(-1)), edgeColor(-1));
        for (int lane = 1; lane < style.lanes; ++lane) {
            // Dividers split the width evenly: three lanes put them at shares of -1/3 and 1/3.
            const Anchor divider{2 * static_cast<float>(lane) / static_cast<float>(style.lanes) - 1};
            pave(divider.Moved(-style.lineWidth / 2), columns);
            // Dashes come from painting even stripes. Odd ones pave the same narrow strip, so the
            // outline is the same in both and their vertices meet.
            if (marked && stripe % 2 == 0) {
                paint(divider.Moved(style.lineWidth / 2), style.lineColor);
            } else {
                pave(divider.Moved(style.lineWidth / 2), 1);
            }
        }
        pave({1, -edgeWidth(1)}, columns);
        if (edgeWidth(1) > 0) paint({1}, edgeColor(1));
        return strips;
    }

    // The lower right corner of the body. The flare moves it outwards, or inwards when negative.
    Anchor Keel() const { return {1, style.flare, -style.thickness}; }

    /// From the right edge of the paving, over the rail and down to the underside.
    std::array<Anchor, 5> RailOutline() const {
        const float height = style.railHeight;
        return {{{1}, {1, style.railWidth / 4, height}, {1, style.railWidth, height}, {1, style.railWidth}, Keel()}};
    }

    std::vector<Strip> RightFlank(bool railed) const {
        if (!railed) return {{{1}, Keel(), style.bodyColor}};
        const std::array<Anchor, 5> rail = RailOutline();
        const Color color = InTurn(style.railColors, stripe);
        return {{rail[0], rail[1], color},
                {rail[1], rail[2], style.railTopColor, RoadMeshes::kAccentSlot},
                {rail[2], rail[3], color},
                {rail[3], rail[4], style.bodyColor}};
    }

    std::vector<Strip> Body(const Stretch& stretch) const {
        std::vector<Strip> strips = RightFlank(HasSide(stretch.rails, 1));
        strips.push_back({Keel(), Keel().Mirrored(), InTurn(style.undersideColors, stripe)});
        for (const Strip& strip : RightFlank(HasSide(stretch.rails, -1))) {
            // Mirroring alone would reverse the way round, so the ends are swapped too, and the
            // left flank still faces outwards.
            strips.push_back({strip.to.Mirrored(), strip.from.Mirrored(), strip.color, strip.slot});
        }
        return strips;
    }

    /// Closes whatever of the stretch does not go on in its neighbour.
    void AddEnd(const Stretch& stretch, const Stretch* neighbour, bool facesAhead) {
        const RoadFrame frame = path.FrameAt(facesAhead ? stretch.end : stretch.start);
        const auto cap = [&](std::span<const Anchor> outline, float side, Color color) {
            std::vector<Vec3> corners;
            for (const Anchor& anchor : outline) corners.push_back(frame.ToWorld(anchor.On(frame) * Vec3(side, 1, 1)));
            // Corners are listed for a right-hand outline that faces back. Mirroring to the left
            // and facing ahead each reverse their order, so both together cancel out.
            if (facesAhead == (side > 0)) std::ranges::reverse(corners);
            look.SetSlot(RoadMeshes::kBodySlot).SetColor(color).Face(corners);
            shell.Face(corners);
        };
        if (!IsPaved(neighbour))
            cap(std::array{Anchor{-1}, Anchor{1}, Keel(), Keel().Mirrored()}, 1, style.kerbColors[0]);
        for (const float side : {-1.0f, 1.0f}) {
            // Rails are judged apart from the road itself: where the paving goes on but the rail
            // on this side stops, the rail alone is capped.
            const bool goesOn = IsPaved(neighbour) && HasSide(neighbour->rails, side);
            if (HasSide(stretch.rails, side) && !goesOn) cap(RailOutline(), side, style.kerbColors[0]);
        }
    }

    bool HasRoadBelow(const RoadFrame& top) const {
        return std::ranges::any_of(path.Frames(), [&](const RoadFrame& other) {
            const Vec3 offset = other.position - top.position;
            const float room = other.width / 2 + style.railWidth + 2 * style.supportRadius;
            // A stretch counts as below if it is near on the map, clearly lower, and also far
            // enough along the road. Without that last test, the next few metres of a steep
            // descent would count as a road underneath.
            return offset.y < 0 && Length(Vec2(offset.x, offset.z)) < room &&
                   std::abs(other.distance - top.distance) > 2 * room && offset.y < -2 * style.thickness;
        });
    }

    /// A head that cradles the road, on an upright column.
    void AddSupport(const RoadFrame& frame, const std::function<float(Vec3)>& groundBelow) {
        constexpr float kFooting = 2;  // metres into the ground, which may slope
        const float radius = style.supportRadius;
        const float headHeight = 2.4f * radius;
        // The neck lies 70% of the way down the head, so the column starts inside it and no gap
        // shows when the head tilts with the road and the column stays upright.
        const Vec3 neck = frame.ToWorld(kUp * -(style.thickness + headHeight * 0.7f));
        const float height = neck.y - groundBelow(neck) + kFooting;
        // Leaves out the support when the neck is less than a metre above the ground, or below it.
        if (height < kFooting + 1) return;

        // An inward flare narrows the underside, and the head with it, while an outward one does
        // not widen the head.
        const float reach = std::max(radius, frame.width / 2 + std::min(0.0f, style.flare));
        const std::array<Vec2, 6> outline{{{-reach, 0},
                                           {reach, 0},
                                           {reach, -radius / 3},
                                           {radius, -headHeight},
                                           {-radius, -headHeight},
                                           {-reach, -radius / 3}}};
        const Mesh head = Shapes::Extrusion(outline, 2.2f * radius, kFaceted);
        const Mesh column = Shapes::Lathe(std::array{Vec2(radius * 1.5f, -height), Vec2(radius, 0)}, 6, kFaceted);
        for (MeshBuilder* builder : {&look, &shell}) {
            builder->SetSlot(RoadMeshes::kBodySlot).SetColor(style.supportColor);
            builder->Append(head, frame.ToWorld(kUp * -style.thickness), frame.rotation);
            builder->Append(column, neck);
        }
    }

    const RoadPath& path;
    const RoadStyle& style;
    int stripe = 0;
};

}  // namespace

RoadMeshes::RoadMeshes(const RoadPath& path, const RoadStyle& style, const std::function<float(Vec3)>& groundBelow) {
    Mesher mesher(path, style);
    // Stretches go in path order, because the mesher's stripe count carries over from each to the
    // next.
    for (int piece = 0; piece < std::ssize(path.Stretches()); ++piece) mesher.AddStretch(piece);
    mesher.AddSupports(groundBelow);
    look = mesher.look.Build();
    shell = mesher.shell.Build();
    for (MeshBuilder& deck : mesher.decks) decks.push_back(deck.Build());
}

}  // namespace dentwell
