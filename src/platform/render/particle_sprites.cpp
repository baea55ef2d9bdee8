/*
 * Paints the built-in particle pictures from formulas, each when first asked for. `SpriteTexture`
 * walks the pixels, `SpriteColor` gives the colour at a point between -1 and 1, and the finished
 * texture is kept in the run's state for later calls. Shapes are white with their form in the
 * alpha; the puff alone also varies in brightness.
 */
#include "platform/core/run_state.h"
#include "platform/render/particle_simulation.h"

namespace dentwell {
namespace {

constexpr int kSpriteSize = 64;
// One pixel's width in sprite coordinates, 2 / 64 = 0.03125. `Inside` softens an edge over this
// width.
constexpr float kTexel = 2.0f / kSpriteSize;

/// 1 well inside a shape and 0 outside it, for a signed distance from its edge.
float Inside(float distance) { return Clamp01(0.5f - distance / kTexel); }

/// Lumpy, with lighter and darker billows.
Color Puff(Vec2 at) {
    const float lumps = PerlinNoise(at.x * 1.9f + 7.3f, at.y * 1.9f + 3.1f);
    const float wisps = PerlinNoise(at.x * 4.7f + 1.7f, at.y * 4.7f + 9.2f);
    // The factor `1 - Length(at)` brings the alpha to 0 at the rim, whatever the noise says.
    const float body = Clamp01((1 - Length(at)) * (0.5f + 1.3f * lumps + 0.5f * wisps));
    const float shade = 0.78f + 0.22f * lumps + 0.14f * wisps;
    return {shade, shade, shade, SmoothStep(0, 1, body)};
}

float Shard(Vec2 at) {
    // Each edge is a normal in x and y and its distance from the centre in z. The largest signed
    // distance decides, so a point must lie within all three. The centre gives -0.3, -0.2 and
    // -0.6, hence -0.2: inside.
    constexpr std::array kEdges{Vec3(0.94f, 0.34f, 0.3f), Vec3(-0.98f, 0.2f, 0.2f), Vec3(0.3f, -0.95f, 0.6f)};
    float distance = -1;
    for (const Vec3& edge : kEdges) distance = std::max(distance, Dot(at, Vec2(edge)) - edge.z);
    return Inside(distance);
}

/// `at` runs from -1 to 1.
Color SpriteColor(ParticleSprite sprite, Vec2 at) {
    const float radius = Length(at);
    const float falloff = Clamp01(1 - radius);
    const Vec2 folded = glm::abs(at);
    switch (sprite) {
        case ParticleSprite::Puff:
            return Puff(at);
        case ParticleSprite::Disc:
            return kWhite.WithAlpha(Inside(radius - 0.92f));
        case ParticleSprite::Square:
            return kWhite.WithAlpha(Inside(std::max(folded.x, folded.y) - 0.92f));
        case ParticleSprite::Shard:
            return kWhite.WithAlpha(Shard(at));
        case ParticleSprite::Star:
            // The roots draw four thin points along the axes: (0.25, 0) is solid, while (0.25,
            // 0.25) gets nothing from them, only about 0.17 from the glow.
            return kWhite.WithAlpha(Clamp01((1 - std::sqrt(folded.x) - std::sqrt(folded.y)) * 3) +
                                    Square(Square(falloff)));
        case ParticleSprite::Ring:
            return kWhite.WithAlpha(SmoothStep(1, 0, std::abs(radius - 0.8f) / 0.17f));
        case ParticleSprite::Glow:
            break;
    }
    return kWhite.WithAlpha(Square(falloff) * (2.2f - falloff));
}

struct Sprites {
    std::map<ParticleSprite, Asset<Texture>> made;
};

}  // namespace

const Asset<Texture>& SpriteTexture(ParticleSprite sprite) {
    // A map's entries stay put as others are added, so the returned reference holds.
    Asset<Texture>& texture = RunState<Sprites>().made[sprite];
    if (texture) return texture;
    Bitmap bitmap(glm::ivec2{kSpriteSize});
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x)
            bitmap.At(x, y) = Pixel::From(SpriteColor(sprite, (Vec2(x, y) + 0.5f) * kTexel - 1.0f));
    }
    texture = MakeAsset<Texture>(std::move(bitmap));
    texture->repeat = false;
    return texture;
}

}  // namespace dentwell
