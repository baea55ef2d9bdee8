/*
 * Layers Perlin noise into smooth fields, free or tiling, and hashes whole numbers into unrelated
 * values; results depend on the arguments alone.
 */
#include "platform/geometry/noise.h"

#include <stb/stb_perlin.h>

#include "platform/core/random.h"

namespace dentwell {
namespace {

/// Raw Perlin noise seldom leaves -0.7..0.7.
constexpr float kGain = 1.4f;

// Three octaves use frequencies 1, 2 and 4 at weights 1, 1/2 and 1/4, so the sum can pass 1; zero
// octaves give 0.
template <class Layer>
float SumOctaves(int octaves, Layer layer) {
    float sum = 0;
    for (int octave = 0; octave < octaves; ++octave) sum += layer(1 << octave) / static_cast<float>(1 << octave);
    return sum * kGain;
}

}  // namespace

float FractalNoise(Vec3 point, int seed, int octaves) {
    return SumOctaves(octaves, [&](int frequency) {
        const Vec3 p = point * static_cast<float>(frequency);
        return stb_perlin_noise3_seed(p.x, p.y, p.z, 0, 0, 0, seed * 7 + frequency);
    });
}

float TilingNoise(Vec2 point, int cells, int seed, int octaves) {
    return SumOctaves(octaves, [&](int frequency) {
        // The period grows with the frequency, so each octave still meets itself at the square's
        // edges.
        const int period = cells * frequency;
        const Vec2 p = point * static_cast<float>(period);
        return stb_perlin_noise3_wrap_nonpow2(p.x, p.y, 0.37f, period, period, 0, seed * 7 + frequency);
    });
}

float HashNoise(int x, int y, int seed) {
    // Going through 32 unsigned bits keeps a negative y from overwriting x's half of the key.
    const auto bits = [](int value) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)); };
    return RandomStream((bits(x) << 32 | bits(y)) ^ bits(seed) * 0xd1342543de82ef95ULL).Value();
}

}  // namespace dentwell
