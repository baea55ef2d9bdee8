#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/render/bitmap.h"

namespace dentwell {

/// Lengths are ems.
struct ShapedGlyph {
    unsigned id = 0;
    unsigned letter = 0;  // the index of the first letter it stands for
    float advance = 0;
    Vec2 offset;
};

/// White, with the coverage or the distance in alpha.
struct GlyphPicture {
    Bitmap bitmap;
    Vec2 corner;  // pixels from the pen to its bottom left
};

/// A typeface, from `file` in the content's or the system's font folders. A missing one ends the program.
class Font final : public Resource {
public:
    /// How many pixels a distance field reaches from the edge, either way.
    static constexpr int kDistanceSpread = 8;

    static Asset<Font> Body();
    static Asset<Font> Icons();

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const Font& Bold() const { return bold ? *bold : *this; }
    /// Tells typefaces apart for the length of the run.
    std::size_t Id() const { return id; }
    /// In ems above the baseline, and from one baseline to the next.
    float Ascent() const { return ascent; }
    float LineHeight() const { return lineHeight; }

    std::vector<ShapedGlyph> Shape(std::u32string_view letters) const;
    /// The one glyph that the name is a ligature for; 0 when there is none.
    unsigned GlyphNamed(std::string_view name) const;
    /// `grow` fattens it by so many pixels all round.
    GlyphPicture Draw(unsigned glyph, float emPixels, float grow) const;
    GlyphPicture DrawDistances(unsigned glyph, float emPixels) const;

private:
    struct Face;

    std::string file;
    Asset<Font> bold;
    std::shared_ptr<Face> face;
    std::size_t id = 0;
    float ascent = 0;
    float lineHeight = 0;
};

}  // namespace dentwell
