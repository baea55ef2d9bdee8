#include "platform/core/spline.h"

#include <algorithm>
#include <array>
#include <limits>

namespace dentwell {
namespace {

constexpr int kSamplesPerSegment = 16;

float KnotSpacing(Vec3 a, Vec3 b) { return std::max(std::sqrt(Distance(a, b)), 1e-3f); }

// How far a ball round a segment is widened, so that rounding can never put a point of the curve outside it.
float Slack(Vec3 centre, float radius) { return 1e-4f * (Length(centre) + radius) + 1e-3f; }

// The curve of the segment from `p1` to `p2`: where it leaves and arrives, as the tangents of a cubic Hermite curve.
struct Tangents {
    Vec3 leaving, arriving;
};

Tangents TangentsOf(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float before = KnotSpacing(p0, p1), span = KnotSpacing(p1, p2), after = KnotSpacing(p2, p3);
    const Vec3 chord = p2 - p1;
    return {chord + span * ((p1 - p0) / before - (p2 - p0) / (before + span)),
            chord + span * ((p3 - p2) / after - (p3 - p1) / (span + after))};
}

}  // namespace

Spline::Spline(std::vector<Vec3> through, bool loop) : points(std::move(through)), closed(loop) {
    if (points.size() < 2) return;
    lengths.push_back(0);
    Vec3 last = points.front();
    for (int sample = 1; sample <= Segments() * kSamplesPerSegment; ++sample) {
        const Vec3 point = AtIndex(static_cast<float>(sample) / kSamplesPerSegment);
        lengths.push_back(lengths.back() + Distance(last, point));
        last = point;
    }
    // The curve lies inside the hull of its Bezier points, and so inside a ball round them.
    for (int segment = 0; segment < Segments(); ++segment) {
        const Vec3 p1 = Control(segment), p2 = Control(segment + 1);
        const Tangents tangents = TangentsOf(Control(segment - 1), p1, p2, Control(segment + 2));
        const std::array<Vec3, 4> hull{p1, p1 + tangents.leaving / 3.0f, p2 - tangents.arriving / 3.0f, p2};
        const Vec3 centre = (hull[0] + hull[1] + hull[2] + hull[3]) / 4.0f;
        float radius = 0;
        for (const Vec3 corner : hull) radius = std::max(radius, Distance(centre, corner));
        bounds.push_back({centre, radius + Slack(centre, radius)});
    }
}

int Spline::Segments() const { return points.size() < 2 ? 0 : static_cast<int>(points.size()) - (closed ? 0 : 1); }

Vec3 Spline::Control(int index) const {
    const int count = static_cast<int>(points.size());
    if (closed) return points[(index + count) % count];
    if (index < 0) return 2.0f * points[0] - points[1];
    if (index >= count) return 2.0f * points[count - 1] - points[count - 2];
    return points[index];
}

Vec3 Spline::AtIndex(float index) const {
    if (Segments() == 0) return points.empty() ? Vec3() : points.front();
    const int segment = std::clamp(FloorToInt(index), 0, Segments() - 1);
    const float t = index - static_cast<float>(segment);
    const Vec3 p1 = Control(segment), p2 = Control(segment + 1);
    const auto [leaving, arriving] = TangentsOf(Control(segment - 1), p1, p2, Control(segment + 2));
    return p1 + (p2 - p1) * SmoothStep(0, 1, t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

float Spline::Wrapped(float distance) const {
    return closed ? Repeat(distance, Length()) : Clamp(distance, 0, Length());
}

float Spline::IndexAt(float distance) const {
    if (lengths.empty()) return 0;
    distance = Wrapped(distance);
    const auto next = std::upper_bound(lengths.begin() + 1, lengths.end() - 1, distance);
    const float sample = static_cast<float>(next - lengths.begin() - 1) + InverseLerp(next[-1], next[0], distance);
    return sample / kSamplesPerSegment;
}

float Spline::DistanceOfPoint(int index) const {
    return lengths.empty() ? 0 : lengths[std::clamp(index, 0, Segments()) * kSamplesPerSegment];
}

Vec3 Spline::PointAt(float distance) const { return AtIndex(IndexAt(distance)); }

Vec3 Spline::TangentAt(float distance) const {
    constexpr float kReach = 0.1f;  // metres
    const Vec3 tangent = Normalized(PointAt(distance + kReach) - PointAt(distance - kReach));
    return tangent == Vec3() ? kForward : tangent;
}

std::vector<float> Spline::LeastGaps(Vec3 point) const {
    const int count = Segments();
    std::vector<float> own(count);
    for (int segment = 0; segment < count; ++segment) {
        const float gap = std::max(Distance(point, bounds[segment].centre) - bounds[segment].radius, 0.0f);
        own[segment] = gap * gap;
    }
    // A try on the border of two segments, or one that wraps round a closed line, may fall in either.
    std::vector<float> least(count);
    for (int segment = 0; segment < count; ++segment) {
        const int before = segment > 0 ? segment - 1 : closed ? count - 1 : 0;
        const int after = segment + 1 < count ? segment + 1 : closed ? 0 : segment;
        least[segment] = std::min({own[before], own[segment], own[after]});
    }
    return least;
}

Spline::Nearest Spline::NearestTo(Vec3 point, int resolution, int passes) const {
    if (Length() <= 0) return {AtIndex(0)};
    Nearest best;
    float bestGap = std::numeric_limits<float>::max();
    const auto consider = [&](float distance) {
        const Vec3 candidate = PointAt(distance);
        if (SqrLength(candidate - point) >= bestGap) return;
        bestGap = SqrLength(candidate - point);
        best = {candidate, Wrapped(distance), Wrapped(distance) / Length()};
    };

    // The first, even search skips the tries whose segment lies wholly farther than the best yet; since a try is
    // taken only when it is nearer, the answer is the same as when every one is tried.
    const std::vector<float> least = LeastGaps(point);
    const int tries = Segments() * std::max(resolution, 1);
    float spacing = Length() / static_cast<float>(tries);
    int segment = 0;
    for (int i = 0; i <= tries; ++i) {
        const float distance = spacing * static_cast<float>(i);
        while (segment + 1 < Segments() && DistanceOfPoint(segment + 1) <= distance) ++segment;
        if (least[segment] >= bestGap) continue;
        consider(distance);
    }
    for (int pass = 0; pass < passes; ++pass) {
        const float around = best.distance;
        spacing /= 4;
        for (const float step : {-3.0f, -2.0f, -1.0f, 1.0f, 2.0f, 3.0f}) consider(around + spacing * step);
    }
    return best;
}

}  // namespace dentwell
