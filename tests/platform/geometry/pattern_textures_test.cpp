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
    const Bitmap noise = Pattern("Noise: {size: 128, cells: 3, octaves: 2}");
    int contrast = 0;
    for (int i = 0; i < 128; ++i) {
        EXPECT_NEAR(noise.At(0, i).r, noise.At(127, i).r, 14);
        EXPECT_NEAR(noise.At(i, 0).r, noise.At(i, 127).r, 14);
        contrast = std::max(contrast, std::abs(noise.At(0, i).r - noise.At(60, i).r));
    }
    EXPECT_GT(contrast, 50);
}

TEST(PatternTextures, AreLightAndDarkInTheRightPlaces) {
    const TestEngine engine;
    const std::tuple<const char*, glm::ivec2, glm::ivec2> lightAndDark[] = {
        {"Stripes: {size: 100, count: [2, 0]}", {60, 90}, {40, 90}},
        {"Checker: {size: 100, count: 4}", {10, 40}, {40, 40}},
        {"Chevrons: {size: 100, share: 0.2}", {25, 85}, {50, 85}},  // the arms trail behind the tip
        {"Tiles: {size: 100, count: 2, joint: 0.2, stagger: 0.5, variety: 0}", {50, 75}, {50, 25}},
    };
    for (const auto& [yaml, light, dark] : lightAndDark) {
        const Bitmap pattern = Pattern(yaml);
        EXPECT_EQ(pattern.At(light.x, light.y).r, 255) << yaml;
        EXPECT_EQ(pattern.At(dark.x, dark.y).r, 0) << yaml;
    }
}

}  // namespace
}  // namespace dentwell
