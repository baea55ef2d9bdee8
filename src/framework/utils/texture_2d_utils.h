#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/asset.h"

namespace dentwell {
class Sprite;
class Texture;
}  // namespace dentwell

/// Pictures that come from outside the content, and their cache. A failure with a file is logged and gives nothing.
namespace dentwell::Zelq::Texture2DUtils {

/// From the bytes of a PNG or JPEG file; throws on anything else.
Asset<Texture> Create(std::string_view bytes);
std::string EncodeToPNG(const Texture& texture);
std::string EncodeToJPG(const Texture& texture);

Asset<Texture> TryLoad(const std::filesystem::path& path);
/// Deletes a file that holds no picture.
Asset<Sprite> TryLoadSprite(const std::filesystem::path& path);

void CacheLikeIconFor(std::string_view alias, const Texture& texture);
Asset<Sprite> TryLoadIconFor(std::string_view alias);

}  // namespace dentwell::Zelq::Texture2DUtils
