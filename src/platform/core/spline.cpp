#include "platform/core/spline.h"

#include <algorithm>
#include <limits>

namespace dentwell {
namespace {

constexpr int kSamplesPerSegment = 16;

float KnotSpacing(Vec3 a, Vec3 b) { return std::max(std::sqrt(Distance(a, b)), 1e-3f); }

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
    const Vec3 p0 = Control(segment - 1), p1 = Control(segment), p2 = Control(segment + 1), p3 = Control(segment + 2);
    const float before = KnotSpacing(p0, p1), span = KnotSpacing(p1, p2), after = KnotSpacing(p2, p3);
    const Vec3 chord = p2 - p1;
    const Vec3 leaving = chord + span * ((p1 - p0) / before - (p2 - p0) / (before + span));
    const Vec3 arriving = chord + span * ((p3 - p2) / after - (p3 - p1) / (span + after));
    return p1 + chord * SmoothStep(0, 1, t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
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

    const int tries = Segments() * std::max(resolution, 1);
    float spacing = Length() / static_cast<float>(tries);
    for (int i = 0; i <= tries; ++i) consider(spacing * static_cast<float>(i));
    for (int pass = 0; pass < passes; ++pass) {
        const float around = best.distance;
        spacing /= 4;
        for (const float step : {-3.0f, -2.0f, -1.0f, 1.0f, 2.0f, 3.0f}) consider(around + spacing * step);
    }
    return best;
}

}  // namespace dentwell
