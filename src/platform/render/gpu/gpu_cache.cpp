#include "platform/render/gpu/gpu_cache.h"

#include <GLES3/gl3.h>

#include <span>

#include "platform/geometry/mesh.h"
#include "platform/render/quality.h"

namespace dentwell {
namespace {

/// Each colour channel times alpha, rounded as (c * a + 127) / 255 is, three at once in 16-bit lanes.
Pixel Premultiplied(Pixel pixel) {
    const std::uint64_t alpha = pixel.a;
    std::uint64_t lanes = pixel.r | std::uint64_t{pixel.g} << 16 | std::uint64_t{pixel.b} << 32;
    lanes = lanes * alpha + 0x0080'0080'0080;
    lanes = (lanes + (lanes >> 8 & 0x00ff'00ff'00ff)) >> 8 & 0x00ff'00ff'00ff;
    return {static_cast<std::uint8_t>(lanes), static_cast<std::uint8_t>(lanes >> 16),
            static_cast<std::uint8_t>(lanes >> 32), pixel.a};
}

/// Filtering straight alpha would bleed the colour of clear pixels into the edges.
void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a != 255) pixel = Premultiplied(pixel);
    }
}

std::vector<Pixel> PremultipliedPart(const Bitmap& image, const Texture::Part& part) {
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(part.Pixels()));
    for (int y = part.corner.y; y < part.corner.y + part.size.y; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.size.x + part.corner.x;
        pixels.insert(pixels.end(), row, row + part.size.x);
    }
    Premultiply(pixels);
    return pixels;
}

bool IsPowerOfTwo(int length) { return length > 0 && (length & (length - 1)) == 0; }

/// The next smaller copy, each pixel the mean of the four it covers: of the two beside each other in each row, rounded
/// up, and then of those two means, as a software rasteriser's linear blit gives them, to the bit.
std::vector<Pixel> HalfSize(std::span<const Pixel> pixels, glm::ivec2 size) {
    const glm::ivec2 half = glm::max(size / 2, 1);
    std::vector<Pixel> smaller(static_cast<std::size_t>(half.x) * half.y);
    const auto mean = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a + b + 1) >> 1); };
    for (int y = 0; y < half.y; ++y) {
        const Pixel* lower = &pixels[static_cast<std::size_t>(std::min(2 * y, size.y - 1)) * size.x];
        const Pixel* upper = &pixels[static_cast<std::size_t>(std::min(2 * y + 1, size.y - 1)) * size.x];
        Pixel* row = &smaller[static_cast<std::size_t>(y) * half.x];
        for (int x = 0; x < half.x; ++x) {
            const int left = std::min(2 * x, size.x - 1);
            const int right = std::min(2 * x + 1, size.x - 1);
            const Pixel a = lower[left], b = lower[right], c = upper[left], d = upper[right];
            row[x] = {mean(mean(a.r, b.r), mean(c.r, d.r)), mean(mean(a.g, b.g), mean(c.g, d.g)),
                      mean(mean(a.b, b.b), mean(c.b, d.b)), mean(mean(a.a, b.a), mean(c.a, d.a))};
        }
    }
    return smaller;
}

/// A software rasteriser makes each smaller copy by drawing it, and waits for each before the next: some 60 ms of
/// a level's first picture for its twenty textures. Sides that are powers of two halve evenly down to one pixel, and
/// those copies are made here; odd sides, which the rasteriser filters its own way, are left to it, and then this
/// gives false.
bool SendMipmaps(std::vector<Pixel> pixels, glm::ivec2 size) {
    if (!IsPowerOfTwo(size.x) || !IsPowerOfTwo(size.y)) return false;
    for (int level = 1; size != glm::ivec2(1); ++level) {
        pixels = HalfSize(pixels, size);
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return true;
}

}  // namespace

const GpuMesh& GpuCache::Get(const Asset<Mesh>& mesh) {
    MeshEntry& entry = meshes[mesh.Get()];
    // An expired entry was that of another mesh at the same address.
    if (entry.original.expired() || entry.version != mesh->Version()) {
        entry.original = mesh.Shared();
        entry.version = mesh->Version();
        entry.copy.Upload(*mesh);
    }
    return entry.copy;
}

GpuCache::TextureEntry& GpuCache::EntryOf(const Asset<Texture>& texture) {
    TextureEntry& entry = textures[texture.Get()];
    if (entry.original.expired()) entry = {texture.Shared()};
    return entry;
}

const RenderTarget& GpuCache::TargetOf(const Asset<RenderTexture>& texture) {
    RenderTarget& target = EntryOf(texture).target;
    target.Resize(texture->Size());
    return target;
}

void GpuCache::Bind(const Asset<Texture>& texture) {
    TextureEntry& entry = EntryOf(texture);
    if (entry.target.Framebuffer()) return glBindTexture(GL_TEXTURE_2D, entry.target.ColorTexture());
    if (!entry.copy) entry.copy = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, entry.copy);
    if (entry.version != texture->Version()) Upload(*texture, entry);
    SetSampling(*texture, entry);
}

void GpuCache::Upload(Texture& texture, TextureEntry& entry) {
    // A blank page is sent as its one colour, without making its pixels, and then only what was written on it.
    const std::optional<Pixel> clear = texture.TakeClear();
    std::vector<Texture::Part> parts = texture.TakeChangedParts();
    static const Bitmap kNone;
    const Bitmap& image = clear && parts.empty() ? kNone : texture.GetBitmap();
    const glm::ivec2 size = clear ? texture.Size() : image.size;
    if (clear) {
        const std::vector<Pixel> cleared(static_cast<std::size_t>(size.x) * size.y, Premultiplied(*clear));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, cleared.data());
    } else if (entry.size != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        parts = {{{0, 0}, size}};
    }
    // A whole picture that is let go of once sent is premultiplied where it lies: a copy beside it raised the peak.
    bool mipmapsSent = false;
    if (parts.size() == 1 && parts.front().corner == glm::ivec2(0) && parts.front().size == image.size) {
        if (std::vector<Pixel> pixels = texture.TakeReleasablePixels(); !pixels.empty()) {
            Premultiply(pixels);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.data());
            mipmapsSent = texture.mipmaps && SendMipmaps(std::move(pixels), image.size);
            parts.clear();
        }
    }
    for (const Texture::Part& part : parts) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.corner.x, part.corner.y, part.size.x, part.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, PremultipliedPart(image, part).data());
    }
    if (texture.mipmaps && !mipmapsSent) glGenerateMipmap(GL_TEXTURE_2D);
    entry.size = size;
    entry.version = texture.Version();
    texture.ReleasePixels();
}

void GpuCache::SetSampling(const Texture& texture, TextureEntry& entry) {
    const GLint magnify = texture.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint amongMipmaps = Quality::Current().fineTextures ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLint minify = texture.mipmaps ? amongMipmaps : magnify;
    const int sampling = minify * 4 + (texture.smooth ? 2 : 0) + (texture.repeat ? 1 : 0);
    if (std::exchange(entry.sampling, sampling) == sampling) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void GpuCache::DropUnused() {
    const auto isOrphan = [](const auto& item) { return item.second.original.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

}  // namespace dentwell
