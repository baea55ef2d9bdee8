#include "platform/render/gpu/programs_ahead.h"

#include <GLES3/gl3.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "platform/content/content_files.h"
#include "platform/core/enum_names.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/render/draw_list.h"
#include "platform/render/gpu/context.h"
#include "platform/render/gpu/draw_modes.h"
#include "platform/render/gpu/gpu_mesh.h"
#include "platform/render/gpu/render_target.h"
#include "platform/render/gpu/shadow_maps.h"
#include "platform/render/gpu/view_uniforms.h"
#include "platform/scene/engine.h"

namespace dentwell {
namespace {

constexpr glm::ivec2 kPictureSize{16, 16};
// A software rasteriser compiles a texture's sampling apart for sides that are a power of two and for others.
constexpr int kEvenSide = 16;
constexpr int kOddSide = 24;
constexpr int kNiceness = 10;  // of the thread, as the command nice has it

bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

/// How a level's pictures are sampled. A software rasteriser compiles a program's sampling apart for each.
struct Sampling {
    bool repeats = false;
    bool mipmaps = true;
    int side = kEvenSide;
};

constexpr Sampling kPattern{.repeats = true};
constexpr Sampling kPicture{};                     // from a file, which is clamped at its edges
constexpr Sampling kOddPicture{.side = kOddSide};  // of sides that are not powers of two
constexpr Sampling kAtlas{.mipmaps = false};       // that code writes into

GlObject PictureSampled(const QualityLevel& quality, const Sampling& sampling) {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sampling.side, sampling.side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint minify = GL_LINEAR;
    if (sampling.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        minify = quality.fineTextures ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture;
}

/// As the sky's noise is made.
GlObject Noise() {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kEvenSide, kEvenSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

/// As the shadow maps are made, with sides that are a power of two where theirs are.
GlObject ShadowMapsLike(const QualityLevel& quality) {
    return ShadowMapLayers(IsPowerOfTwo(quality.shadowMapSize) ? kEvenSide : kOddSide);
}

/// What a level's programs draw into and read, in miniature, for one quality level.
class Bench {
public:
    explicit Bench(const QualityLevel& quality)
        : pattern(PictureSampled(quality, kPattern)),
          picture(PictureSampled(quality, kPicture)),
          oddPicture(PictureSampled(quality, kOddPicture)),
          atlas(PictureSampled(quality, kAtlas)),
          shadowMaps(ShadowMapsLike(quality)),
          shadowCaster(ShadowMapsLike(quality)) {
        scene.Resize(kPictureSize, quality.samples);
        screen.Resize(kOddSide * glm::ivec2(1));
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D_ARRAY, shadowMaps);
        glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
        glBindTexture(GL_TEXTURE_2D, noise);
        glActiveTexture(GL_TEXTURE0 + kPictureUnit);

        glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, shadowCaster, 0, 0);

        const ViewUniforms view{};
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(view), &view, GL_STREAM_DRAW);

        glBindVertexArray(flatSpeck.layout);
        glBindBuffer(GL_ARRAY_BUFFER, flatSpeck.corner);
        DescribeDrawVertices();
    }

    /// With the state that the frame's painters draw it with. Each speck compiles a variant of its own, so between
    /// two it asks `goesOn` whether to go on, and says whether it drew them all.
    bool Draw(const ShaderVariant& variant, const std::function<bool()>& goesOn) {
        const bool blends = (variant.features & kBlended) != 0;
        switch (variant.kind) {
            case ShaderKind::Surface:
                scene.Bind();
                modes.Set({.writesDepth = !blends, .blends = blends, .cullsBacks = true});
                // What is mapped on the world has a pattern; what is mapped by its corners, a pattern or a picture.
                if (!(variant.features & kUvMapped)) return DrawEachLayout({pattern}, goesOn);
                return DrawEachLayout({pattern, picture, oddPicture}, goesOn);
            case ShaderKind::Shadow:
                glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
                glViewport(0, 0, kEvenSide, kEvenSide);
                modes.Set({.depthBias = -1});
                return DrawEachLayout(goesOn);
            case ShaderKind::Sky:
                scene.Bind();
                modes.Set({.writesDepth = false});
                CoverTarget();
                return true;
            case ShaderKind::Flat:
                if (!(variant.features & kInWorld)) {
                    screen.Bind();
                    modes.Set({.testsDepth = false, .blends = true});
                    return DrawFlat(variant, goesOn);
                }
                // In the world, behind what is nearer or, as labels, on top.
                scene.Bind();
                for (const bool onTop : {false, true}) {
                    modes.Set({.testsDepth = !onTop, .writesDepth = false, .blends = true, .depthBias = 1});
                    if (!DrawFlat(variant, goesOn)) return false;
                }
                return true;
            case ShaderKind::Edges:
                screen.Bind();
                modes.Set({.testsDepth = false});
                glBindTexture(GL_TEXTURE_2D, pictureOfTheScene.ColorTexture());
                CoverTarget();
                return true;
        }
        return true;
    }

private:
    /// One corner, drawn as a triangle of no size: the shaders run for the corner and fill no pixel. The
    /// rasteriser compiles the vertex shader for the layout of the corners it reads, so there is one of each.
    template <class Vertex>
    struct Speck {
        Speck() {
            glBindVertexArray(layout);
            glBindBuffer(GL_ARRAY_BUFFER, corner);
            const Vertex vertex{};
            glBufferData(GL_ARRAY_BUFFER, sizeof(vertex), &vertex, GL_STATIC_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
            constexpr std::array<std::uint32_t, 3> kNumbers{};
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kNumbers), kNumbers.data(), GL_STATIC_DRAW);
        }
        void Draw() const {
            glBindVertexArray(layout);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        }

