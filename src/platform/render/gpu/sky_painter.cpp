/*
 * Builds a tiling cloud noise texture on the CPU when a painter is made, turns the lighting into
 * shader values, and draws the sky from them. The constructor leaves the noise bound to a texture
 * unit of its own, so the other two methods need no painter to work on. Describe has to fill the
 * view before Paint reads it, and Paint also needs the view's toClip, which Describe does not set.
 */
#include "platform/render/gpu/sky_painter.h"

#include <GLES3/gl3.h>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/render/bitmap.h"
#include "platform/render/gpu/gpu_mesh.h"
#include "platform/render/gpu/shaders.h"
#include "platform/render/lighting.h"

namespace dentwell {
namespace {

// Must stay a power of two, as AddHeaps wraps coordinates with a bit mask.
constexpr int kNoiseSize = 512;
constexpr Vec2 kCloudDrift{0.0012f, 0.0005f};  // repeats a second

/// Adds round heaps of one size, which wrap at the edges. Heaps upon heaps make a cumulus.
void AddHeaps(std::vector<float>& field, int across, float height, RandomStream& random) {
    const float spacing = static_cast<float>(kNoiseSize) / static_cast<float>(across);
    // Heaps of one size meet by their maximum here, so overlaps do not pile up; only the finished
    // layer is added to the field.
    std::vector<float> layer(field.size());
    for (int cell = 0; cell < across * across; ++cell) {
        const Vec2 centre =
            (Vec2(glm::ivec2(cell % across, cell / across)) + random.InsideUnitCircle() * 0.55f) * spacing;
        const float radius = spacing * random.Range(0.6f, 1.05f);
        const float peak = random.Range(0.55f, 1.0f);
        for (int y = CeilToInt(centre.y - radius); y <= FloorToInt(centre.y + radius); ++y) {
            for (int x = CeilToInt(centre.x - radius); x <= FloorToInt(centre.x + radius); ++x) {
                const Vec2 off = (Vec2(x, y) - centre) / radius;
                // The mask wraps negative coordinates too: -1 becomes 511. In the corners of the
                // square the heap's value is below zero, which the maximum with the layer's
                // initial zero discards.
                float& value = layer[(y & (kNoiseSize - 1)) * kNoiseSize + (x & (kNoiseSize - 1))];
                value = std::max(value, peak * (1 - Dot(off, off)));
            }
        }
    }
    constexpr float kMeanHeap = 0.52f;
    // Less the mean, a layer lowers gaps as well as raising heaps: at height 0.36, a bare texel
    // loses about 0.19 and a full peak gains about 0.17.
    for (std::size_t i = 0; i < field.size(); ++i) field[i] += (layer[i] - kMeanHeap) * height;
}

/// Red is cloud density, green the same without its fine detail, and blue the patches on the ground.
Bitmap MakeNoise() {
    // The fixed seed repeats the same noise, and all layers draw from this one stream, so
    // reordering the calls changes the clouds.
    RandomStream random(7);
    std::vector<float> broad(static_cast<std::size_t>(kNoiseSize) * kNoiseSize, 0.5f);
    std::vector<float> patches = broad;
    AddHeaps(broad, 4, 0.36f, random);
    AddHeaps(broad, 9, 0.42f, random);
    AddHeaps(broad, 21, 0.17f, random);
    std::vector<float> fine = broad;
    AddHeaps(fine, 47, 0.1f, random);
    AddHeaps(fine, 110, 0.045f, random);
    AddHeaps(patches, 6, 0.6f, random);
    AddHeaps(patches, 23, 0.45f, random);

    Bitmap image(glm::ivec2{kNoiseSize});
    for (std::size_t i = 0; i < fine.size(); ++i) {
        // Fine less broad leaves just the two smallest layers, which the patches thus share.
        image.pixels[i] = Pixel::From({fine[i], broad[i], patches[i] + fine[i] - broad[i]});
    }
    return image;
}

Vec4 Packed(Color color, float extra = 0) { return {color.r, color.g, color.b, extra}; }

// More cover lowers the threshold: 0.5 gives about 0.55 and 1 gives 0.2, while no cover gives 1.
float CloudThreshold(float cover) { return cover > 0 ? Lerp(0.78f, 0.2f, cover * (0.6f + 0.4f * cover)) : 1; }

}  // namespace

SkyPainter::SkyPainter() {
    glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
    glBindTexture(GL_TEXTURE_2D, noise);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kNoiseSize, kNoiseSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 MakeNoise().pixels.data());
    // Only level 0 exists, so the default filter, which wants mipmaps, would leave the texture
    // incomplete. Wrapping keeps its default, repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

void SkyPainter::Describe(const Lighting& lighting, float farClip, ViewUniforms& view) {
    const Atmosphere& air = lighting.air;
    const bool showsSun = air.sunSize > 0;
    // A low sun shines through more air, and so has more of a glow round it.
    const float glow = showsSun ? Lerp(0.26f, 0.1f, lighting.towardsSun.y * 2) : 0;
    view.sunDirection = {lighting.towardsSun, std::cos(std::max(air.sunSize, 0.5f) * kDegToRad * 0.75f)};
    view.sunLight = {lighting.sun, 0};
    view.sunGlow = {glm::min(lighting.sun, 1.0f) * Vec3(1, 0.85f, 0.55f) * glow, showsSun ? 1 : 0};
    view.lightAbove = {lighting.above, 0};
    view.lightBelow = {lighting.below, 0};
    view.zenith = Packed(air.zenith, air.stars);
    view.horizon = Packed(air.horizon);
    view.ground = Packed(air.ground * lighting.Tint());
    view.cloudLit = Packed(air.cloudColor, CloudThreshold(air.clouds));
    view.cloudShade =
        Packed(air.cloudShade.value_or(Lerp(air.cloudColor * 0.8f, Lerp(air.zenith, air.horizon, 0.6f), 0.55f)));
    view.skyTurn = {std::cos(air.rotation * kDegToRad), std::sin(air.rotation * kDegToRad),
                    glm::fract(kCloudDrift * Time::Now())};
    // Fog ends by the far plane and starts by four fifths of that: an end of 1000, a start of 450
    // and a far plane of 500 give 400 to 500. The floor of 0.01 prevents division by zero.
    const float fogEnd = std::min(air.fogEnd, farClip);
    const float fogStart = std::min(air.fogStart, fogEnd * 0.8f);
    view.fogRange = {fogStart, 1 / std::max(fogEnd - fogStart, 0.01f), 0, 0};
}

void SkyPainter::Paint(Shaders& shaders, const ViewUniforms& view) {
    const Mat4 fromClip = glm::inverse(view.toClip);
    const auto wayTo = [&](float x, float y) {
        const Vec4 point = fromClip * Vec4(x, y, 0, 1);
        return point / point.w;
    };
    const Vec4 centre = wayTo(0, 0);
    // A centre and two steps, from which any point of the screen follows by adding multiples.
    const std::array values{centre, wayTo(1, 0) - centre, wayTo(0, 1) - centre};
    shaders.Use({ShaderKind::Sky, view.zenith.w > 0 ? kStars : 0u}).SetValues(values);
    CoverTarget();
}

}  // namespace dentwell
