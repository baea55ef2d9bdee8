#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/render/bitmap.h"

namespace dentwell {

/// A picture to draw with; uv (0, 0) is its bottom left. A field takes a file ("pictures/logo.png", ".jpg", ".svg") or
/// a definition. A generator is a registered subclass that calls `SetBitmap` in `OnLoaded` and says so in
/// `RemakesPixels`: once the GPU has its copy, such a texture lets go of its pixels and makes them again when asked.
class Texture : public Resource {
public:
    bool repeat = true;   // else the edge is clamped; files are clamped unless a definition says otherwise
    bool mipmaps = true;  // off for atlases that change often
    bool smooth = true;   // else pixels are squares
    /// Off for a page that is only written into and drawn from, as an atlas's: once the GPU has its copy, it holds
    /// only what was written since, until that is sent, and its pixels cannot be read.
    bool keepsPixels = true;

    Texture() = default;
    explicit Texture(Bitmap pixels) { SetBitmap(std::move(pixels)); }
    static std::shared_ptr<Texture> LoadFile(std::string_view path);

    /// `repeat`, `mipmaps` and `smooth`.
    void Describe(Fields& fields) override;

    virtual glm::ivec2 Size() const { return image.size; }
    /// Remakes the pixels if they were let go of.
    const Bitmap& GetBitmap() const;
    void SetBitmap(Bitmap pixels);
    /// Every pixel that colour. They are made only when read or written, and let go of once the GPU has its copy,
    /// until the first write.
    void SetBlank(glm::ivec2 size, Pixel fill);
    /// Replaces a part, given by its bottom left corner; only the rows it covers are sent to the GPU again.
    void Write(glm::ivec2 corner, const Bitmap& part);

    /// Rises with every change.
    std::uint64_t Version() const { return version; }
    /// Pixels by their bottom left corner and their size.
    struct Part {
        glm::ivec2 corner;
        glm::ivec2 size;

        int Pixels() const { return size.x * size.y; }
        bool operator==(const Part&) const = default;
    };
    /// What changed since the last call, in a few parts: letters written here and there are sent alone, not with
    /// all the rows between them.
    std::vector<Part> TakeChangedParts();
    /// Once, after `SetBlank`: the colour that the whole was cleared to beneath the changed parts, so that the GPU
    /// clears its copy instead of being sent every pixel. Take it before the parts.
    std::optional<Pixel> TakeClear() { return std::exchange(clear, std::nullopt); }
    /// For the GPU, once its copy is made: lets go of the pixels where `OnLoaded` can make them again.
    void ReleasePixels();
    /// The pixels that `ReleasePixels` would let go of, to be changed at will, as the GPU takes its copy; none when it
    /// keeps them.
    std::vector<Pixel> TakeReleasablePixels();
    /// Where the pixels are not kept: what was written since the GPU took its copy, each by its bottom left corner.
    std::vector<std::pair<glm::ivec2, Bitmap>> TakeWrittenPieces() { return std::exchange(pieces, {}); }

protected:
    /// True where `MakePixels` makes them from the fields alone.
    virtual bool RemakesPixels() const { return false; }
    /// Makes the pixels again after they were let go of; `OnLoaded` does it, unless it called `SetSizeAlone`.
    virtual void MakePixels() { OnLoaded(); }
    /// For `OnLoaded`: the pixels are made by `MakePixels` when they are first read.
    void SetSizeAlone(glm::ivec2 size);

private:
    void Remake();
    void MarkChanged(Part part);

    Bitmap image;
    bool released = false;
    std::optional<Pixel> blank;  // the colour of every pixel, until something is written
    std::uint64_t version = 0;
    std::vector<Part> changed;
    std::optional<Pixel> clear;                         // beneath `changed`, not yet sent
    std::vector<std::pair<glm::ivec2, Bitmap>> pieces;  // written, not yet sent, where the pixels are not kept
};

/// A file with options: `{Picture: {file: pictures/logo.svg, size: [512, 256], repeat: true}}`.
class Picture : public Texture {
public:
    std::string file;
    Vec2 svgSize;  // pixels; zero keeps the file's own

    Picture() { repeat = false; }
    void Describe(Fields& fields) override;
    /// A PNG, or an SVG at its own size, is decoded when first drawn or read: catalogues name many that only the
    /// garage shows.
    void OnLoaded() override;

protected:
    bool RemakesPixels() const override { return true; }
    void MakePixels() override;

private:
    /// Gives the size alone where that will do and the file can tell it.
    void Read(bool sizeWillDo);
};

/// What a camera draws into when it is that camera's `target`.
class RenderTexture : public Texture {
public:
    Vec2 size{256};  // pixels

    RenderTexture() { repeat = mipmaps = false; }
    void Describe(Fields& fields) override;
    glm::ivec2 Size() const override { return glm::max(glm::ivec2(size), 1); }
};

}  // namespace dentwell
