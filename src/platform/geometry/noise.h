#pragma once

#include "platform/core/maths.h"

namespace dentwell {

/// Smooth noise in about -1..1 that varies over one unit, with `octaves - 1` ever finer layers on top.
float FractalNoise(Vec3 point, int seed, int octaves = 1);
inline float FractalNoise(Vec2 point, int seed, int octaves = 1) {
    constexpr float kOffLattice = 0.37f;  // the noise is zero wherever all three coordinates are whole
    return FractalNoise(Vec3(point, kOffLattice), seed, octaves);
}
/// The same over the unit square, `cells` features across, and without a seam when the square is tiled.
float TilingNoise(Vec2 point, int cells, int seed, int octaves = 1);
/// In 0..1: the same for the same whole numbers, unrelated for any others.
float HashNoise(int x, int y, int seed);

}  // namespace dentwell
