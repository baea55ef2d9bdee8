/*
 * Checks how a texture holds its pixels and what it hands over for the GPU, with the tests in the
 * GPU's place. Writes and blanks pile up until TakeClear, TakeChangedParts or TakeWrittenPieces
 * collects them, and each of these empties what it returns. After that ReleasePixels may drop the
 * pixels, and GetBitmap must bring them back unchanged. Version tells whether there is something
 * new to send, so it must rise on a write and stand still when pixels are merely dropped or
 * remade.
 */
#include "platform/render/texture.h"
#include "platform/content/content_files.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

constexpr std::string_view kPng = "pictures/cars/van.png";
using Parts = std::vector<Texture::Part>;

TEST(Textures, APngOrAnSvgIsMeasuredAtOnceAndDecodedOnlyWhenItsPixelsAreRead) {
    const TestEngine engine;
    const std::string bytes = *Content::ReadFile(kPng);
    const Bitmap decoded = Bitmap::Decode(bytes);
    EXPECT_EQ(Bitmap::SizeOfPng(bytes), decoded.size);
    EXPECT_EQ(Bitmap::SizeOfPng(*Content::ReadFile("pictures/red_top.svg")), std::nullopt);
    // A PNG's width and height stand in bytes 16 to 23, so they are there even in the shortest
    // piece. A file cut off anywhere, if only by its last byte, must still be refused at
    // measuring.
    for (const std::size_t cut : {std::size_t{30}, bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_THROW(Bitmap::SizeOfPng(bytes.substr(0, cut)), Error) << cut;
    }

    // Every SVG of the game's own is measured as it is drawn.
    int measured = 0;
    for (const std::string& file : Content::FilesIn("")) {
        if (!file.ends_with(".svg")) continue;
        const std::string svg = *Content::ReadFile(file);
        EXPECT_EQ(Bitmap::SizeOfSvg(svg), Bitmap::Decode(svg).size) << file;
        ++measured;
    }
    // Guards against a loop that passes because it found no pictures.
    EXPECT_GT(measured, 20);
    // A percentage gives no size in pixels, and stroke-width must not be taken for width.
    for (const char* svg : {"<svg width=\"50%\" height=\"9\">", "<svg viewBox=\"0 0 4 4\" stroke-width=\"2\">"}) {
        EXPECT_EQ(Bitmap::SizeOfSvg(svg), std::nullopt) << svg;
    }

    const std::shared_ptr<Texture> picture = Texture::LoadFile(kPng);
    // The size is asked for before the pixels, so it has to come from measuring the file.
    EXPECT_EQ(picture->Size(), decoded.size);
    EXPECT_EQ(picture->GetBitmap().pixels, decoded.pixels);
    EXPECT_EQ(picture->TakeChangedParts(), (Parts{{{0, 0}, decoded.size}})) << "the GPU must be sent all of it";
}

TEST(Textures, PixelsLetGoOfOnTheGpuAreMadeAgainUnchangedButThoseOfCodeStay) {
    const TestEngine engine;
    Asset<Texture> pattern;
    ReadField(Node::FromYaml("Checker: {size: 16, count: 2}", "texture.yaml"), pattern);
    const Asset<Texture> made = MakeAsset<Texture>(Bitmap({4, 4}, Pixel{1, 2, 3, 4}));
    const Asset<Texture> svg = Texture::LoadFile("pictures/red_top.svg");
    // The pattern, the SVG and the PNG can be made again from their sources. The last was filled
    // by code and has no source, so ReleasePixels must leave its pixels alone.
    for (const Asset<Texture>& texture : {pattern, svg, Asset<Texture>(Texture::LoadFile(kPng)), made}) {
        const Bitmap before = texture->GetBitmap();
        const std::uint64_t version = texture->Version();
        // Stands for the upload: from here on the GPU has all the pixels, and remaking them must
        // not mark anything as changed.
        texture->TakeChangedParts();
        texture->ReleasePixels();
        EXPECT_EQ(texture->Size(), before.size);
        EXPECT_EQ(texture->GetBitmap().pixels, before.pixels);
        EXPECT_EQ(texture->Version(), version) << "the GPU would be sent what it has";
        EXPECT_TRUE(texture->TakeChangedParts().empty());
    }

    // A write to pixels that were let go of lands among the remade ones.
    Bitmap written = pattern->GetBitmap();
    // The expected result is put together on a copy, before the texture lets its pixels go.
    written.At(1, 1) = {9, 9, 9, 9};
    pattern->ReleasePixels();
    // The write finds no pixels in memory and must remake the pattern first, or the rest of it
    // would be lost.
    pattern->Write({1, 1}, Bitmap({1, 1}, written.At(1, 1)));
    EXPECT_EQ(pattern->GetBitmap().pixels, written.pixels);
}

TEST(Textures, ABlankOneHoldsNoPixelsOnceTheGpuHasItUntilItIsWrittenInto) {
    const TestEngine engine;
    const Pixel clear{255, 255, 255, 0};
    const auto blank = MakeAsset<Texture>();
    blank->SetBlank({64, 32}, clear);
    EXPECT_EQ(blank->Size(), glm::ivec2(64, 32));
    EXPECT_EQ(blank->TakeClear(), clear) << "the GPU clears its copy";
    EXPECT_TRUE(blank->TakeChangedParts().empty()) << "and is sent no pixels";
    EXPECT_EQ(blank->TakeClear(), std::nullopt) << "once";
    // Reading makes all 2,048 pixels from the one clear colour, which ReleasePixels may then drop
    // again.
    EXPECT_EQ(blank->GetBitmap().pixels, Bitmap({64, 32}, clear).pixels);
    const std::uint64_t version = blank->Version();
    blank->ReleasePixels();
    EXPECT_EQ(blank->Version(), version);

    // A write lands among the remade pixels, is sent alone, and is never let go of.
    blank->Write({3, 5}, Bitmap({2, 2}, Pixel{9, 9, 9, 9}));
    EXPECT_GT(blank->Version(), version);
    EXPECT_EQ(blank->TakeChangedParts(), (Parts{{{3, 5}, {2, 2}}}));
    Bitmap expected({64, 32}, clear);
    for (const glm::ivec2 at : {glm::ivec2(3, 5), {4, 5}, {3, 6}, {4, 6}}) expected.At(at.x, at.y) = {9, 9, 9, 9};
    // The second round releases again after a read, so pixels that were written must outlast more
    // than one release.
    for (int round = 0; round < 2; ++round) {
        blank->ReleasePixels();
        EXPECT_EQ(blank->GetBitmap().pixels, expected.pixels) << round;
    }
    // A bitmap replaces the blank. Its 4 pixels must stay, even though they have the clear colour,
    // and not turn back into the 2,048 of before.
    blank->SetBitmap(Bitmap({2, 2}, clear));
    blank->ReleasePixels();
    EXPECT_EQ(blank->GetBitmap().pixels.size(), 4u);
}

// An atlas page would otherwise hold a copy of every pixel the GPU has.
TEST(Textures, OneThatKeepsNoPixelsHoldsOnlyWhatIsStillToBeSent) {
    const TestEngine engine;
    const Pixel clear{255, 255, 255, 0};
    const auto page = MakeAsset<Texture>();
    // Set before the texture gets its size, so no full copy is built at any time in this test.
    page->keepsPixels = false;
    page->SetBlank({64, 32}, clear);
    const Bitmap first({2, 3}, Pixel{9, 8, 7, 6});
    const Bitmap second({4, 1}, Pixel{1, 2, 3, 4});
    page->Write({3, 5}, first);
    // Ends exactly at the corner, 60 + 4 = 64 and 31 + 1 = 32, which is allowed. The next one
    // would reach 62 + 4 = 66 and must throw without leaving a piece behind, as the count of two
    // shows.
    page->Write({60, 31}, second);
    EXPECT_THROW(page->Write({62, 0}, second), Error);
    EXPECT_EQ(page->TakeClear(), clear) << "a page never sent is cleared first";
    // Without kept pixels a part would have nothing to point at, so the writes come out as pieces
    // that carry their own pixels, in the order written.
    EXPECT_TRUE(page->TakeChangedParts().empty());
    const auto pieces = page->TakeWrittenPieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].first, glm::ivec2(3, 5));
    EXPECT_EQ(pieces[0].second.pixels, first.pixels);
    EXPECT_EQ(pieces[1].first, glm::ivec2(60, 31));
    EXPECT_TRUE(page->TakeWrittenPieces().empty()) << "each is sent once";

    const std::uint64_t version = page->Version();
    page->Write({0, 0}, first);
    EXPECT_GT(page->Version(), version) << "the GPU is told to take it";
    EXPECT_EQ(page->TakeWrittenPieces().size(), 1u);
    EXPECT_TRUE(page->TakeReleasablePixels().empty()) << "it never made the whole";
}

