#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/ui/camera_image.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_particles.h"
#include "ui_stage.h"

namespace dentwell {
namespace {

class UiDrawing : public UiStage {
protected:
    void SetUp() override { TestEngine::Spawn("{Camera: {backdrop: Color, background: black}}"); }

    /// Of the pixel so far from the middle of the screen.
    static int Red(const Bitmap& picture, glm::ivec2 offset = {}) {
        return picture.At(640 + offset.x, 360 + offset.y).r;
    }

    static int Count(const Bitmap& picture, Pixel colour) {
        return static_cast<int>(std::ranges::count(picture.pixels, colour));
    }
};

TEST_F(UiDrawing, ShapesCoverWhatTheyShould) {
    struct Case {
        std::string object;
        glm::ivec2 lit, dark;
    };
    const Case cases[] = {
        {"Image: {radius: 40}", {99, 0}, {95, 95}},
        {"Image: {radius: 999, thickness: 10}", {-67, -67}, {0, 85}},
        {"Image: {slant: 0.4}", {125, 90}, {-90, 90}},
        {"Image: {fill: Up, fillAmount: 0.25}", {0, -52}, {0, -48}},
        {"Image: {fill: Radial, fillAmount: 0.625}", {-30, -50}, {-50, -30}},
        {"Image: {fill: Radial, fillStart: 90, fillArc: -180, fillAmount: 0.5}", {30, 30}, {30, -30}},
        {"Image: {sprite: icon/stop}", {45, -45}, {55, 0}},
        {"Mask: {}, children: [{Rect: {size: 600}, Image: {}}]", {99, 99}, {100, 0}},
        {"Image: {}, children: [{Rect: {}, Image: {cutOut: true, radius: 50}}]", {45, 45}, {30, 30}},
    };
    for (const Case& one : cases) {
        Show(fmt::format("[{{Rect: {{size: 200}}, {}}}]", one.object));
        const Bitmap picture = Graphics::Screenshot();
        EXPECT_EQ(Red(picture, one.lit), 255) << one.object;
        EXPECT_EQ(Red(picture, one.dark), 0) << one.object;
        DestroyNow(Object("Screen"));
    }
}

TEST_F(UiDrawing, RingsAndShadowsShowAlikeOnEverySideAndNotInside) {
    struct Case {
        std::string object;
        int side, corner, inside;  // pixels from the middle, on the right and up the diagonal
    };
    const Case cases[] = {
        {"Image: {color: black, radius: 30, border: {width: 4, color: white}}", 97, 89, 88},
        {"Image: {color: black, radius: 30, shadow: {blur: 20, color: white}}", 104, 94, 96},
        {"Image: {color: black, radius: 80, border: {width: 4, color: white}}", 97, 74, 88},
        {"Image: {color: black, shadow: {blur: 12, color: white, offset: [0, -4]}}", 102, 101, 96},
    };
    for (const Case& one : cases) {
        Show(fmt::format("[{{Rect: {{size: 200}}, {}}}]", one.object));
        const Bitmap picture = Graphics::Screenshot();
        // A pixel's mirror image across the middle lies one further on the negative side.
        const int side = one.side;
        const int corner = one.corner;
        const int right = Red(picture, {side, 0});
        EXPECT_GT(right, 5) << one.object;
        EXPECT_EQ(Red(picture, {-side - 1, 0}), right) << one.object;
        const int up = Red(picture, {0, side});
        EXPECT_GT(up, 5) << one.object;
        if (one.object.find("offset") == std::string::npos) {
            EXPECT_EQ(Red(picture, {0, -side - 1}), up) << one.object;
            EXPECT_EQ(up, right) << one.object;
        }
        const int diagonal = Red(picture, {corner, corner});
        EXPECT_GT(diagonal, 5) << one.object;
        EXPECT_EQ(Red(picture, {-corner - 1, corner}), diagonal) << one.object;
        EXPECT_GT(Red(picture, {-corner - 1, -corner - 1}), 5) << one.object;
        for (const glm::ivec2 inside : {glm::ivec2(one.inside, 0), {-one.inside - 1, 0}, {0, one.inside},
                                        {0, -one.inside - 1}, {0, 0}}) {
            EXPECT_EQ(Red(picture, inside), 0) << one.object << " at " << inside.x << ", " << inside.y;
        }
        DestroyNow(Object("Screen"));
    }
}

TEST_F(UiDrawing, ASlicedPictureKeepsItsBorderAndGroupsMultiply) {
    Show(
        "[{CanvasGroup: {alpha: 0.5}, children: [{name: Frame, Rect: {size: 200}, CanvasGroup: {alpha: 0.5}, Image: "
        "{}}]}]");
    Bitmap frame({16, 16}, Pixel::From(kWhite));
    for (int i = 0; i < 64; ++i) frame.At(4 + i % 8, 4 + i / 8) = Pixel::From(kBlack);
    const Asset<Sprite> sprite = Sprite::Of(MakeAsset<Texture>(frame));
    Fields::Of(*sprite).Read(Node::Map({{"border", 6}}), {});
    The<Image>("Frame").SetSprite(sprite);
    const Bitmap picture = Graphics::Screenshot();
    EXPECT_NEAR(Red(picture, {98, 0}), 64, 2);
    EXPECT_EQ(Red(picture, {90, 0}), 0);
}

TEST_F(UiDrawing, TextShowsItsColoursOnTheScreenAndInTheWorld) {
    const std::string text =
        R"(Text: {text: "Ж<color=#ff0000>Ж</color>", fontSize: 100, outline: {width: 6, color: "#0000ff"}})";
    for (const char* canvas :
         {"Canvas: {}", "position: [0, 0, 6], scale: 0.01, Rect: {size: 400}, Canvas: {renderMode: WorldSpace}"}) {
        const Ref<GameObject> label = TestEngine::Spawn(fmt::format("{{{}, {}}}", canvas, text));
        const Bitmap picture = Graphics::Screenshot();
        const int white = Count(picture, {255, 255, 255, 255});
        EXPECT_GT(white, 1500) << canvas;
        EXPECT_NEAR(Count(picture, {255, 0, 0, 255}), white, 200) << canvas;
        EXPECT_GT(Count(picture, {0, 0, 255, 255}), 1500) << canvas;
        DestroyNow(label);
    }
}

TEST_F(UiDrawing, AButtonLightsUpUnderTheMouseAndSinksWhenPressed) {
    Show("[{template: ui/kit/button}]");
    const int resting = Red(Graphics::Screenshot());
    InputFeed::PointerMove(Input::kMouseFinger, kMiddle);
    engine.Run(0.2f);
    EXPECT_GT(Red(Graphics::Screenshot()), resting + 10);
    InputFeed::PointerDown(Input::kMouseFinger, kMiddle);
    engine.Frames();
    const Bitmap pressed = Graphics::Screenshot();
    EXPECT_LT(Red(pressed), resting - 5);
    EXPECT_EQ(Red(pressed, {127, 0}), 0);
}

TEST_F(UiDrawing, ParticlesRiseWhileTheGameIsPaused) {
    Show("[{name: Sparks, UiParticles: {sprite: Square, angle: 0, startSpeed: 200, startSize: 30, startLifetime: 2}}]");
    Time::SetScale(0);
    The<UiParticles>("Sparks").Emit(1);
    engine.Run(0.5f);
    const Bitmap picture = Graphics::Screenshot();
    EXPECT_EQ(Red(picture, {0, 100}), 255);
    EXPECT_EQ(Red(picture), 0);
}

TEST_F(UiDrawing, AnImageShowsWhatItsCameraSeesOnlyWhileItIsOpen) {
    TestEngine::Spawn(
        "children: [{position: [0, 0, -5], MeshRenderer: {mesh: {Quad: {size: 2}}, material: {color: '#ff0000', "
        "unlit: true}}}, {name: MapCamera, position: [0, 0, -10], Camera: {enabled: false, backdrop: Color, "
        "background: '#0000ff'}}, {Canvas: {}, children: [{name: Map, Rect: {size: 200}, Image: {}, CameraImage: "
        "{camera: MapCamera}}]}]");
    engine.Frames();
    const Bitmap open = Graphics::Screenshot();
    EXPECT_EQ(Red(open), 255);
    EXPECT_EQ(open.At(640 + 90, 360).b, 255);
    EXPECT_EQ(open.At(640 + 150, 360), Pixel::From(kBlack));
    EXPECT_EQ(The<CameraImage>("Map").Target()->Size(), glm::ivec2(200));

    Object("Map").SetActive(false);
    EXPECT_FALSE(The<Camera>("MapCamera").IsEnabled());
    EXPECT_EQ(Graphics::Screenshot().At(640 + 90, 360), Pixel::From(kBlack));
    Object("Map").SetActive(true);
    EXPECT_EQ(Red(Graphics::Screenshot()), 255);
}

TEST_F(UiDrawing, TheWholeKitTakesFewDrawCalls) {
    Instantiate(Template::Load("ui/gallery"));
    Graphics::Screenshot();
    EXPECT_LE(Graphics::LastFrame().drawCalls, 16);
}

}  // namespace
}  // namespace dentwell
