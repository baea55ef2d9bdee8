/*
 * Lays a layout's pieces end to end as a dense row of frames, each with a place, a rotation, a
 * width and its distance along the road. Every piece starts at the joint where the last one ended.
 * Once all are laid, bank, width and driving line are blended across the joints, which needs both
 * neighbours in place. Queries then interpolate between frames by distance, or search them on the
 * map with the help of sparse landmarks.
 */
#include "platform/geometry/road/road_path.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/geometry/road/piece_curve.h"

namespace dentwell {
namespace {

constexpr float kFrameSpacing = 0.5f;    // metres
constexpr float kShortestPiece = 0.05f;  // metres; a lap that misses its start by less is closed
constexpr float kWidthEase = 12;         // metres
constexpr float kFullyBankedTurn = 30;   // degrees; a line through points banks less where it bends less
constexpr int kFramesPerLandmark = 16;

RoadJoint StartOf(const RoadLayout& layout) {
    const std::vector<Vec3>& points = layout.points;
    if (points.size() < 2) return {points.empty() ? Vec3() : points[0]};
    // On a closed road the last point comes before the first, so the start heads along the bend
    // through both of its neighbours.
    return JointBetween(layout.closed ? points.back() : points[0], points[0], points[1]);
}

RoadPiece PieceBackTo(const RoadJoint& start, const RoadTrim& trim) {
    RoadPiece piece{trim, PieceKind::To, 0, start.position, start.heading};
    // A joint holds its grade as rise over run and a piece its slope in degrees, so a grade of 1
    // becomes 45.
    piece.slope = std::atan(start.grade) * kRadToDeg;
    return piece;
}

RoadSides Resolved(RoadSides sides, float turn) {
    constexpr float kLeastTurn = 5;  // degrees
    if (sides != RoadSides::Outer) return sides;
    // A positive turn goes right, which puts its outside on the left. Below 5 degrees, there is no
    // outside to speak of.
    return std::abs(turn) < kLeastTurn ? RoadSides::None : turn > 0 ? RoadSides::Left : RoadSides::Right;
}

// How far into a stretch its neighbour's value reaches.
float BankGive(const RoadPath::Stretch& stretch) { return stretch.IsStunt() ? 0 : stretch.ease; }
float WidthGive(const RoadPath::Stretch& stretch) { return stretch.kind == PieceKind::Gap ? 0 : kWidthEase; }

}  // namespace

RoadPath::RoadPath(const RoadLayout& layout) : closed(layout.closed) {
    std::vector<RoadPiece> pieces = layout.ReadPieces();
    RoadJoint joint = StartOf(layout);
    if (closed) pieces.push_back(PieceBackTo(joint, layout.trim));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PieceCurve curve = PieceCurve::Of(pieces[i], joint, i + 1 < pieces.size() ? &pieces[i + 1] : nullptr);
        // Drops the closing piece of a lap that already meets its start. The joint is left as it
        // was, so the next piece starts from the same place.
        if (curve.roughLength < kShortestPiece) continue;
        Lay(pieces[i], curve, joint);
        joint = {frames.back().position, joint.heading + curve.turn, curve.endGrade};
    }
    if (frames.empty()) throw Error("the road has no length");
    BlendNeighbours();
    for (std::size_t i = 0; i < frames.size(); i += kFramesPerLandmark) {
        landmarks.emplace_back(frames[i].position.x, frames[i].position.z);
    }
}

void RoadPath::Lay(const RoadPiece& piece, const PieceCurve& curve, const RoadJoint& start) {
    const Pose origin{start.position, Euler(0, start.heading, 0)};
    const int steps = CeilToInt(curve.roughLength / kFrameSpacing);
    // The heading comes from points a quarter of a step to either side. At both ends of the piece
    // these fall just outside 0 to 1, so a curve must give sensible positions there too.
    const float nudge = 0.25f / static_cast<float>(steps);
    Stretch stretch{piece, Length()};
    for (int step = 0; step <= steps; ++step) {
        const float u = static_cast<float>(step) / static_cast<float>(steps);
        const PieceCurve::Spot spot = curve.at(u);
        const Vec3 ahead = curve.at(u + nudge).position - curve.at(u - nudge).position;
        RoadFrame frame{{origin.ToWorld(spot.position), origin.rotation * LookRotation(ahead, spot.up)}};
        // The first frame of a piece adds no distance, so a joint has two frames at the same one:
        // the end of one stretch and the start of the next. Lengths are sums of the straight lines
        // between frames.
        frame.distance = Length() + (step > 0 ? Distance(frames.back().position, frame.position) : 0);
        frame.piece = static_cast<int>(stretches.size());
        frames.push_back(frame);
    }
    stretch.end = Length();
    // The sign leans the road into its turn, whichever way it goes. A `To` piece also scales it:
    // bending by 15 degrees, it gets half its bank.
    stretch.bank *= piece.kind == PieceKind::To ? Clamp(curve.turn / kFullyBankedTurn, -1, 1) : Sign(curve.turn);
    stretch.rails = Resolved(piece.rails, curve.turn);
    stretch.kerbs = Resolved(piece.kerbs, curve.turn);
    stretches.push_back(std::move(stretch));
}

