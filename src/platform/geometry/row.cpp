/*
 * Works out where the copies of a row stand, as poses in the world. A `step` makes it a line or
 * grid; failing that a `circle` makes it a ring, and with neither it follows a road. Whichever
 * layout is chosen, `Places` then moves each pose by the offset and a random stray, and may set it
 * on a terrain or upright. The layouts draw nothing at random themselves.
 */
#include "platform/geometry/placer.h"
#include "platform/geometry/road/road.h"
#include "platform/geometry/terrain.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// Copies at even intervals: in a line or a grid, round a circle, or else along a road.
class Row : public Placer {
    void Describe(Fields& fields) override {
        Placer::Describe(fields);
        fields.Optional("count", count);
        fields.Optional("step", step);
        fields.Optional("rows", rows);
        fields.Optional("rowStep", rowStep);
        fields.Optional("circle", circle);
        fields.Optional("arc", arc);
        fields.Optional("road", road);
        fields.Optional("from", from);
        fields.Optional("until", until);
        fields.Optional("spacing", spacing);
        fields.Optional("side", side);
        fields.Optional("upright", upright);
        fields.Optional("offset", offset);
        fields.Optional("jitter", jitter);
        fields.Optional("terrain", terrain);
    }

    std::vector<Pose> Places(RandomStream& random) override {
        // A missing count passes as 1 here, while the spacing must be above 0 even when a count
        // makes it unnecessary.
        if (spacing <= 0 || count.value_or(1) < 0) throw Error("a row needs a spacing above 0, or a count");
        std::vector<Pose> places = step ? InLine() : circle ? RoundCircle() : AlongRoad();
        for (Pose& place : places) {
            Vec3 stray;
            for (int axis = 0; axis < 3; ++axis) stray[axis] = random.Range(-jitter[axis], jitter[axis]);
            // The offset runs along the place's own axes, so on a road with both sides in use a
            // positive x moves left and right copies alike away from the road.
            place.position = place.ToWorld(offset + stray);
            // The terrain's height replaces whatever y the line above gave, so `offset.y` is added
            // again and the upward stray is lost.
            if (terrain) place.position.y = terrain->HeightAt(place.position) + offset.y;
            // Only the heading is kept: the forward axis is flattened before a new rotation is
            // made from it.
            if (upright || terrain) place.rotation = LookRotation(ProjectOnPlane(place.rotation * kForward, kUp));
        }
        return places;
    }

    Pose InWorld(Vec3 position, Quat rotation = {}) const {
        return {transform().TransformPoint(position), transform().Rotation() * rotation};
    }

    // Without a count each row holds one copy. A count of 3 with 2 rows gives 6, the first at this
    // object's origin and the last at two steps plus one row step.
    std::vector<Pose> InLine() const {
        std::vector<Pose> places;
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i < count.value_or(1); ++i) {
                places.push_back(InWorld(*step * static_cast<float>(i) + rowStep * static_cast<float>(row)));
            }
        }
        return places;
    }

    /// Each has its z axis pointing outwards.
    std::vector<Pose> RoundCircle() const {
        // The arc's length is shared out by the spacing and rounded up: a radius of 10 over 360
        // degrees is 62.8 metres, which at a spacing of 20 makes 4 copies.
        const int total = count.value_or(CeilToInt(*circle * std::abs(arc.y - arc.x) * kDegToRad / spacing));
        std::vector<Pose> places;
        for (int i = 0; i < total; ++i) {
            // Each copy stands in the middle of its share of the arc, so that the first and last
            // do not meet on a full circle. Four copies over 0 to 360 stand at 45, 135, 225 and
            // 315 degrees.
            const Quat turn = Euler(0, Lerp(arc.x, arc.y, (static_cast<float>(i) + 0.5f) / total), 0);
            places.push_back(InWorld(turn * kForward * *circle, turn));
        }
        return places;
    }

    /// At the left edge they are turned about, so that x points away from the road on both sides.
    std::vector<Pose> AlongRoad() const {
        Road& followed = RoadFor(*this, road);
        const RoadPath& path = followed.Path();
        const float start = path.DistanceOf(from);
        const float length = path.DistanceOf(until) - start;
        if (length < 0) throw Error("the row ends before it starts");
        const bool wholeLap = path.IsClosed() && length >= path.Length();
        // An open stretch has a copy at both ends: 100 metres at a spacing of 20 makes 6 copies
        // and 5 intervals. A whole lap makes 5, because a sixth would land on the first. The
        // interval is then worked out from the total, so the copies fill the length exactly; the
        // `max` keeps a single copy from dividing by zero.
        const int total = count.value_or(RoundToInt(length / spacing) + (wholeLap ? 0 : 1));
        const float interval = length / static_cast<float>(std::max(1, wholeLap ? total : total - 1));
        std::vector<Pose> places;
        for (int i = 0; i < total; ++i) {
            const RoadFrame frame = followed.FrameAt(start + interval * static_cast<float>(i));
            // Places over a gap are dropped, not moved, so a row with a count may come out shorter
            // than it.
            if (path.Stretches()[frame.piece].kind == PieceKind::Gap) continue;
            const Vec3 edge = kRight * (frame.width / 2);
            if (side == Side::Middle) places.push_back(frame);
            if (side == Side::Right || side == Side::Both) places.push_back({frame.ToWorld(edge), frame.rotation});
            if (side == Side::Left || side == Side::Both) {
                places.push_back({frame.ToWorld(-edge), frame.rotation * Euler(0, 180, 0)});
            }
        }
        return places;
    }

    enum class Side { Middle, Left, Right, Both };

    std::optional<int> count;
    float spacing = 20;  // metres, where no count is given
    std::optional<Vec3> step;
    int rows = 1;
    Vec3 rowStep;
    std::optional<float> circle;  // its radius
    Vec2 arc{0, 360};
    Ref<Road> road;
    std::string from = "start";
    std::string until = "end";
    Side side = Side::Middle;
    bool upright = false;
    Vec3 offset;
    Vec3 jitter;           // metres either way
    Ref<Terrain> terrain;  // to stand on
};

const Registered<Row> kTypes;

}  // namespace
}  // namespace dentwell
