/*
 * Draws overlays, world canvases and videos into a 128 by 128 picture and compares single pixels
 * with colours worked out by hand. Most cases pass a function to Drawn, which fills the draw list
 * for one screenshot and returns it. The later ones follow a video through the engine's clock,
 * compare the statistics of running frames with those of a screenshot, and save and reload
 * bitmaps. Points on the screen are counted upwards from the bottom left.
 */
#include "platform/render/picture_stage.h"
#include "platform/render/quality.h"
#include "platform/render/video.h"
#include "platform/ui/event_system.h"

namespace dentwell {
namespace {

using Overlay = PictureStage;

constexpr Rect kEverything{{0, 0}, {128, 128}};

Bitmap Drawn(const std::function<void(DrawList&)>& fill) {
    // The handler holds only a reference to fill, so it must be gone before this function returns.
    Graphics::OnDrawOverlay().Add([&fill](DrawList& list) { fill(list); });
    Bitmap picture = Graphics::Screenshot();
    Graphics::OnDrawOverlay().Clear();
    return picture;
}

TEST_F(Overlay, StaysSharpAtTheLowestQualityAndObeysItsScissor) {
    Quality::SetLevel(0);
    const Bitmap picture = Drawn([](DrawList& list) {
        // A single pixel: overlay drawn at a reduced resolution would smear it into its
        // neighbours.
        list.AddRect({{10, 20}, {1, 1}}, kRed);
        list.SetState({.scissor = Rect{{60, 60}, {10, 10}}});
        list.AddRect(kEverything, kGreen.WithAlpha(0.5f));
    });
    EXPECT_THAT(picture.At(10, 20), Shows(kRed));
    EXPECT_THAT(picture.At(11, 20), Shows(kBlack));
    // The scissor covers 60 to 69 on both axes, so 69 is its last pixel and 70 is already outside.
    EXPECT_THAT(picture.At(69, 69), Shows(Color{0, 0.5f, 0}));
    EXPECT_THAT(picture.At(70, 69), Shows(kBlack));
}

TEST_F(Overlay, AMaskClipsToItsPictureAndACutOutLeavesAHole) {
    const Asset<Texture> topHalf = Resources::Load<Texture>("pictures/red_top.svg");
    const Bitmap picture = Drawn([&](DrawList& list) {
        const auto add = [&](const DrawState& state, const Rect& rect, Color color = kWhite) {
            list.SetState(state);
            list.AddRect(rect, color);
        };
        const Rect hole{{20, 0}, {20, 128}};
        // Raises the depth from 0 to 1 where the picture is opaque, that is in the upper half.
        add({.texture = topHalf, .maskStep = MaskStep::Push}, kEverything);
        // Inside the hole the depth becomes 2. What is drawn next asks for exactly 1 and therefore
        // leaves the hole out.
        add({.maskStep = MaskStep::Push, .maskDepth = 1}, hole);
        add({.maskDepth = 1}, kEverything, kGreen);
        // Masks are taken back in reverse order, each with the shape that it was pushed with, or
        // some pixels would keep their depth. The blue strip, drawn at depth 0 right across the
        // former hole, shows that none did.
        add({.maskStep = MaskStep::Pop, .maskDepth = 2}, hole);
        add({.texture = topHalf, .maskStep = MaskStep::Pop, .maskDepth = 1}, kEverything);
        add({}, {{0, 120}, {128, 8}}, kBlue);
    });
    EXPECT_THAT(picture.At(90, 90), Shows(kGreen));
    EXPECT_THAT(picture.At(90, 30), Shows(kBlack));
    EXPECT_THAT(picture.At(30, 90), Shows(kBlack));
    EXPECT_THAT(picture.At(30, 124), Shows(kBlue));
}

TEST_F(Overlay, ShowsWhatIsWrittenIntoAnAtlasLater) {
    const auto atlas = MakeAsset<Texture>(Bitmap({4, 4}, Pixel::From(kRed)));
    atlas->smooth = false;
    const auto show = [&](DrawList& list) {
        list.SetState({atlas});
        list.AddRect(kEverything, kWhite);
    };
    // This first picture puts the atlas to use, so the writes below have to reach a texture that
    // has already been drawn.
    EXPECT_THAT(Drawn(show).At(48, 80), Shows(kRed));
    atlas->Write({1, 2}, Bitmap({1, 1}, Pixel::From(kGreen)));
    atlas->Write({3, 1}, Bitmap({1, 1}, Pixel::From(kBlue)));
    const Bitmap picture = Drawn(show);
    // Each of the 4 by 4 pixels covers 32 on the screen, so pixel {1, 2} has its middle at {48,
    // 80} and {3, 1} at {112, 48}.
    EXPECT_THAT(picture.At(48, 80), Shows(kGreen));
    EXPECT_THAT(picture.At(112, 48), Shows(kBlue));
    EXPECT_THAT(picture.At(16, 80), Shows(kRed));
    // Two wide from column 3 reaches past the last column.
    EXPECT_THROW(atlas->Write({3, 3}, Bitmap({2, 1})), Error);
}

// A picture is sent to the GPU with its colours weighed by their alpha, so over black each shows that weight exactly.
TEST_F(Overlay, ASeeThroughPictureShowsEachColourWeighedByItsAlpha) {
    const std::vector<Pixel> straight{{200, 100, 50, 64}, {255, 255, 255, 0},  {10, 250, 128, 200},
                                      {90, 1, 254, 255},  {255, 255, 255, 1},  {255, 128, 1, 254},
                                      {77, 33, 0, 127},   {255, 255, 255, 255}};
    Bitmap bitmap({8, 1});
    bitmap.pixels = straight;
    const auto texture = MakeAsset<Texture>(std::move(bitmap));
    texture->smooth = false;
    const Bitmap picture = Drawn([&](DrawList& list) {
        list.SetState({texture});
        list.AddRect(kEverything, kWhite);
    });
    for (std::size_t column = 0; column < straight.size(); ++column) {
        const Pixel given = straight[column];
        // Adding 127 rounds to the nearest: 10 at alpha 200 gives 2127 / 255 = 8, where plain
        // division would cut 7.84 down to 7.
        const auto weighed = [&](int channel) { return (channel * given.a + 127) / 255; };
        // Eight columns share 128 pixels, 16 each, and 8 more is the middle of one.
        const Pixel shown = picture.At(static_cast<int>(column) * 16 + 8, 64);
        EXPECT_EQ((std::array<int, 3>{shown.r, shown.g, shown.b}),
                  (std::array{weighed(given.r), weighed(given.g), weighed(given.b)}))
            << column;
    }
}

// Drawn a pixel wide, a pattern whose sides are powers of two shows its smallest copy, made by halving it on the
// processor: the mean of all its pixels. A copy missing or of a wrong size would leave the texture incomplete: black.
TEST_F(Overlay, APatternDrawnSmallShowsTheMeanOfItsPixels) {
    for (const int side : {16, 64}) {
        Asset<Texture> pattern;
        ReadField(Node::FromYaml(fmt::format("Checker: {{size: {}, count: 3}}", side), "texture.yaml"), pattern);
        Color mean{0, 0, 0, 0};
        // Alpha is averaged along with the colours, hence the start from a colour whose alpha is 0
        // too.
        for (const Pixel pixel : pattern->GetBitmap().pixels) mean = mean + pixel.ToColor();
        mean = mean * (1.0f / static_cast<float>(side * side));
        const Bitmap picture = Drawn([&](DrawList& list) {
            list.SetState({pattern});
            list.AddRect({{10, 10}, {1, 1}}, kWhite);
            // Drawn at its own size, the pattern must show its full copy, with the first pixel in
            // the corner.
            list.AddRect({{40, 40}, {Vec2(static_cast<float>(side))}}, kWhite);
        });
        EXPECT_THAT(picture.At(10, 10), Shows(mean.WithAlpha(1))) << side;
        EXPECT_THAT(picture.At(40, 40), Shows(pattern->GetBitmap().At(0, 0).ToColor().WithAlpha(1))) << side;
    }
}

TEST_F(Overlay, ACanvasInTheWorldIsHiddenByWhatStandsBeforeItUnlessItIsOnTop) {
    engine.Spawn("{position: [3, 0, -1], MeshRenderer: {mesh: {Quad: {}}, material: {unlit: true}}}");
    DrawList sign;
    sign.AddRect({{-2, -2}, {4, 4}}, kRed);
    // Only points to the sign, which has to live as long as pictures are taken.
    PlacedDrawList placed{&sign};
    placed.localToWorld[3].x = 3;
    // Copies placed afresh for each picture, so the change to alwaysOnTop below shows in the next
    // one.
    Graphics::OnDrawWorld().Add([&](const Camera&, std::vector<PlacedDrawList>& lists) { lists.push_back(placed); });
    // The quad reaches from -0.5 to 0.5 in height, so at 1.5 nothing stands before the sign.
    EXPECT_THAT(At({3, 1.5f, 0}), Shows(kRed));
    EXPECT_THAT(At({3, 0, -1}), Shows(kWhite));
    placed.alwaysOnTop = true;
    EXPECT_THAT(At({3, 0, -1}), Shows(kRed));
}

TEST_F(Overlay, AVideoCoversTheScreenAndHoldsTheGameUntilItEnds) {
    ASSERT_TRUE(Video::PlayFullScreen("videos/red_then_blue.ogv", kWhite, VideoScaling::AspectFill));
    EXPECT_THAT(Graphics::Screenshot().At(64, 110), Shows(kRed));
    EXPECT_THAT(Graphics::Screenshot().At(64, 20), Shows(kBlack));
    engine.Run(0.7f);
    EXPECT_THAT(Graphics::Screenshot().At(64, 110), Shows(kBlue));
    // While the video plays the game's clock stands still, although the engine has run for 0.7 s.
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_TRUE(InputCapture::Current());
    engine.Run(0.5f);
    EXPECT_FALSE(Video::IsPlaying());
    EXPECT_GT(Time::Now(), 0);
    EXPECT_FALSE(InputCapture::Current());

    // One file does not exist and the other is no video. Neither may leave the game held.
    for (const char* file : {"videos/missing.ogv", "pictures/red_top.svg"}) {
        EXPECT_FALSE(Video::PlayFullScreen(file, kWhite, VideoScaling::AspectFit));
        EXPECT_FALSE(Time::IsHeld());
    }
}

// Drawn every frame, a 3D picture is finished as the next frame begins: what a frame counts is still all of its own.
TEST(FramesDrawnAsTheyGo, CountTheirWholePictureWithItsOverlay) {
    TestEngine engine{{.display = Display::OffScreen, .screenSize = {128, 128}}};
    engine.Spawn("{position: [0, 0, -10], Camera: {}}");
    engine.Spawn("MeshRenderer: {mesh: {Box: {size: 2}}}");
    int overlays = 0;
    Graphics::OnDrawOverlay().Add([&](DrawList& list) {
        ++overlays;
        list.AddRect(kEverything, kRed.WithAlpha(0.5f));
        // A different way of blending keeps the second rectangle from joining the first in one
        // draw call.
        list.SetState({.additive = true});
        list.AddRect(kEverything, kBlue.WithAlpha(0.5f));
    });
    for (const int quality : {0, 4, 5}) {
        Quality::SetLevel(quality);
        engine.Frames(3);
        // Copied before the screenshot, whose own numbers then take the place of these.
        const Graphics::Statistics framed = Graphics::LastFrame();
        const int before = overlays;
        Graphics::Screenshot();
        EXPECT_EQ(overlays, before + 1) << quality;
        EXPECT_EQ(framed.drawCalls, Graphics::LastFrame().drawCalls) << quality;
        EXPECT_EQ(framed.triangles, Graphics::LastFrame().triangles) << quality;
        // The box and the two rectangles.
        EXPECT_GE(framed.drawCalls, 3) << quality;
    }
    Graphics::OnDrawOverlay().Clear();
}

TEST(BitmapFiles, ComeBackAsTheyWereSavedAndRubbishIsRefused) {
    const Files::TemporaryFolder folder;
    Bitmap bitmap({32, 32}, Pixel::From(kBlue));
    // The first 16 of 32 rows.
    std::fill_n(bitmap.pixels.begin(), 32 * 16, Pixel::From(kRed));
    for (const char* name : {"picture.png", "picture.jpg"}) {
        bitmap.Save(folder.Path() / name);
        const Bitmap loaded = Bitmap::Decode(*Files::Read(folder.Path() / name));
        // Both points are well away from the border between the colours, where the lossy JPEG may
        // blur them.
        EXPECT_THAT(loaded.At(5, 5), Shows(kRed));
        EXPECT_THAT(loaded.At(5, 27), Shows(kBlue));
    }
    EXPECT_THROW(Bitmap::Decode("no picture"), Error);
    EXPECT_THROW(Bitmap::Decode(""), Error);
    // Saving does not create the folder; it reports the failure.
    EXPECT_THROW(bitmap.Save(folder.Path() / "missing" / "picture.png"), Error);
}

}  // namespace
}  // namespace dentwell
