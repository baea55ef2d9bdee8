#include "platform/render/texture.h"

#include "platform/content/content_files.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<Picture, RenderTexture> kTypes;

bool NamesPictureFile(std::string_view path) {
    return path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".jpeg") || path.ends_with(".svg");
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadFile(std::string_view path) {
    if (!NamesPictureFile(path) || !Content::Locate(path)) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->file = path;
    picture->OnLoaded();
    return picture;
}

void Texture::Describe(Fields& fields) {
    fields.Optional("repeat", repeat);
    fields.Optional("mipmaps", mipmaps);
    fields.Optional("smooth", smooth);
}

const Bitmap& Texture::GetBitmap() const {
    // Resources are always made as changeable objects; only the pixels' absence is hidden from a reader.
    if (released) const_cast<Texture*>(this)->Remake();
    return image;
}

void Texture::Remake() {
    const std::uint64_t keptVersion = version;
    const glm::ivec2 keptRows = changedRows;
    if (blank) {
        image.pixels.assign(static_cast<std::size_t>(image.size.x) * image.size.y, *blank);
        released = false;
    } else {
        MakePixels();
    }
    version = keptVersion;
    changedRows = keptRows;
}

void Texture::ReleasePixels() {
    if ((!RemakesPixels() && !blank) || released) return;
    image.pixels = std::vector<Pixel>();
    released = true;
}

void Texture::SetSizeAlone(glm::ivec2 size) {
    SetBitmap({});
    image.size = size;
    changedRows = {0, size.y};
    released = true;
}

void Texture::SetBlank(glm::ivec2 size, Pixel fill) {
    SetSizeAlone(size);
    blank = fill;
}

void Texture::SetBitmap(Bitmap pixels) {
    released = false;
    blank.reset();
    image = std::move(pixels);
    changedRows = {0, image.size.y};
    ++version;
}

void Texture::Write(glm::ivec2 corner, const Bitmap& part) {
    if (released) Remake();
    const glm::ivec2 end = corner + part.size;
    if (corner.x < 0 || corner.y < 0 || end.x > image.size.x || end.y > image.size.y) {
        throw Error("a write reaches beyond its texture");
    }
    if (part.pixels.empty()) return;
    for (int y = 0; y < part.size.y; ++y) {
        std::copy_n(&part.pixels[static_cast<std::size_t>(y) * part.size.x], part.size.x,
                    &image.At(corner.x, corner.y + y));
    }
    blank.reset();
    const bool hadNone = changedRows.x == changedRows.y;
    changedRows = {hadNone ? corner.y : std::min(changedRows.x, corner.y), std::max(changedRows.y, end.y)};
    ++version;
}

glm::ivec2 Texture::TakeChangedRows() { return std::exchange(changedRows, {}); }

void Picture::Describe(Fields& fields) {
    Texture::Describe(fields);
    fields.Required("file", file);
    fields.Optional("size", svgSize);
}

void Picture::OnLoaded() { Read(true); }

void Picture::MakePixels() { Read(false); }

void Picture::Read(bool sizeWillDo) {
    const std::optional<std::string> bytes = Content::ReadFile(file);
    if (!bytes) throw Error("there is no picture {}", file);
    try {
        std::optional<glm::ivec2> size = sizeWillDo ? Bitmap::SizeOfPng(*bytes) : std::nullopt;
        if (sizeWillDo && !size && svgSize == Vec2()) size = Bitmap::SizeOfSvg(*bytes);
        if (size) return SetSizeAlone(*size);
        SetBitmap(Bitmap::Decode(*bytes, svgSize));
    } catch (const Error& error) {
        throw ContentError("{}: {}", file, error.what());
    }
}

void RenderTexture::Describe(Fields& fields) { fields.Optional("size", size); }

}  // namespace dentwell
