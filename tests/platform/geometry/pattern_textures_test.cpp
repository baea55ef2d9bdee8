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
    // The ground's features, each alone and together, must meet themselves across the edges too. Stones are dense
    // and large here, so that most of them reach into the cells beside their own.
    for (const char* yaml :
         {"Noise: {size: 256, cells: 3, octaves: 2}",
          "Noise: {size: 256, cells: 1, octaves: 1, stones: 16, stoneSize: 0.6}",
          "Noise: {size: 256, cells: 1, octaves: 1, stones: 5, stoneSize: 0.45}",
          "Noise: {size: 256, cells: 1, octaves: 1, cracks: 1}",
          "Noise: {size: 256, cells: 1, octaves: 1, cracks: 1, crackCells: [7, 30]}",
          "Noise: {size: 256, cells: 1, octaves: 1, patches: 3}",
          "Noise: {size: 256, cells: 1, octaves: 1, ripples: 7}",
          "Noise: {size: 256, cells: 3, octaves: 2, ripples: 5, stones: 12, cracks: 0.6, patches: 2}"}) {
        const Bitmap noise = Pattern(yaml);
        const int size = noise.size.x;
        const auto at = [&](int x, int y) {
            return static_cast<int>(noise.At((x + size) % size, (y + size) % size).r);
        };
        // How much neighbouring pixels differ along each line between two columns, and between two rows; the seam
        // is the line before the first. A stone or a crack cut off at the edge makes the seam the roughest line of
        // the square, where it should be as rough as any.
        std::vector<int> columns(size), rows(size);
        for (int line = 0; line < size; ++line) {
            for (int i = 0; i < size; ++i) {
                columns[line] += std::abs(at(line - 1, i) - at(line, i));
                rows[line] += std::abs(at(i, line - 1) - at(i, line));
            }
        }
        EXPECT_LT(columns[0], *std::max_element(columns.begin() + 1, columns.end())) << yaml;
        EXPECT_LT(rows[0], *std::max_element(rows.begin() + 1, rows.end())) << yaml;
        int contrast = 0;
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; j += 8) contrast = std::max(contrast, std::abs(at(0, i) - at(j, i)));
        }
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

TEST(PatternTextures, WindowsLieOverTheWallWithClearWallBetween) {
    const TestEngine engine;
    // Two cells of 100 pixels across; an opening 40 wide and 60 tall, 10 above each cell's floor, in a surround of 5.
    const char* kCells = "size: 200, count: 2, opening: [0.4, 0.6], sill: 0.1, surround: 0.05, frame: '#ffffff'";
    const Bitmap glass = Pattern(fmt::format("Windows: {{{}, curtains: 0, blinds: 0, lit: 0}}", kCells));
    const Bitmap lit = Pattern(fmt::format("Windows: {{{}, curtains: 0, blinds: 0, lit: 1}}", kCells));
    for (const glm::ivec2 cell : {glm::ivec2(0, 0), glm::ivec2(100, 100)}) {
        const auto at = [&](const Bitmap& bitmap, int x, int y) { return bitmap.At(cell.x + x, cell.y + y); };
        // The wall shows through beside the window and above its head.
        for (const glm::ivec2 wall : {glm::ivec2(8, 50), glm::ivec2(92, 50), glm::ivec2(50, 92)}) {
            EXPECT_EQ(at(glass, wall.x, wall.y).a, 0) << wall.x << ", " << wall.y;
        }
        // The surround is the frame's white, and the panes the sky's blue or, lit, a warm room.
        const Pixel surround = at(glass, 28, 50);
        EXPECT_EQ(surround.a, 255);
        EXPECT_GT(std::min({surround.r, surround.g, surround.b}), 200);
        const Pixel pane = at(glass, 40, 45);
        EXPECT_EQ(pane.a, 255);
        EXPECT_GT(pane.b, pane.r + 20);
        const Pixel room = at(lit, 40, 45);
        EXPECT_GT(room.r, room.b + 60);
        // The opening stands on its sill, low in the cell: rows count up from the floor.
        EXPECT_EQ(at(glass, 40, 15).a, 255);
        EXPECT_EQ(at(glass, 40, 85).a, 0);
    }
}

}  // namespace
}  // namespace dentwell
