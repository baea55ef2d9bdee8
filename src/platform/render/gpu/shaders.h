#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/render/gpu/gl_object.h"

namespace dentwell {

/// A pair of files in content/shaders/.
enum class ShaderKind { Surface, Shadow, Sky, Flat, Edges };

/// The files of content/shaders/ that the programs of one kind are built from.
std::vector<std::string> ShaderFilesOf(ShaderKind kind);

/// Each is a macro in the shaders. A software rasteriser runs both sides of a branch, so what a material does not
/// use must be compiled out.
enum ShaderFeature : unsigned {
    kUvMapped = 1u << 0,
    kWorldMapped = 1u << 1,
    kVariation = 1u << 2,
    kGlossy = 1u << 3,
    kUnlit = 1u << 4,
    kCutout = 1u << 5,
    kBlended = 1u << 6,
    kShadows = 1u << 7,
    kSoftShadows = 1u << 8,
    kStars = 1u << 9,
    kTextured = 1u << 10,
    kDistanceField = 1u << 11,
    kInWorld = 1u << 12,
    kPlain = 1u << 13,           // the picture is only stretched, not smoothed
    kFarShadowsOnly = 1u << 14,  // no near map is drawn
    kSameSize = 1u << 15,        // the picture has the screen's pixels, so a square of four can share its reads
};

enum TextureUnit { kPictureUnit, kNoiseUnit, kShadowUnit };

struct ShaderVariant {
    ShaderKind kind = ShaderKind::Surface;
    unsigned features = 0;
    int lamps = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the comparison for a pointer
    auto operator<=>(const ShaderVariant&) const = default;
};

/// Every program takes its own values through the same three uniforms.
class ShaderProgram {
public:
    explicit ShaderProgram(const ShaderVariant& variant);
    /// From the text that `read` gives for each file of content/shaders/, for a thread that does not read content.
    ShaderProgram(const ShaderVariant& variant, const std::function<std::string(std::string_view file)>& read);

    void Use() const;
    void SetModel(const Mat4& matrix) const;
    void SetValues(std::span<const Vec4> vectors) const;
    void SetLamps(std::span<const Vec4> vectors) const;

private:
    GlObject program{GlObject::Kind::Program};
    int model = -1;
    int values = -1;
    int lamps = -1;
};

/// The compiled programs. Each takes a software rasteriser over a megabyte, so those that a new scene does not draw
/// with in its first picture, the last scene's or another quality level's, are freed after it.
class Shaders {
public:
    /// Compiles it if this is its first use.
    const ShaderProgram& Use(const ShaderVariant& variant);
    bool Has(const ShaderVariant& variant) const { return programs.contains(variant); }
    /// Whether one more program may be compiled in this picture for something that can wait, and counts it.
    bool MayCompileLate();
    /// Before each picture.
    void BeginFrame() { lateAllowance = kLateProgramsAFrame; }
    /// Before the first picture of a scene.
    void BeginScene();
    /// Frees, once after a scene's first picture, what that picture did not use.
    void DropUnused();

private:
    struct Entry {
        explicit Entry(const ShaderVariant& variant) : program(variant) {}
        ShaderProgram program;
        std::uint64_t scene = 0;  // the last that used it
    };

    /// Compiling one takes tens of milliseconds; from the disk cache, a few.
    static constexpr int kLateProgramsAFrame = 2;

    std::map<ShaderVariant, Entry> programs;
    int lateAllowance = 0;
    const ShaderProgram* current = nullptr;
    std::uint64_t scene = 0;
    bool sweepPending = false;
};

}  // namespace dentwell
