#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace dentwell {

class Font;
struct TextBlock;

/// How a text is set. Sizes are canvas units.
struct TextStyle {
    Asset<Font> font;  // empty is the body font
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    /// Shrinks the text from `fontSize`, as far as `minFontSize`, until it fits its rectangle.
    bool bestFit = false;
    float minFontSize = 8;
    /// Reads `<b>`, `<color=red>` and `<color=#rrggbb>`; `<icon=star>` is a glyph of the icon font.
    bool richText = true;
    bool upperCase = false;
    float lineSpacing = 1;
    float letterSpacing = 0;  // in ems

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 label, plain or rich, on the screen or in the world. It lets pointers through unless told otherwise.
/// Setting the text costs nothing until somebody measures or draws it.
class Text final : public Graphic, public ILayoutSource {
public:
    struct Outline {
        float width = 0;
        Color color = kBlack;
        void Describe(Fields& fields);
    };

    struct Shadow {
        Vec2 offset;
        Color color = kBlack.WithAlpha(0.45f);
        void Describe(Fields& fields);
    };

    Text();
    ~Text() override;
    void Describe(Fields& fields) override;
    void Paint(UiMesh& mesh) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Without its tags.
    std::string PlainText() const;
    /// Draws the letters of `sample` into the atlas at the size that this text would show them, and shows nothing, so
    /// that a text first shown in play finds its letters there instead of drawing them in that frame.
    void PrepareLetters(std::string_view sample);

    void SetFontSize(float size);
    void SetAlignment(TextAnchor alignment);
    void SetBestFit(bool bestFit);
    void SetRichText(bool richText);

    /// The width without wrapping, or the height at the present width.
    std::optional<float> PreferredSize(int axis) override;
    /// What it takes up as it is drawn, after wrapping and shrinking.
    Vec2 DrawnSize();

    Outline outline;
    Shadow shadow;
    bool showCaret = false;  // after the last letter

private:
    const TextBlock& Block();
    void Invalidate();
    /// Gives the pen after the last glyph.
    Vec2 PaintGlyphs(UiMesh& mesh, const TextBlock& set) const;

    std::string text;
    TextStyle style;
    std::unique_ptr<TextBlock> block;
    std::optional<Vec2> blockBox;  // the size that `block` was set for
};

}  // namespace dentwell
