/*
 * Makes a picture from either a texture or a glyph of the icon font. LoadFile decides by the
 * prefix of the path, Icon adds that prefix and loads through Resources, and a definition read
 * through Describe gets its glyph in OnLoaded.
 */
#include "platform/ui/sprite.h"

#include "platform/prelude.h"
#include "platform/render/texture.h"
#include "platform/ui/font.h"

namespace dentwell {
namespace {

constexpr std::string_view kIconPrefix = "icon/";

const Registered<Sprite> kTypes;

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadFile(std::string_view path) {
    const auto sprite = std::make_shared<Sprite>();
    if (path.starts_with(kIconPrefix)) {
        sprite->glyph = Font::Icons()->GlyphNamed(path.substr(kIconPrefix.size()));
    } else {
        sprite->texture = Texture::LoadFile(path);
    }
    // Glyph 0 counts as no glyph, so a sprite left without a texture as well becomes null.
    return sprite->glyph != 0 || sprite->texture ? sprite : nullptr;
}

Asset<Sprite> Sprite::Icon(std::string_view name) {
    Asset<Sprite> sprite = Resources::Load<Sprite>(fmt::format("{}{}", kIconPrefix, name));
    if (!sprite) throw Error("there is no icon named {}", name);
    return sprite;
}

Asset<Sprite> Sprite::Of(Asset<Texture> texture) {
    Asset<Sprite> sprite = MakeAsset<Sprite>();
    sprite->texture = std::move(texture);
    return sprite;
}

void Sprite::Describe(Fields& fields) {
    fields.Optional("texture", texture);
    fields.Optional("icon", icon);
    fields.Optional("border", border);
}

void Sprite::OnLoaded() {
    if (!icon.empty()) glyph = Icon(icon)->glyph;
    // The two sides are equal when both or neither are set, so exactly one must be.
    if ((glyph != 0) == static_cast<bool>(texture)) throw Error("a sprite needs either a texture or an icon");
}

}  // namespace dentwell
