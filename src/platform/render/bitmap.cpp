/*
 * Converts between encoded pictures and a plain array of RGBA pixels, and reads the size of a PNG
 * or SVG from its bytes without decoding it. SDL surfaces start at the top row and a Bitmap at the
 * bottom one, so loading and saving both go through RowFromBottom, which flips them. The size
 * readers return nothing when they cannot tell, but a PNG that starts properly and then breaks off
 * is an error, as are failures to decode or save.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>

#include "platform/core/error.h"

namespace dentwell {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 90;

// In a surface 4 rows high, row 0 is the surface's row 3. The step is the pitch rather than the
// width, since SDL may pad its rows.
void* RowFromBottom(SDL_Surface& surface, int row) {
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - row) * surface.pitch;
}

}  // namespace

// Negative sides become 0 before the area is taken; cast to an unsigned type they would ask for a
// huge array. The pixel count reads `size`, so that member has to be initialised first.
Bitmap::Bitmap(glm::ivec2 dimensions, Pixel fill)
    : size(glm::max(dimensions, 0)), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes, glm::ivec2 svgSize) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) throw Error("not a picture: it is empty");
    // The requested size matters only for an SVG; other pictures keep their own. Neither call
    // closes the source, so it is closed below whether or not decoding worked.
    const Surface decoded(
        IMG_isSVG(source) ? IMG_LoadSizedSVG_RW(source, svgSize.x, svgSize.y) : IMG_Load_RW(source, 0),
        SDL_FreeSurface);
    SDL_RWclose(source);
    // Whatever the file's format, this gives four bytes a pixel in the order R, G, B, A, so that
    // rows can be copied as Pixels. A failed decode skips the conversion, which leaves the
    // decoder's own message for the error.
    const Surface plain(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
    if (!plain) throw Error("not a picture: {}", SDL_GetError());

    Bitmap image({plain->w, plain->h});
    for (int y = 0; y < image.size.y; ++y) {
        std::copy_n(static_cast<const Pixel*>(RowFromBottom(*plain, y)), image.size.x, &image.At(0, y));
    }
    return image;
}

// Walks the chunks from the signature to IEND, so a file cut off after its header is still
// noticed. Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte check: a 13-byte
// IHDR at 8 puts the next chunk at 8 + 12 + 13 = 33.
std::optional<glm::ivec2> Bitmap::SizeOfPng(std::string_view bytes) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kChunkFrame = 12;  // length, type and check
    constexpr std::uint32_t kLargestSide = 1u << 15;
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Big-endian. Without the cast, a byte above 127 could be sign-extended and overwrite the
        // higher bits.
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
        return value;
    };
    std::optional<glm::ivec2> size;
    for (std::size_t at = kSignature.size(); at + kChunkFrame <= bytes.size();) {
        const std::uint32_t length = number(at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // The loop's condition keeps this subtraction from wrapping, whereas adding a huge length
        // to `at` might overflow.
        if (length > bytes.size() - at - kChunkFrame) break;
        if (!size) {
            const std::uint32_t width = length >= 8 ? number(at + 8) : 0, height = length >= 8 ? number(at + 12) : 0;
            // Only the first chunk gets here without a size, so IHDR has to come first.
            if (type != "IHDR" || width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) break;
            size = glm::ivec2(width, height);
        }
        if (type == "IEND") return size;
        at += kChunkFrame + length;
    }
    throw Error("not a picture: the PNG file is broken or cut short");
}

std::optional<glm::ivec2> Bitmap::SizeOfSvg(std::string_view bytes) {
    const std::size_t start = bytes.find("<svg");
    const std::size_t end = bytes.find('>', start);
    if (start == bytes.npos || end == bytes.npos) return std::nullopt;
    const std::string_view tag = bytes.substr(start, end - start);
    // Accepts whole positive numbers only: "64" gives 64, while "100%", "24px" and "12.5" give
    // nothing, because characters are left over. The tag starts with "<svg", so a match always has
    // a character before it to test.
    const auto pixels = [&](std::string_view attribute) -> std::optional<int> {
        for (std::size_t at = tag.find(attribute); at != tag.npos; at = tag.find(attribute, at + 1)) {
            if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // not "stroke-width"
            const std::size_t from = at + attribute.size();
            const std::string_view value = tag.substr(from, tag.find('"', from) - from);
            int number = 0;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            const bool whole = error == std::errc() && stop == value.data() + value.size() && number > 0;
            return whole ? std::optional(number) : std::nullopt;
        }
        return std::nullopt;
    };
    const std::optional<int> width = pixels("width=\""), height = pixels("height=\"");
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

void Bitmap::Save(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface) {
        const auto width = static_cast<std::size_t>(size.x);
        for (int y = 0; y < size.y; ++y)
            std::memcpy(RowFromBottom(*surface, y), &pixels[y * width], width * sizeof(Pixel));
        // Only the exact extension ".jpg" gives a JPEG; any other name is written as PNG.
        const int status = file.extension() == ".jpg" ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality)
                                                      : IMG_SavePNG(surface.get(), file.c_str());
        if (status == 0) return;
    }
    throw Error("cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace dentwell
