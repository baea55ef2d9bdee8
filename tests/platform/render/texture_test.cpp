#include "platform/render/texture.h"
#include "platform/content/content_files.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

constexpr std::string_view kPng = "pictures/cars/van.png";

TEST(Textures, APngOrAnSvgIsMeasuredAtOnceAndDecodedOnlyWhenItsPixelsAreRead) {
    const TestEngine engine;
    const std::string bytes = *Content::ReadFile(kPng);
    const Bitmap decoded = Bitmap::Decode(bytes);
    EXPECT_EQ(Bitmap::SizeOfPng(bytes), decoded.size);
    EXPECT_EQ(Bitmap::SizeOfPng(*Content::ReadFile("pictures/red_top.svg")), std::nullopt);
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
    EXPECT_GT(measured, 20);
    for (const char* svg : {"<svg width=\"50%\" height=\"9\">", "<svg viewBox=\"0 0 4 4\" stroke-width=\"2\">"}) {
        EXPECT_EQ(Bitmap::SizeOfSvg(svg), std::nullopt) << svg;
    }

    const std::shared_ptr<Texture> picture = Texture::LoadFile(kPng);
    EXPECT_EQ(picture->Size(), decoded.size);
    EXPECT_EQ(picture->GetBitmap().pixels, decoded.pixels);
    EXPECT_EQ(picture->TakeChangedRows(), glm::ivec2(0, decoded.size.y)) << "the GPU must be sent all of it";
}

TEST(Textures, PixelsLetGoOfOnTheGpuAreMadeAgainUnchangedButThoseOfCodeStay) {
    const TestEngine engine;
    Asset<Texture> pattern;
    ReadField(Node::FromYaml("Checker: {size: 16, count: 2}", "texture.yaml"), pattern);
    const Asset<Texture> made = MakeAsset<Texture>(Bitmap({4, 4}, Pixel{1, 2, 3, 4}));
    const Asset<Texture> svg = Texture::LoadFile("pictures/red_top.svg");
    for (const Asset<Texture>& texture : {pattern, svg, Asset<Texture>(Texture::LoadFile(kPng)), made}) {
        const Bitmap before = texture->GetBitmap();
        const std::uint64_t version = texture->Version();
        texture->TakeChangedRows();
        texture->ReleasePixels();
        EXPECT_EQ(texture->Size(), before.size);
        EXPECT_EQ(texture->GetBitmap().pixels, before.pixels);
        EXPECT_EQ(texture->Version(), version) << "the GPU would be sent what it has";
        EXPECT_EQ(texture->TakeChangedRows(), glm::ivec2(0));
    }

    // A write to pixels that were let go of lands among the remade ones.
    Bitmap written = pattern->GetBitmap();
    written.At(1, 1) = {9, 9, 9, 9};
    pattern->ReleasePixels();
    pattern->Write({1, 1}, Bitmap({1, 1}, written.At(1, 1)));
    EXPECT_EQ(pattern->GetBitmap().pixels, written.pixels);
}

}  // namespace
}  // namespace dentwell
