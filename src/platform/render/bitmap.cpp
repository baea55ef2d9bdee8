#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/core/error.h"

namespace dentwell {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 90;

void* RowFromBottom(SDL_Surface& surface, int row) {
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - row) * surface.pitch;
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 dimensions, Pixel fill)
    : size(glm::max(dimensions, 0)), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes, glm::ivec2 svgSize) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) throw Error("not a picture: it is empty");
    const Surface decoded(
        IMG_isSVG(source) ? IMG_LoadSizedSVG_RW(source, svgSize.x, svgSize.y) : IMG_Load_RW(source, 0),
        SDL_FreeSurface);
    SDL_RWclose(source);
    const Surface plain(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
    if (!plain) throw Error("not a picture: {}", SDL_GetError());

    Bitmap image({plain->w, plain->h});
    for (int y = 0; y < image.size.y; ++y) {
        std::copy_n(static_cast<const Pixel*>(RowFromBottom(*plain, y)), image.size.x, &image.At(0, y));
    }
    return image;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface) {
        const auto width = static_cast<std::size_t>(size.x);
        for (int y = 0; y < size.y; ++y)
            std::memcpy(RowFromBottom(*surface, y), &pixels[y * width], width * sizeof(Pixel));
        const int status = file.extension() == ".jpg" ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality)
                                                      : IMG_SavePNG(surface.get(), file.c_str());
        if (status == 0) return;
    }
    throw Error("cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace dentwell