        GlObject layout{GlObject::Kind::VertexArray};
        GlObject corner{GlObject::Kind::Buffer};
        GlObject indices{GlObject::Kind::Buffer};
    };

    /// Text and the particles' sprites are in atlases; icons and pictures are drawn too.
    bool DrawFlat(const ShaderVariant& variant, const std::function<bool()>& goesOn) const {
        if (!(variant.features & kTextured)) {
            flatSpeck.Draw();
            return true;
        }
        for (const unsigned texture : std::initializer_list<unsigned>{atlas, picture, oddPicture}) {
            if (!goesOn()) return false;
            glBindTexture(GL_TEXTURE_2D, texture);
            flatSpeck.Draw();
        }
        return true;
    }

    /// Once with each picture and each way that a mesh's corners are laid out.
    bool DrawEachLayout(std::initializer_list<unsigned> pictures, const std::function<bool()>& goesOn) const {
        for (const unsigned texture : pictures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            if (!DrawEachLayout(goesOn)) return false;
        }
        return true;
    }

    bool DrawEachLayout(const std::function<bool()>& goesOn) const {
        for (const GpuMesh& speck : surfaceSpecks) {
            if (!goesOn()) return false;
            speck.DrawUncounted(kSpeckCorners);
        }
        return true;
    }

    /// A mesh keeps a uv or a colour that all its corners share once, and merged scenery its normals in 16 bits an
    /// axis: each of those ways of laying out the corners has its vertex shader compiled apart.
    static std::vector<GpuMesh> SurfaceSpecks() {
        std::vector<GpuMesh> specks;
        for (const GpuMesh::Normals normals : {GpuMesh::Normals::Whole, GpuMesh::Normals::Short}) {
            for (const bool uvsDiffer : {false, true}) {
                for (const bool coloursDiffer : {false, true}) {
                    std::vector<SurfaceVertex> corners(3);
                    corners[1].uv = uvsDiffer ? Vec2(1) : Vec2();
                    corners[1].color = coloursDiffer ? Pixel{1, 1, 1, 1} : Pixel{};
                    specks.emplace_back().Upload(std::move(corners), std::array<std::uint32_t, 3>{0, 1, 2}, normals);
                }
            }
        }
        return specks;
    }

    static constexpr IndexRange kSpeckCorners{0, 3};

    DrawModes modes;
    RenderTarget scene;
    RenderTarget screen;
    RenderTarget pictureOfTheScene = [] {
        RenderTarget target;
        target.Resize(kOddSide * glm::ivec2(1));
        return target;
    }();
    GlObject pattern;
    GlObject picture;
    GlObject oddPicture;
    GlObject atlas;
    GlObject noise = Noise();
    GlObject shadowMaps;
    GlObject shadowCaster;
    GlObject shadowTarget{GlObject::Kind::Framebuffer};
    GlObject viewBuffer{GlObject::Kind::Buffer};
    std::vector<GpuMesh> surfaceSpecks = SurfaceSpecks();
    Speck<DrawVertex> flatSpeck;
};

}  // namespace

