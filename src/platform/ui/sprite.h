#pragma once

#include "platform/ui/rect_transform.h"

namespace dentwell {

class Texture;

/// A picture for an `Image`. As a field: `icon/star` for a glyph of the icon font, the path of a PNG, JPEG or SVG
/// file, or a definition such as `{texture: ui/frame.png, border: 12}`.
class Sprite final : public Resource {
public:
    static std::shared_ptr<Sprite> LoadFile(std::string_view path);
    /// Throws when the icon font has no glyph of that name.
    static Asset<Sprite> Icon(std::string_view name);
    static Asset<Sprite> Of(Asset<Texture> texture);

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Empty for an icon.
    const Asset<Texture>& GetTexture() const { return texture; }
    unsigned IconGlyph() const { return glyph; }
    /// The pixels along each edge that are not stretched.
    const Insets& Border() const { return border; }

private:
    Asset<Texture> texture;
    std::string icon;
    Insets border;
    unsigned glyph = 0;
};

}  // namespace dentwell
