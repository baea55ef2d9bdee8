/*
 * Decodes and encodes pictures and keeps icons as PNG files in the cache folder. Saving and
 * loading an icon derive the path from the alias in the same way, so the same alias finds the file
 * again. The loading functions report failure as an empty asset, while Create and the encoders let
 * exceptions through to their caller.
 */
#include "framework/utils/texture_2d_utils.h"

#include "framework/log/zelq_debug.h"
#include "framework/settings/const_settings.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite.h"

namespace dentwell::Zelq::Texture2DUtils {
namespace {

/// The encoders write only to files, and choose the format by the name.
std::string EncodeAs(const Texture& texture, std::string_view fileName) {
    // The folder has to stay until the file is read back. As a named local it is destroyed only
    // after the return value has been made.
    const Files::TemporaryFolder scratch;
    texture.GetBitmap().Save(scratch.Path() / fileName);
    return Files::Read(scratch.Path() / fileName).value();
}

}  // namespace

Asset<Texture> Create(std::string_view bytes) { return MakeAsset<Texture>(Bitmap::Decode(bytes)); }

std::string EncodeToPNG(const Texture& texture) { return EncodeAs(texture, "picture.png"); }

std::string EncodeToJPG(const Texture& texture) { return EncodeAs(texture, "picture.jpg"); }

Asset<Texture> TryLoad(const std::filesystem::path& path) {
    Asset<Texture> texture;
    TryLogged("Read texture", [&] {
        // A file that can't be read leaves the texture empty, and so does an exception from
        // Create, which ends inside TryLogged.
        if (const auto bytes = Files::Read(path)) texture = Create(*bytes);
    });
    return texture;
}

Asset<Sprite> TryLoadSprite(const std::filesystem::path& path) {
    // A file that isn't there is an ordinary miss, so it returns before the error message and the
    // deletion. With the error code, a failed check counts as a miss too and does not throw.
    if (std::error_code error; !std::filesystem::exists(path, error)) return nullptr;
    if (const Asset<Texture> texture = TryLoad(path)) return Sprite::Of(texture);
    Log::Error("Can't read content at {}", path.string());
    // With the file gone, the next call takes the quiet path of a miss, and the icon can be saved
    // afresh.
    TryLogged("Delete corrupted cache", [&] { std::filesystem::remove(path); });
    return nullptr;
}

void CacheLikeIconFor(std::string_view alias, const Texture& texture) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    // The picture is encoded inside the lambda, so a failure there is logged like one in writing
    // and does not reach the caller.
    if (path) TryLogged("Save Icon.", [&] { Files::WriteAtomically(*path, EncodeToPNG(texture)); });
}

Asset<Sprite> TryLoadIconFor(std::string_view alias) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    return path ? TryLoadSprite(*path) : nullptr;
}

}  // namespace dentwell::Zelq::Texture2DUtils