ProgramsAhead::~ProgramsAhead() {
    if (!worker.joinable()) return;
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void ProgramsAhead::ReadList() {
    listRead = true;
    const std::optional<std::string> text = Content::ReadFile("shaders/ahead.txt");
    if (!text) return;
    for (const std::string_view line : Split(*text, '\n')) {
        if (line.starts_with('#')) continue;
        const std::vector<std::string_view> words = Split(Trim(line), ' ');
        if (words.size() == 2 && words[0] == "in") scenes.emplace_back(words[1]);
        if (words.size() != 4) continue;
        const std::optional<std::int64_t> level = ParseInt(words[0]);
        const std::optional<ShaderKind> kind = ParseEnum<ShaderKind>(words[1]);
        const std::optional<std::int64_t> features = ParseInt(words[2]);
        const std::optional<std::int64_t> lamps = ParseInt(words[3]);
        if (!level || !kind || !features || !lamps) continue;
        std::vector<ShaderVariant>& list = programs[static_cast<int>(*level)];
        const ShaderVariant variant{*kind, static_cast<unsigned>(*features), static_cast<int>(*lamps)};
        if (std::ranges::find(list, variant) == list.end()) list.push_back(variant);
        for (const std::string& file : ShaderFilesOf(*kind)) {
            if (files.contains(file)) continue;
            const std::optional<std::string> shader = Content::ReadFile(fmt::format("shaders/{}", file));
            // Left out, the program is compiled when a level first uses it, which says what is missing.
            if (shader) files.emplace(file, *shader);
        }
    }
    // The flat programs are the same at every quality level, and those that a level draws at one are kept when
    // the player picks another, so the list may have each at one only.
    std::vector<ShaderVariant> flats;
    for (const auto& [level, list] : programs) {
        std::ranges::copy_if(list, std::back_inserter(flats), [&](const ShaderVariant& variant) {
            return variant.kind == ShaderKind::Flat && std::ranges::find(flats, variant) == flats.end();
        });
    }
    for (auto& [level, list] : programs) {
        for (const ShaderVariant& flat : flats) {
            if (std::ranges::find(list, flat) == list.end()) list.push_back(flat);
        }
        // Those with lamps take several times as long and serve only where a lamp is lit at the start, as at
        // night: a player who goes on before the list is done is likelier to find the others ready.
        std::stable_partition(list.begin(), list.end(),
                              [](const ShaderVariant& variant) { return variant.lamps == 0; });
    }
}

void ProgramsAhead::Follow(std::string_view scene) {
    if (Engine::Options().display == Display::None) return;
    if (!listRead) ReadList();
    const auto now = std::chrono::steady_clock::now();
    if (std::ranges::find(scenes, scene) == scenes.end()) {
        arrived.reset();
    } else if (!arrived) {
        arrived = now;
    }
    const bool works = arrived && now - *arrived >= settle && programs.contains(Quality::Level());
    const int level = works ? Quality::Level() : -1;
    if (std::exchange(followedLevel, level) == level) return;
    {
        const std::scoped_lock lock(mutex);
        wanted = works ? Wanted{level, Quality::Current()} : Wanted{};
    }
    if (works && !worker.joinable()) worker = std::thread([this] { Work(); });
    wake.notify_all();
}

bool ProgramsAhead::IsDone() {
    const std::scoped_lock lock(mutex);
    return !HasWork() && !busy;
}

int ProgramsAhead::Failures() {
    const std::scoped_lock lock(mutex);
    return failures;
}

bool ProgramsAhead::IsWanted(int level) {
    const std::scoped_lock lock(mutex);
    return !stopping && wanted.level == level;
}

bool ProgramsAhead::HasWork() const {
    if (wanted.level < 0) return false;
    const auto list = programs.find(wanted.level);
    const auto done = compiled.find(wanted.level);
    return list != programs.end() && (done == compiled.end() ? 0 : done->second) < list->second.size();
}

void ProgramsAhead::Work() {
    // Behind the menu's own pictures, whose rasteriser's threads come first where the processors are busy.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    const auto read = [this](std::string_view file) {
        const auto found = files.find(file);
        if (found == files.end()) throw Error("{} was not read", file);
        return found->second;
    };
    // Opened when there is work, and closed when there is none, so that the menu keeps no second context.
    std::unique_ptr<GraphicsContext> context;
    std::unique_ptr<Bench> bench;
    int benchLevel = -1;
    for (;;) {
        ShaderVariant variant;
        Wanted job;
        {
            std::unique_lock lock(mutex);
            busy = false;
            if (!stopping && !HasWork() && context) {
                bench.reset();
                context.reset();
                benchLevel = -1;
                // What the compiler took on this thread would otherwise stay with the process.
                malloc_trim(0);
            }
            wake.wait(lock, [this] { return stopping || HasWork(); });
            if (stopping) break;
            job = wanted;
            variant = programs.at(job.level)[compiled[job.level]++];
            busy = true;
        }
        try {
            if (!context) context = GraphicsContext::OpenOffScreen();
            if (benchLevel != job.level) {
                bench.reset();
                bench = std::make_unique<Bench>(job.quality);
                benchLevel = job.level;
            }
            const ShaderProgram program(variant, read);
            const bool whole = bench->Draw(variant, [&] { return IsWanted(job.level); });
            glFinish();
            // Left midway for a level's load, it is begun again when the player is back: what it compiled is on disk.
            if (!whole) {
                const std::scoped_lock lock(mutex);
                --compiled[job.level];
            }
        } catch (const Error&) {
            // Without a context of its own nothing is compiled ahead, and a program that does not compile says so
            // when a level compiles it.
            const std::scoped_lock lock(mutex);
            ++failures;
            if (!context) stopping = true;
        }
    }
    bench.reset();
    context.reset();
}

}  // namespace dentwell
