/*
 * Measures how closely a distance field made from an anti-aliased bitmap follows the exact
 * distance to the outline. A shape is given as a formula for that distance: its sign tells Draw
 * which samples are inside, and its value is what ErrorsOf compares the field with, so both see
 * the same outline.
 */
#include "platform/render/distance_field.h"

#include <gtest/gtest.h>

#include <functional>

namespace dentwell {
namespace {

constexpr int kSpread = 8;

/// A shape drawn as a font's rasteriser would: each pixel covered by the share of its area that lies inside.
Bitmap Draw(glm::ivec2 size, const std::function<bool(Vec2)>& inside) {
    constexpr int kSamples = 16;
    Bitmap coverage(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            int covered = 0;
            // A grid of 16 by 16 points, each in the middle of its cell. A pixel with 64 of the
            // 256 inside gets 255 / 4, rounded to 64.
            for (int i = 0; i < kSamples * kSamples; ++i) {
                const int column = i % kSamples, row = i / kSamples;
                const Vec2 at(x + (static_cast<float>(column) + 0.5f) / kSamples,
                              y + (static_cast<float>(row) + 0.5f) / kSamples);
                covered += inside(at) ? 1 : 0;
            }
            coverage.At(x, y).a = static_cast<std::uint8_t>(RoundToInt(255.0f * covered / (kSamples * kSamples)));
        }
    }
    return coverage;
}

struct Errors {
    float worst = 0;
    float mean = 0;
};

/// How far, in pixels, the field strays from the true distance inwards from the outline, within the spread.
Errors ErrorsOf(const Bitmap& coverage, const std::function<float(Vec2)>& inwards) {
    const Bitmap field = DistanceField(coverage, kSpread);
    EXPECT_EQ(field.size, coverage.size + 2 * kSpread);
    Errors errors;
    int counted = 0;
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            // The field has a margin of kSpread on each side, so its pixel {8, 8} is the drawing's
            // {0, 0}. The half moves from the pixel's corner to its middle.
            const float truth = inwards(Vec2(x - kSpread, y - kSpread) + 0.5f);
            // Nearer to the limit of the spread the stored values are cut off and say nothing
            // about the distance.
            if (std::abs(truth) > kSpread - 0.5f) continue;
            // The outline is stored as 128, and 16 steps make a pixel: 144 is one pixel inside,
            // 112 one outside.
            const float error = std::abs((static_cast<float>(field.At(x, y).a) - 128) * kSpread / 128 - truth);
            errors.worst = std::max(errors.worst, error);
            errors.mean += error;
            ++counted;
        }
    }
    errors.mean /= static_cast<float>(counted);
    return errors;
}

TEST(DistanceField, FollowsCurvedStraightAndCorneredOutlinesWithinTheAntiAliasedPixels) {
    const Vec2 middle(15.3f, 14.8f);
    const auto disc = [&](Vec2 at) { return 10 - Distance(at, middle); };
    const auto ring = [&](Vec2 at) { return 2.3f - std::abs(Distance(at, middle) - 8.1f); };  // a stroke 4.6 wide
    const auto box = [&](Vec2 at) {
        // How far the point lies beyond each pair of sides, negative between them. Outside, the
        // length of the positive parts is the distance; inside, the larger of the two negatives is
        // the nearest side. The middle gives {-9.4, -4.7} and so 4.7 inwards.
        const Vec2 beyond = glm::abs(at - middle) - Vec2(9.4f, 4.7f);
        return -Length(glm::max(beyond, Vec2())) - std::min(std::max(beyond.x, beyond.y), 0.0f);
    };
    using Measure = std::function<float(Vec2)>;
    for (const Measure& inwards : {Measure(disc), Measure(ring), Measure(box)}) {
        const Errors errors = ErrorsOf(Draw({31, 30}, [&](Vec2 at) { return inwards(at) > 0; }), inwards);
        EXPECT_LT(errors.worst, 0.45f);  // at a corner
        EXPECT_LT(errors.mean, 0.1f);
    }
}

TEST(DistanceField, NothingDrawnIsFarOutsideEverywhere) {
    const Bitmap field = DistanceField(Bitmap({5, 3}), kSpread);
    // 5 + 2 * 8 by 3 + 2 * 8.
    ASSERT_EQ(field.size, glm::ivec2(21, 19));
    // 0 is the lowest value, a full spread outside.
    for (const Pixel& pixel : field.pixels) EXPECT_EQ(pixel.a, 0);
}

}  // namespace
}  // namespace dentwell
