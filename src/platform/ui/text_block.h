#pragma once

#include <optional>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/text.h"

namespace dentwell {

/// A stretch of a text in one look.
struct TextRun {
    std::u32string letters;
    std::optional<Color> color;
    bool bold = false;
    bool icon = false;  // the letters are an icon's name
};

/// What looks like a tag and is none stays in the text.
std::vector<TextRun> ParseRuns(std::string_view text, bool rich);

/// A text as glyphs, broken into lines. Lengths are ems, unless they say otherwise.
struct TextBlock {
    struct Glyph {
        const Font* font = nullptr;
        ShapedGlyph shaped;
        float scale = 1;
        std::optional<Color> color;
        char32_t letter = 0;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };

    TextBlock(std::string_view text, const TextStyle& style);

    /// Chooses the size and the lines for a rectangle, in canvas units.
    void Fit(Vec2 box, const TextStyle& style);
    /// In canvas units, at the style's own size.
    Vec2 Measure(float width, const TextStyle& style) const;
    /// In canvas units.
    Vec2 Size() const { return Extent(lines) * fontSize; }

    Asset<Font> font;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    float lineStep = 0;
    float fontSize = 0;  // canvas units

private:
    void Append(const TextRun& run, const TextStyle& style);
    std::vector<Line> Break(float width, bool splitWords) const;
    Vec2 Extent(const std::vector<Line>& broken) const;
};

}  // namespace dentwell
