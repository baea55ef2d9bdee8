#include "platform/geometry/road/piece_curve.h"

namespace dentwell {
namespace {

using Spot = PieceCurve::Spot;

float Ease(float u) { return u * u * (3 - 2 * u); }

/// From zero to `end`, with the given rates of change.
template <class T>
T Hermite(T startRate, T end, T endRate, float u) {
    return startRate * (u * Square(1 - u)) + end * Ease(u) + endRate * (u * u * (u - 1));
}

Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }
float HeadingOf(Vec2 direction) { return std::atan2(direction.x, direction.y) * kRadToDeg; }
float GradeOf(float degrees) { return std::tan(degrees * kDegToRad); }

/// Gives heights to a line on the map that is `run` metres long. Left alone, a road keeps its grade; given a rise, it
/// levels out at the end.
template <class Line>
PieceCurve Raised(Line line, float run, float turn, const RoadPiece& piece, float startGrade) {
    const float endGrade = piece.slope ? GradeOf(*piece.slope) : piece.rise ? 0 : startGrade;
    const float rise = piece.rise.value_or((startGrade + endGrade) / 2 * run);
    const auto at = [=, crest = piece.crest](float u) {
        const Vec2 point = line(u);
        const float height = Hermite(startGrade * run, rise, endGrade * run, u) + crest * Square(std::sin(kPi * u));
        return Spot{{point.x, height, point.y}};
    };
    return {at, Length(Vec2(run, rise)), turn, endGrade};
}

PieceCurve Straight(const RoadPiece& piece, float grade) {
    const auto line = [run = piece.size, shift = piece.shift.value_or(0)](float u) {
        return Vec2(shift * Ease(u), run * u);
    };
    return Raised(line, piece.size, 0, piece, grade);
}

PieceCurve Arc(const RoadPiece& piece, float grade) {
    const float angle = std::abs(piece.size) * kDegToRad;
    const auto line = [angle, side = Sign(piece.size), radius = *piece.radius](float u) {
        return Vec2(side * (1 - std::cos(angle * u)), std::sin(angle * u)) * radius;
    };
    return Raised(line, angle * *piece.radius, piece.size, piece, grade);
}

PieceCurve Towards(RoadPiece piece, const RoadJoint& start, const RoadPiece* next) {
    const Vec3 target = Euler(0, -start.heading, 0) * (piece.to - start.position);
    const Vec2 chord = OnMap(target);
    float turn = 2 * HeadingOf(chord);  // as an arc would arrive
    if (next && next->kind == PieceKind::To && next->to != piece.to) {
        const RoadJoint passing = JointBetween(start.position, piece.to, next->to);
        turn = DeltaAngle(start.heading, passing.heading);
        piece.slope = piece.slope.value_or(std::atan(passing.grade) * kRadToDeg);
    }
    if (piece.heading) turn = DeltaAngle(start.heading, *piece.heading);
    piece.rise = target.y;

    const float angle = turn * kDegToRad;
    const float reach = Length(chord) / Square(std::cos(angle / 4));  // makes a symmetric bend all but a circle
    const Vec2 arriving = Vec2(std::sin(angle), std::cos(angle)) * reach;
    return Raised([=](float u) { return Hermite(Vec2(0, reach), chord, arriving, u); }, reach, turn, piece,
                  start.grade);
}

/// A loop bends gently at its foot and hardest at its top, where the car is slowest.
float LoopPitch(float u) {
    constexpr float kTeardrop = 0.6f;
    return 2 * kPi * u - kTeardrop * std::sin(2 * kPi * u);
}

/// Ahead and up, along a loop of length 1.
Vec2 LoopPoint(float u) {
    constexpr int kSteps = 48;
    Vec2 sum;
    for (int i = 0; i <= kSteps; ++i) {
        const float simpsonWeight = i == 0 || i == kSteps ? 1 : i % 2 == 1 ? 4 : 2;
        const float pitch = LoopPitch(u * static_cast<float>(i) / kSteps);
        sum += Vec2(std::cos(pitch), std::sin(pitch)) * simpsonWeight;
    }
    return sum * (u / (3 * kSteps));
}

/// A straight ribbon rolled round a drum that stands askew. So it comes down beside its own start, and yet a car
/// goes round without steering. Its weight makes it drift along the drum as it goes, so the ribbon does too.
PieceCurve Loop(const RoadPiece& piece, float grade) {
    constexpr float kClearance = 4;       // metres between the way in and the way out
    constexpr float kDriftShare = 0.25f;  // of the shift
    const float shift = piece.shift.value_or((piece.width + kClearance) * (piece.left ? -1 : 1));
    const float around = 2 * piece.size / LoopPoint(0.5f).y;
    const float skew = std::asin(Clamp(shift * (1 - kDriftShare) / (around * (1 - LoopPoint(1).x)), -0.7f, 0.7f));
    const float drift = shift * kDriftShare / std::cos(skew) / around;
    const Quat drum = Euler(-std::atan(grade) * kRadToDeg, 0, 0) * Euler(0, -skew * kRadToDeg, 0);
    const auto at = [=](float u) {
        const Vec2 point = LoopPoint(u);
        const float pitch = LoopPitch(u);
        return Spot{drum * Vec3(u * std::tan(skew) + drift * Ease(u), point.y, point.x) * around,
                    drum * Vec3(0, std::cos(pitch), -std::sin(pitch))};
    };
    return {at, around / std::cos(skew), 0, grade};
}

/// Once round the inside of a barrel that lies along the road.
PieceCurve Corkscrew(const RoadPiece& piece, float grade) {
    const Quat barrel = Euler(-std::atan(grade) * kRadToDeg, 0, 0);
    const auto at = [=, run = piece.size, radius = *piece.radius, side = piece.left ? -1.0f : 1.0f](float u) {
        const float roll = 2 * kPi * Ease(u);
        const Vec3 up(-side * std::sin(roll), std::cos(roll), 0);
        return Spot{barrel * ((kUp - up) * radius + kForward * (run * u)), barrel * up};
    };
    return {at, Length(Vec2(piece.size, 2 * kPi * *piece.radius)), 0, grade};
}

}  // namespace

PieceCurve PieceCurve::Of(const RoadPiece& piece, const RoadJoint& start, const RoadPiece* next) {
    switch (piece.kind) {
        case PieceKind::Turn:
        case PieceKind::WallRide:
            return Arc(piece, start.grade);
        case PieceKind::Loop:
            return Loop(piece, start.grade);
        case PieceKind::Corkscrew:
            return Corkscrew(piece, start.grade);
        case PieceKind::To:
            return Towards(piece, start, next);
        default:
            return Straight(piece, start.grade);
    }
}

RoadJoint JointBetween(Vec3 before, Vec3 point, Vec3 after) {
    const Vec2 in = OnMap(point - before);
    const Vec2 out = OnMap(after - point);
    const float run = Length(in) + Length(out);
    return {point, HeadingOf(Normalized(in) + Normalized(out)), run > 0 ? (after.y - before.y) / run : 0};
}

}  // namespace dentwell
