/*
 * Converts colours from names, hex text and HSV, and back to hex. Names go through the same hex
 * parser, so the table holds only text.
 */
#include "platform/core/color.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace dentwell {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"clear", "#00000000"}, {"grey", "#808080"},    {"gray", "#808080"},
    {"red", "#ff0000"},   {"green", "#00ff00"},  {"blue", "#0000ff"},    {"yellow", "#ffeb04"},  {"cyan", "#00ffff"},
    {"lime", "#00ff00"},  {"orange", "#ffa500"}, {"purple", "#800080"},  {"magenta", "#ff00ff"}, {"brown", "#a52a2a"},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, hex] : kNamed) {
        // This recurses once at most, as the table's values start with '#' and match no name.
        if (text == name) return Parse(hex);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Alpha starts at 1, so the forms with three or six digits come out opaque.
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A single digit is divided by 15, so "#f80" gives 1, 0.533 and 0, the same as "#ff8800".
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(float hue01, float saturation, float value) {
    // Each channel runs the same ramp from a different offset. At hue 0 the sectors are 5, 3 and
    // 1, the clamped terms 0, 1 and 1, so red gets `value` and the others `value * (1 -
    // saturation)`.
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hue01 * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::string Color::Hex() const {
    // Clamping keeps each channel to two digits, even after Shaded has pushed it above 1.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace dentwell
