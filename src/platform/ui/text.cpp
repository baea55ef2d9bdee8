/*
 * Keeps a label's string and style, and builds a TextBlock from them when a size or a picture is
 * asked for. Setters that affect the glyphs or the lines drop that block through Invalidate; Block
 * builds it again, and refits it when the rectangle has changed size. Paint walks the fitted
 * glyphs for shadow, outline and letters. PrepareLetters sends a block of its own down the same
 * path.
 */
#include "platform/ui/text.h"

#include "platform/prelude.h"
#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_block.h"
#include "platform/ui/utf8.h"

namespace dentwell {
namespace {

constexpr Rect kCaret{{0.04f, -0.15f}, {0.07f, 1}};  // ems from the pen

/// Calls `visit` with each glyph and its pen, and gives the pen after the last.
template <class Visit>
Vec2 WalkGlyphs(const TextBlock& block, const Rect& rect, Vec2 alignment, const Visit& visit) {
    const float size = block.fontSize;
    const float height = block.Size().y;
    Vec2 pen;
    // The y axis points up, so the first baseline lies one ascent below the top of the block. In a
    // rectangle from 0 to 100, a block 30 high, centred, at size 20 with an ascent of 0.8, has its
    // top at 65 and its baseline at 49.
    float baseline = rect.min.y + (rect.size.y - height) * alignment.y + height - block.font->Ascent() * size;
    for (const TextBlock::Line& line : block.lines) {
        pen = {rect.min.x + (rect.size.x - line.width * size) * alignment.x, baseline};
        for (std::size_t i = line.first; i < line.end; ++i) {
            const TextBlock::Glyph& glyph = block.glyphs[i];
            // Spaces and control characters have no font: they are not drawn, but their advance
            // still counts.
            if (glyph.font) visit(glyph, pen + glyph.shaped.offset * size);
            pen.x += glyph.shaped.advance * size;
        }
        baseline -= block.lineStep * size;
    }
    return pen;
}

const Registered<Text> kTypes;

}  // namespace

void Text::Outline::Describe(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("color", color);
}

void Text::Shadow::Describe(Fields& fields) {
    fields.Optional("offset", offset);
    fields.Optional("color", color);
}

Text::Text() { raycastTarget = false; }
// Defined here because the header only declares TextBlock, and destroying the unique_ptr needs the
// whole type.
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("font", style.font);
    fields.Optional("fontSize", style.fontSize);
    fields.Optional("alignment", style.alignment);
    fields.Optional("wrap", style.wrap);
    fields.Optional("bestFit", style.bestFit);
    fields.Optional("minFontSize", style.minFontSize);
    fields.Optional("richText", style.richText);
    fields.Optional("upperCase", style.upperCase);
    fields.Optional("lineSpacing", style.lineSpacing);
    fields.Optional("letterSpacing", style.letterSpacing);
    fields.Optional("outline", outline);
    fields.Optional("shadow", shadow);
    fields.Operation("SetText", this, &Text::SetText);
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Invalidate();
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextRun& run : ParseRuns(text, style.richText)) {
        // An icon's letters are its name, not something the reader sees.
        if (!run.icon) plain += EncodeUtf8(run.letters);
    }
    return plain;
}

void Text::SetFontSize(float size) {
    style.fontSize = size;
    Invalidate();
}

// Needs no Invalidate: alignment shapes no glyph and breaks no line, and PaintGlyphs reads it at
// each painting.
void Text::SetAlignment(TextAnchor alignment) { style.alignment = alignment; }

void Text::SetBestFit(bool bestFit) {
    style.bestFit = bestFit;
    Invalidate();
}

void Text::SetRichText(bool richText) {
    style.richText = richText;
    Invalidate();
}

void Text::Invalidate() {
    if (!block) return;  // nobody has measured it, so no layout rests on it
    block.reset();
    // Forces a Fit in Block even when the rectangle has kept its size; a new block has no lines
    // and a size of 0 until then.
    blockBox.reset();
    Layout::MarkDirty(*this);
}

const TextBlock& Text::Block() {
    if (!block) block = std::make_unique<TextBlock>(text, style);
    const Vec2 box = rectTransform().Size();
    // An empty blockBox differs from every size, so the first call fits as well.
    if (std::exchange(blockBox, box) != box) block->Fit(box, style);
    return *block;
}

std::optional<float> Text::PreferredSize(int axis) {
    // Rounded up, so that a width of 41.2 asks for 42 and the text does not wrap for want of a
    // fraction. Measures at the style's size, not at the one bestFit has shrunk to.
    return std::ceil(Block().Measure(axis == 0 ? 0 : rectTransform().Width(), style)[axis]);
}

Vec2 Text::DrawnSize() { return Block().Size(); }

void Text::Paint(UiMesh& mesh) {
    const TextBlock& set = Block();
    const Vec2 pen = PaintGlyphs(mesh, set);
    if (showCaret) {
        PaintShape(mesh, {mesh.Snapped(Rect{pen + kCaret.min * set.fontSize, kCaret.size * set.fontSize}), GetColor()},
                   {});
    }
}

Vec2 Text::PaintGlyphs(UiMesh& mesh, const TextBlock& set) const {
    const auto paint = [&](Vec2 shift, float grow, std::optional<Color> fixed) {
        const auto add = [&](const TextBlock::Glyph& glyph, Vec2 pen) {
            const Color own = fixed ? *fixed : glyph.color.value_or(GetColor().WithAlpha(1));
            // Each pass is faded by Alpha(): a shadow of alpha 0.45 at an Alpha() of 0.5 is drawn
            // at 0.225.
            mesh.AddGlyph(*glyph.font, glyph.shaped.id, pen + shift, set.fontSize * glyph.scale,
                          own.WithAlpha(own.a * Alpha()), grow);
        };
        return WalkGlyphs(set, rectTransform().LocalRect(), AnchorPoint(style.alignment), add);
    };
    // Later passes cover earlier ones, so the letters come last. The shadow grows by the outline's
    // width to match the outlined letters.
    if (shadow.offset != Vec2()) paint(shadow.offset, outline.width, shadow.color);
    if (outline.width > 0) paint({}, outline.width, outline.color);
    return paint({}, 0, std::nullopt);
}

void Text::PrepareLetters(std::string_view sample) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    const Canvas& root = canvas->RootCanvas();
    const float scale = root.ScaleFactor();
    // A separate block leaves the cached one and the layout alone. With bestFit the size depends
    // on the rectangle, so the rectangle should have its final size before this is called.
    TextBlock set(sample, style);
    set.Fit(rectTransform().Size(), style);
    DrawList unseen;
    UiMesh mesh(unseen, scale, root.Mode() == RenderMode::WorldSpace);
    // The atlas files screen glyphs by pixel size and growth, so the canvas scale must be the one
    // used for painting, or other pictures would be prepared.
    mesh.Begin({.place = {{}, {scale, 0}, {0, scale}}});
    PaintGlyphs(mesh, set);
}

}  // namespace dentwell
