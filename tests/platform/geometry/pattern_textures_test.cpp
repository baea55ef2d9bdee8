#include "platform/render/texture.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

Bitmap Pattern(std::string_view yaml) {
    Asset<Texture> texture;
    ReadField(Node::FromYaml(yaml, "texture.yaml"), texture);
    return texture->GetBitmap();
}

TEST(PatternTextures, NoiseTilesWithoutASeam) {
    const TestEngine engine;
    // The ground's features, each alone and together, must meet themselves across the edges too.
    for (const char* yaml :
         {"Noise: {size: 128, cells: 3, octaves: 2}",
          "Noise: {size: 128, cells: 1, octaves: 1, stones: 4, stoneSize: 0.45}",
          "Noise: {size: 128, cells: 1, octaves: 1, cracks: 1}", "Noise: {size: 128, cells: 1, octaves: 1, patches: 3}",
          "Noise: {size: 128, cells: 3, octaves: 2, ripples: 5, stones: 6, cracks: 0.6, patches: 2}"}) {
        const Bitmap noise = Pattern(yaml);
        // Across the seam, neighbouring pixels jump no more often than they do across the middle: a stone or a
        // crack cut off at the edge would.
        int seam = 0;
        int middle = 0;
        int contrast = 0;
        const auto jump = [&](glm::ivec2 a, glm::ivec2 b) {
            return std::abs(noise.At(a.x, a.y).r - noise.At(b.x, b.y).r) > 24;
        };
        for (int i = 0; i < 128; ++i) {
            seam += jump({0, i}, {127, i}) + jump({i, 0}, {i, 127});
            for (int at = 16; at < 128; at += 16) middle += jump({at - 1, i}, {at, i}) + jump({i, at - 1}, {i, at});
            for (int j = 0; j < 128; j += 8)
                contrast = std::max(contrast, std::abs(noise.At(0, i).r - noise.At(j, i).r));
        }
        EXPECT_LE(seam, middle / 7 * 2 + 6) << yaml;
        EXPECT_GT(contrast, 50) << yaml;
    }
}

TEST(PatternTextures, CracksAreThinDarkLinesAndStonesStandOut) {
    const TestEngine engine;
    const Bitmap plain = Pattern("Noise: {size: 256, cells: 1, octaves: 1}");
    const Bitmap cracked = Pattern("Noise: {size: 256, cells: 1, octaves: 1, cracks: 1}");
    const Bitmap stony = Pattern("Noise: {size: 256, cells: 1, octaves: 1, stones: 16, stoneSize: 0.4}");
    int dark = 0;
    int changed = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            dark += cracked.At(x, y).r < plain.At(x, y).r * 0.25f + 40;
            changed += stony.At(x, y).r != plain.At(x, y).r;
        }
    }
    // Lines a pixel or two wide over a share of the square: some, but far from most of it.
    EXPECT_GT(dark, 256 * 4);
    EXPECT_LT(dark, 256 * 256 / 8);
    // About three cells in four hold a stone of up to 40 % of a cell's width.
    EXPECT_GT(changed, 256 * 256 / 40);
    EXPECT_LT(changed, 256 * 256 / 2);
}

TEST(PatternTextures, AreLightAndDarkInTheRightPlaces) {
    const TestEngine engine;
    const std::tuple<const char*, glm::ivec2, glm::ivec2> lightAndDark[] = {
        {"Stripes: {size: 100, count: [2, 0]}", {60, 90}, {40, 90}},
        {"Checker: {size: 100, count: 4}", {10, 40}, {40, 40}},
        {"Chevrons: {size: 100, share: 0.2}", {25, 85}, {50, 85}},  // the arms trail behind the tip
        {"Tiles: {size: 100, count: 2, joint: 0.2, stagger: 0.5, variety: 0}", {50, 75}, {50, 25}},
        {"Radial: {size: 100}", {50, 50}, {3, 3}},
    };
    for (const auto& [yaml, light, dark] : lightAndDark) {
        const Bitmap pattern = Pattern(yaml);
        EXPECT_EQ(pattern.At(light.x, light.y).r, 255) << yaml;
        EXPECT_EQ(pattern.At(dark.x, dark.y).r, 0) << yaml;
    }
}

}  // namespace
}  // namespace dentwell
