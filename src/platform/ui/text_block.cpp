/*
 * Turns a string into shaped glyphs and breaks them into lines. ParseRuns splits the string at its
 * tags, the constructor shapes each run through Append, and Fit then picks a font size and stores
 * the lines. Glyphs are measured in ems, so trying another size repeats only the breaking, not the
 * shaping. Fit must run before Size, because Extent needs at least one line.
 */
#include "platform/ui/text_block.h"

#include "platform/core/text.h"
#include "platform/ui/utf8.h"

namespace dentwell {
namespace {

constexpr float kUnbounded = 1e9f;
constexpr float kIconScale = 1.1f;
constexpr float kIconCentre = 0.36f;  // ems above the baseline: the middle of a capital
constexpr float kShrinkStep = 0.95f;
constexpr float kLeadingSlack = 0.2f;  // ems of the lines' empty top and bottom that may stand outside the rectangle
constexpr float kRoundingSlack = 1e-3f;

// The look that holds at one point of the text. Bold is a count, so nested tags close one by one,
// and a closing tag too many does nothing; colours are a stack whose top applies.
struct OpenTags {
    int bold = 0;
    std::vector<Color> colors;

    /// False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color = tag.starts_with("color=") ? Color::Parse(Value(tag)) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    static std::string Value(std::string_view tag) { return ReplaceAll(tag.substr(tag.find('=') + 1), "\"", ""); }

    TextRun Run(std::string_view text, bool icon = false) const {
        return {DecodeUtf8(text), colors.empty() ? std::nullopt : std::optional(colors.back()), bold > 0, icon};
    }
};

}  // namespace

std::vector<TextRun> ParseRuns(std::string_view text, bool rich) {
    std::vector<TextRun> runs;
    OpenTags tags;
    std::size_t start = 0;
    // A '<' that opens no tag is stepped over while `start` stays, so it remains in the text. In
    // "a < b <b>c" the first try reads " b <b" and fails; the next finds the real tag, giving "a <
    // b " plain and "c" bold.
    for (std::size_t open = rich ? text.find('<') : text.npos; open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == text.npos) break;
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        // Taken before Apply, because these letters still have the look from before the tag.
        const TextRun before = tags.Run(text.substr(start, open - start));
        // Without the test for '<', a stray "<icon=" would swallow the next tag as part of its
        // name.
        const bool icon = tag.starts_with("icon=") && !Contains(tag, "<");
        if (!icon && !tags.Apply(tag)) continue;
        runs.push_back(before);
        if (icon) runs.push_back(tags.Run(OpenTags::Value(tag), true));
        start = close + 1;
    }
    runs.push_back(tags.Run(text.substr(start)));
    return runs;
}

// The initialiser of lineStep reads `font`, so `font` must stay declared before it.
TextBlock::TextBlock(std::string_view text, const TextStyle& style)
    : font(style.font ? style.font : Font::Body()), lineStep(font->LineHeight() * style.lineSpacing) {
    for (const TextRun& run : ParseRuns(text, style.richText)) {
        if (!run.letters.empty()) Append(run, style);
    }
}

void TextBlock::Append(const TextRun& run, const TextStyle& style) {
    if (run.icon) {
        const Font& icons = *Font::Icons();
        // Brings the middle of the icon's line box to kIconCentre. With a line height of 1.2 and
        // an ascent of 0.9, that middle is 0.33 up after scaling, so the offset is 0.03.
        const Vec2 offset(0, kIconCentre + (icons.LineHeight() / 2 - icons.Ascent()) * kIconScale);
        glyphs.push_back(
            {&icons, {icons.GlyphNamed(EncodeUtf8(run.letters)), 0, kIconScale, offset}, kIconScale, run.color});
        return;
    }
    std::u32string letters = run.letters;
    if (style.upperCase) std::ranges::transform(letters, letters.begin(), &UpperCase);
    const Font& face = run.bold ? font->Bold() : *font;
    for (ShapedGlyph shaped : face.Shape(letters)) {
        // Shaping need not give one glyph for each letter, so the letter is looked up by the index
        // the glyph carries.
        const char32_t letter = letters[shaped.letter];
        shaped.advance = letter < U' ' ? 0 : shaped.advance + style.letterSpacing;
        // Spaces and line ends stay in the list without a font, because Break needs to find them.
        glyphs.push_back({letter <= U' ' ? nullptr : &face, shaped, 1, run.color, letter});
    }
}

// At a width of 5, with glyphs 1 em wide, "aaa bbb" overflows at the second b. The line goes back
// to its state before the space, glyphs 0 to 3 exclusive, and the walk resumes at glyph 4, the
// first b. Without splitWords a word that is too long keeps its line and exceeds the width.
std::vector<TextBlock::Line> TextBlock::Break(float width, bool splitWords) const {
    std::vector<Line> broken;
    Line line;
    std::optional<Line> toLastSpace;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        // A space never overflows, so it can hang past the edge. Each line takes at least one
        // glyph, or a width narrower than a glyph would never let the loop advance.
        const bool overflows =
            glyph.letter != U' ' && i > line.first && line.width + glyph.shaped.advance > width + kRoundingSlack;
        if (glyph.letter == U'\n' || (overflows && (toLastSpace || splitWords))) {
            const bool atSpace = glyph.letter != U'\n' && toLastSpace;
            broken.push_back(atSpace ? *toLastSpace : line);
            const std::size_t next = broken.back().end + (atSpace || glyph.letter == U'\n' ? 1 : 0);
            line = {next, next};
            toLastSpace.reset();
            i = next - 1;
            continue;
        }
        if (glyph.letter == U' ' && i > line.first) toLastSpace = line;
        line.end = i + 1;
        line.width += glyph.shaped.advance;
    }
    broken.push_back(line);
    return broken;
}

// The first line takes a full line height and each further one a lineStep: with 1.2 and 1.8, three
// lines are 4.8 ems high.
Vec2 TextBlock::Extent(const std::vector<Line>& broken) const {
    return {std::ranges::max(broken, {}, &Line::width).width,
            font->LineHeight() + lineStep * static_cast<float>(broken.size() - 1)};
}

Vec2 TextBlock::Measure(float width, const TextStyle& style) const {
    return Extent(Break(style.wrap && width > 0 ? width / style.fontSize : kUnbounded, true)) * style.fontSize;
}

void TextBlock::Fit(Vec2 box, const TextStyle& style) {
    const auto room = [&] { return style.wrap && box.x > 0 ? box.x / fontSize : kUnbounded; };
    fontSize = style.fontSize;
    // The room in ems grows as the size shrinks, so lines are broken anew at each step: 24, 22.8,
    // 21.66 and so on. The floor of 1 ends the loop even when minFontSize is 0.
    while (style.bestFit && fontSize > std::max(style.minFontSize, 1.0f)) {
        // Words are left whole here, so one that is too wide makes the text shrink; only the final
        // Break may split it.
        const Vec2 needed = Extent(Break(room(), false)) - Vec2(kRoundingSlack, kLeadingSlack);
        if (glm::all(glm::lessThanEqual(needed * fontSize, box))) break;
        fontSize = std::max(style.minFontSize, fontSize * kShrinkStep);
    }
    lines = Break(room(), true);
}

}  // namespace dentwell
