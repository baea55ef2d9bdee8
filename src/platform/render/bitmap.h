#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace dentwell {

/// A colour in four bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }
    bool operator==(const Pixel&) const = default;

private:
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for every pixel
    static std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

/// Pixels in memory. Rows run from the bottom up, as uvs and screen positions do.
struct Bitmap {
    glm::ivec2 size;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 dimensions, Pixel fill = {});
    /// From the bytes of a PNG, JPEG or SVG file; throws on anything else. An SVG is drawn at `svgSize`, if given.
    static Bitmap Decode(std::string_view bytes, glm::ivec2 svgSize = {});
    /// The size that a PNG file gives itself, found without decoding it; empty for another kind of file. Throws when
    /// the file's chunks do not run whole from its header to its end.
    static std::optional<glm::ivec2> SizeOfPng(std::string_view bytes);
    /// The size that an SVG file is drawn at by itself, where its own tag gives it in whole pixels; else empty.
    static std::optional<glm::ivec2> SizeOfSvg(std::string_view bytes);
    /// JPEG for a name ending in ".jpg", else PNG. Throws when it cannot be written.
    void Save(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

}  // namespace dentwell