void RoadPath::BlendNeighbours() {
    for (RoadFrame& frame : frames) {
        frame.rotation = frame.rotation * AngleAxis(-Blended(frame, &RoadPiece::bank, &BankGive), kForward);
        frame.width = Blended(frame, &RoadPiece::width, &WidthGive);
        frame.line = Blended(frame, &RoadPiece::line, &BankGive);
    }
}

float RoadPath::Blended(const RoadFrame& frame, float RoadPiece::*value, float (*give)(const Stretch&)) const {
    const auto reach = [&](const Stretch& stretch) {
        // At most half the stretch, so that the blends from its two ends never overlap.
        return std::min(give(stretch), (stretch.end - stretch.start) / 2);
    };
    const Stretch& own = stretches[frame.piece];
    const bool firstHalf = frame.distance - own.start < own.end - frame.distance;
    const Stretch* other = Neighbour(frame.piece, firstHalf ? -1 : 1);
    // Nothing blends towards a gap, while a gap itself takes the value of whichever neighbour is
    // nearer.
    if (!other || other->kind == PieceKind::Gap) return own.*value;
    if (own.kind == PieceKind::Gap) return other->*value;
    const float fromJoint = firstHalf ? frame.distance - own.start : own.end - frame.distance;
    if (fromJoint >= reach(own)) return own.*value;
    // Both sides reach the same value at the joint. With an ease of 25 on each, a flat straight
    // and a turn banked at 20 meet at 10. A stunt reaches 0, so it keeps its own bank and the
    // neighbour does all the changing.
    return SmoothStep(other->*value, own.*value, (reach(*other) + fromJoint) / (reach(*other) + reach(own)));
}

const RoadPath::Stretch* RoadPath::Neighbour(int piece, int step) const {
    const int count = static_cast<int>(stretches.size());
    // Adding `count` keeps the step back from piece 0 positive: of five pieces, it gives 4.
    const int index = closed ? (piece + step + count) % count : piece + step;
    return index >= 0 && index < count ? &stretches[index] : nullptr;
}

RoadFrame RoadPath::FrameAt(float distance) const {
    distance = closed ? Repeat(distance, Length()) : Clamp(distance, 0, Length());
    const auto after = std::ranges::upper_bound(frames, distance, {}, &RoadFrame::distance);
    if (after == frames.end()) return frames.back();
    // There is a frame before, since the first is at 0 and `distance` is never less. It lies
    // strictly before `after` in distance, so the interpolation does not divide by zero, and at a
    // joint the later stretch wins.
    const RoadFrame& before = *(after - 1);
    const float t = InverseLerp(before.distance, after->distance, distance);
    return {{Lerp(before.position, after->position, t), Lerp(before.rotation, after->rotation, t)},
            distance,
            Lerp(before.width, after->width, t),
            Lerp(before.line, after->line, t),
            before.piece};
}

float RoadPath::DistanceOf(std::string_view place) const {
    std::string text(place);
    std::erase(text, ' ');
    if (const std::optional<float> metres = ParseNumber(text)) return *metres;
    // Splits at the last sign, so "jump+10-5" is 5 less than "jump+10". If no number follows the
    // sign, the text is tried as a mark, which may thus contain a hyphen.
    if (const std::size_t sign = text.find_last_of("+-"); sign != std::string::npos) {
        if (const std::optional<float> metres = ParseNumber(text.substr(sign + 1))) {
            return DistanceOf(text.substr(0, sign)) + (text[sign] == '+' ? *metres : -*metres);
        }
    }
    if (text.ends_with('%')) {
        if (const std::optional<float> percent = ParseNumber(text.substr(0, text.size() - 1)))
            return Length() * *percent / 100;
    }
    const auto marked = std::ranges::find(stretches, text, &Stretch::mark);
    // Stretches without a mark have an empty one, which empty text would otherwise match. Where
    // two share a mark, the first is taken.
    if (marked != stretches.end() && !text.empty()) return marked->start;
    if (text == "start") return 0;
    if (text == "end") return Length();
    throw Error("the road has no place '{}'", place);
}

RoadFrame RoadPath::NearestOnMap(Vec2 point) const {
    std::size_t landmark = 0;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < landmarks.size(); ++i) {
        const float away = Dot(landmarks[i] - point, landmarks[i] - point);
        if (away < least) least = away, landmark = i;
    }
    // Searches from the landmark before the nearest to the one after: landmark 3 gives frames 32
    // to 64. Raising 0 to 1 first keeps the unsigned subtraction from wrapping round.
    const std::size_t first = std::max<std::size_t>(landmark, 1) * kFramesPerLandmark - kFramesPerLandmark;
    const std::size_t count = std::min<std::size_t>(2 * kFramesPerLandmark + 1, frames.size() - first);
    return *std::ranges::min_element(Frames().subspan(first, count), {}, [&](const RoadFrame& frame) {
        return Square(frame.position.x - point.x) + Square(frame.position.z - point.y);
    });
}

}  // namespace dentwell
