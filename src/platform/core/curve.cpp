/*
 * Evaluates curves as cubic pieces between sorted keys, with a slope per key worked out once in
 * the constructor, and gradients as straight blends between neighbouring stops.
 */
#include "platform/core/curve.h"

#include <algorithm>

namespace dentwell {
namespace {

float SlopeBetween(Vec2 a, Vec2 b) { return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0; }

}  // namespace

// `slopes` takes its size from `keys` after the move, which relies on `keys` being declared first.
Curve::Curve(std::vector<Vec2> points) : keys(std::move(points)), slopes(keys.size()) {
    std::ranges::stable_sort(keys, {}, [](Vec2 key) { return key.x; });
    if (keys.size() < 2) return;
    slopes.front() = SlopeBetween(keys[0], keys[1]);
    slopes.back() = SlopeBetween(keys[keys.size() - 2], keys.back());
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        // The harmonic mean of the two sides keeps every span monotonic.
        const float before = SlopeBetween(keys[i - 1], keys[i]), after = SlopeBetween(keys[i], keys[i + 1]);
        // Slopes 1 and 3 give 1.5. Where the sides differ in sign or one is flat, the key gets
        // slope 0, which also avoids dividing by zero.
        slopes[i] = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Curve::Evaluate(float x) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN also ends here, not in the search below.
    if (!(x > keys.front().x)) return keys.front().y;
    if (x >= keys.back().x) return keys.back().y;
    std::size_t next = 1;
    while (keys[next].x <= x) ++next;
    // The search leaves `from.x <= x < to.x`, so the width is above zero even when keys share an
    // x.
    const Vec2 from = keys[next - 1], to = keys[next];
    const float width = to.x - from.x, t = (x - from.x) / width;
    return SmoothStep(from.y, to.y, t) + width * t * (1 - t) * (slopes[next - 1] * (1 - t) - slopes[next] * t);
}

// Stops are walked as given, so they must be in ascending order. Where two share a position, the
// later one wins at that point.
Color Gradient::Evaluate(float x) const {
    if (stops.empty()) return kWhite;
    if (x <= stops.front().at) return stops.front().color;
    for (std::size_t next = 1; next < stops.size(); ++next) {
        const Stop &from = stops[next - 1], &to = stops[next];
        if (x < to.at) return Lerp(from.color, to.color, InverseLerp(from.at, to.at, x));
    }
    return stops.back().color;
}

}  // namespace dentwell
