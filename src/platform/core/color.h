#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/maths.h"

namespace dentwell {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromHsv(float hue01, float saturation, float value);
    /// As "#rrggbbaa".
    std::string Hex() const;
    /// How light the colour looks, 0..1, weighting green most as the eye does.
    constexpr float Luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and lighter above, the alpha as it was.
    constexpr Color Shaded(float by) const { return {r * by, g * by, b * by, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace dentwell
