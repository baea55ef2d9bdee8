#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/core/color.h"

namespace dentwell {

/// A smooth function through its keys that never overshoots them, and is flat beyond the ends.
/// Authored as a number or as `[[x, y], ...]`. Without keys it is 0.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> keys) : Curve(std::vector<Vec2>(keys)) {}
    explicit Curve(std::vector<Vec2> points);
    static Curve Constant(float value) { return Curve{Vec2(0, value)}; }

    float Evaluate(float x) const;
    std::span<const Vec2> Keys() const { return keys; }

private:
    std::vector<Vec2> keys;
    std::vector<float> slopes;
};

/// Colours blended along a line. Authored as a colour or as `[[x, colour], ...]`. Without stops it is white.
struct Gradient {
    struct Stop {
        float at = 0;
        Color color;
    };
    std::vector<Stop> stops;

    Color Evaluate(float x) const;
};

}  // namespace dentwell