TEST(Textures, WritesAreSentInTheFewPartsThatTheyCover) {
    struct Case {
        const char* what;
        Parts writes;
        Parts sent;
    };
    const TestEngine engine;
    for (const auto& [what, writes, sent] : {
             // The letters stand one column apart, so a single part of 29 by 12 costs 348 pixels
             // instead of 306. On the far shelves a joint part would take 49 * 710 = 34,790 for
             // 210 that changed, so they stay separate.
             Case{"letters along a shelf",
                  {{{0, 0}, {10, 12}}, {{11, 0}, {9, 10}}, {{21, 0}, {8, 12}}},
                  {{{0, 0}, {29, 12}}}},
             Case{"letters on shelves far apart",
                  {{{0, 100}, {10, 12}}, {{40, 800}, {9, 10}}},
                  {{{0, 100}, {10, 12}}, {{40, 800}, {9, 10}}}},
             Case{"one within another", {{{0, 0}, {30, 30}}, {{5, 5}, {2, 2}}}, {{{0, 0}, {30, 30}}}},
         }) {
        const auto texture = MakeAsset<Texture>();
        texture->SetBlank({1024, 1024}, {});
        // Clears the list, so that only the writes below are compared.
        texture->TakeChangedParts();
        for (const Texture::Part& part : writes) texture->Write(part.corner, Bitmap(part.size, Pixel{1, 2, 3, 4}));
        EXPECT_EQ(texture->TakeChangedParts(), sent) << what;
    }

    // Writes scattered all over are sent as one, in the end.
    const auto texture = MakeAsset<Texture>();
    texture->SetBlank({1024, 1024}, {});
    texture->TakeChangedParts();
    for (int i = 0; i < 40; ++i) texture->Write({i * 25, i * 25}, Bitmap({3, 3}, Pixel{1, 2, 3, 4}));
    const Parts sent = texture->TakeChangedParts();
    ASSERT_LE(sent.size(), 16u);
    int covered = 0;
    for (int i = 0; i < 40; ++i) {
        // A square counts only if one part holds it entirely, which shows that merging down to at
        // most 16 parts loses nothing.
        covered += std::ranges::any_of(sent, [&](const Texture::Part& part) {
            return glm::all(glm::greaterThanEqual(glm::ivec2(i * 25), part.corner)) &&
                   glm::all(glm::lessThanEqual(glm::ivec2(i * 25 + 3), part.corner + part.size));
        });
    }
    EXPECT_EQ(covered, 40);

    // Tall and short letters along three shelves far apart are sent shelf by shelf, not with the rows between.
    const auto shelves = MakeAsset<Texture>();
    shelves->SetBlank({1024, 1024}, {});
    shelves->TakeChangedParts();
    for (const int y : {0, 300, 600}) {
        // Letters are 30 wide and start every 32, so the tenth ends at 9 * 32 + 30 = 318; even
        // ones are 40 high and odd ones 12.
        for (int i = 0; i < 10; ++i) shelves->Write({i * 32, y}, Bitmap({30, i % 2 ? 12 : 40}, Pixel{1, 2, 3, 4}));
    }
    const Parts byShelf = shelves->TakeChangedParts();
    ASSERT_LE(byShelf.size(), 16u);
    int pixels = 0;
    for (const Texture::Part& part : byShelf) pixels += part.Pixels();
    // Three full shelves are 38,160 pixels, while one part around them all would be 318 * 640 =
    // 203,520.
    EXPECT_LE(pixels, 3 * 318 * 40);
    const auto sentWhole = [&](glm::ivec2 corner, glm::ivec2 end) {
        return std::ranges::any_of(byShelf, [&](const Texture::Part& part) {
            return glm::all(glm::greaterThanEqual(corner, part.corner)) &&
                   glm::all(glm::lessThanEqual(end, part.corner + part.size));
        });
    };
    for (const int y : {0, 300, 600}) {
        for (int i = 0; i < 10; ++i) {
            const glm::ivec2 corner(i * 32, y);
            EXPECT_TRUE(sentWhole(corner, corner + glm::ivec2(30, i % 2 ? 12 : 40))) << y << " " << i;
        }
    }
}

}  // namespace
}  // namespace dentwell
