/*
 * Keeps a texture's pixels in memory only while they are needed, and records what has to be sent
 * to the GPU. A texture may know just its size or a single fill colour; `released` then marks the
 * pixels as absent, and reading or writing makes them through `Remake`. Writes raise the version
 * and gather either changed parts or, where pixels are not kept, separate pieces, which are handed
 * over once by the `Take` methods. Pictures from files use the same path to put off decoding.
 */
#include "platform/render/texture.h"

#include <limits>
#include <tuple>

#include "platform/content/content_files.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<Picture, RenderTexture> kTypes;

// Case matters: "logo.PNG" does not count as a picture.
bool NamesPictureFile(std::string_view path) {
    return path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".jpeg") || path.ends_with(".svg");
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadFile(std::string_view path) {
    if (!NamesPictureFile(path) || !Content::Locate(path)) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->file = path;
    // No definition is read on this path, so the picture keeps its default options and is loaded
    // by hand.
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
    // Remaking is no change of content, yet `SetBitmap` raises the version and marks the whole as
    // changed. Both are put back, or a mere read would cause a full upload.
    const std::uint64_t keptVersion = version;
    std::vector<Part> keptChanges = std::move(changed);
    if (blank) {
        image.pixels.assign(static_cast<std::size_t>(image.size.x) * image.size.y, *blank);
        released = false;
    } else {
        MakePixels();
    }
    version = keptVersion;
    changed = std::move(keptChanges);
}

void Texture::ReleasePixels() { TakeReleasablePixels(); }

std::vector<Pixel> Texture::TakeReleasablePixels() {
    // Pixels may go if they can be made again, if they are one colour, or if nobody may read them.
    // The size stays in `image`, so `Size` still answers afterwards.
    if ((!RemakesPixels() && !blank && keepsPixels) || released) return {};
    released = true;
    return std::exchange(image.pixels, {});
}

void Texture::SetSizeAlone(glm::ivec2 size) {
    SetBitmap({});
    image.size = size;
    changed = {{{0, 0}, size}};
    released = true;
}

void Texture::SetBlank(glm::ivec2 size, Pixel fill) {
    SetSizeAlone(size);
    // Has to follow `SetSizeAlone`, which resets both colours by way of `SetBitmap`. The list of
    // parts is then emptied, as the clear already covers the whole.
    blank = clear = fill;
    changed.clear();
}

void Texture::SetBitmap(Bitmap pixels) {
    released = false;
    blank.reset();
    clear.reset();
    image = std::move(pixels);
    changed = {{{0, 0}, image.size}};
    ++version;
}

void Texture::Write(glm::ivec2 corner, const Bitmap& part) {
    const glm::ivec2 end = corner + part.size;
    if (corner.x < 0 || corner.y < 0 || end.x > image.size.x || end.y > image.size.y) {
        throw Error("a write reaches beyond its texture");
    }
    if (part.pixels.empty()) return;
    // With the old pixels gone for good there is nothing to write into, so the piece is queued by
    // itself and no changed part is marked.
    if (released && !keepsPixels) {
        pieces.emplace_back(corner, part);
        blank.reset();
        ++version;
        return;
    }
    if (released) Remake();
    for (int y = 0; y < part.size.y; ++y) {
        std::copy_n(&part.pixels[static_cast<std::size_t>(y) * part.size.x], part.size.x,
                    &image.At(corner.x, corner.y + y));
    }
    // Only now, since `Remake` above needs the colour to fill the pixels with.
    blank.reset();
    MarkChanged({corner, part.size});
    ++version;
}

// A part joins one that it would enlarge by little more than itself, as the letters along a shelf of an atlas do.
void Texture::MarkChanged(Part part) {
    constexpr int kMostParts = 16;
    constexpr int kSpareRoom = 256;  // pixels that a joined part may send for nothing
    const auto joined = [](const Part& a, const Part& b) {
        const glm::ivec2 corner = glm::min(a.corner, b.corner);
        return Part{corner, glm::max(a.corner + a.size, b.corner + b.size) - corner};
    };
    for (auto other = changed.begin(); other != changed.end();) {
        const Part both = joined(part, *other);
        // Two 10 by 10 parts at x 0 and 12 join to 22 by 10: 220 pixels against a limit of 100 +
        // 100 + 256 = 456. With the second at x 100 the joined part would have 1100, so they stay
        // apart.
        if (both.Pixels() > part.Pixels() + other->Pixels() + kSpareRoom) {
            ++other;
            continue;
        }
        part = both;
        changed.erase(other);
        // The grown part may now reach one that was passed over before, so the search starts
        // again.
        other = changed.begin();
    }
    changed.push_back(part);
    // Past the most, the two that cost least to send together are joined: the letters of a few shelves are sent
    // shelf by shelf, not with the whole page between them.
    while (changed.size() > kMostParts) {
        std::size_t first = 0;
        std::size_t second = 1;
        long long least = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < changed.size(); ++a) {
            for (std::size_t b = a + 1; b < changed.size(); ++b) {
                // Negative when the two overlap, which makes such a pair the first choice.
                const long long added = static_cast<long long>(joined(changed[a], changed[b]).Pixels()) -
                                        changed[a].Pixels() - changed[b].Pixels();
                if (added < least) std::tie(least, first, second) = std::tuple(added, a, b);
            }
        }
        changed[first] = joined(changed[first], changed[second]);
        // `second` is above `first`, so erasing it leaves the joined part in its place.
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

std::vector<Texture::Part> Texture::TakeChangedParts() { return std::exchange(changed, {}); }

void Picture::Describe(Fields& fields) {
    Texture::Describe(fields);
    fields.Required("file", file);
    fields.Optional("size", svgSize);
}

void Picture::OnLoaded() { Read(true); }

// Asks for real pixels; settling for the size again would leave `Remake` with none.
void Picture::MakePixels() { Read(false); }

void Picture::Read(bool sizeWillDo) {
    const std::optional<std::string> bytes = Content::ReadFile(file);
    if (!bytes) throw Error("there is no picture {}", file);
    try {
        std::optional<glm::ivec2> size = sizeWillDo ? Bitmap::SizeOfPng(*bytes) : std::nullopt;
        // An SVG with a `svgSize` of its own skips this and is decoded at once, as is any file
        // that yields no size here.
        if (sizeWillDo && !size && svgSize == Vec2()) size = Bitmap::SizeOfSvg(*bytes);
        if (size) return SetSizeAlone(*size);
        SetBitmap(Bitmap::Decode(*bytes, svgSize));
    } catch (const Error& error) {
        throw ContentError("{}: {}", file, error.what());
    }
}

// The base's options are not read, so a definition cannot turn on `repeat` or `mipmaps`.
void RenderTexture::Describe(Fields& fields) { fields.Optional("size", size); }

}  // namespace dentwell
