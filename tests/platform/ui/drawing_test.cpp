/*
 * Shows pieces of interface, takes a screenshot and checks single pixels or counts of a colour.
 * The picture is addressed from the middle of the screen with y upwards, so a shape of 200 reaches
 * from -100 to 99. Tests with several cases destroy what they showed after each, so that one
 * picture does not spoil the next. The last test draws nothing and drives the letter and shape
 * atlas directly, following which page each new picture lands on.
 */
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/ui/atlas.h"
#include "platform/ui/camera_image.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_particles.h"
#include "ui_stage.h"

namespace dentwell {
namespace {

class UiDrawing : public UiStage {
protected:
    // The background is black, so a pixel that nothing covers reads 0.
    void SetUp() override { TestEngine::Spawn("{Camera: {backdrop: Color, background: black}}"); }

    /// Of the pixel so far from the middle of the screen.
    static int Red(const Bitmap& picture, glm::ivec2 offset = {}) {
        return picture.At(640 + offset.x, 360 + offset.y).r;
    }

    static int Count(const Bitmap& picture, Pixel colour) {
        // Takes exact matches, so the blended pixels at the edge of a shape are left out.
        return static_cast<int>(std::ranges::count(picture.pixels, colour));
    }
};

TEST_F(UiDrawing, ShapesCoverWhatTheyShould) {
    struct Case {
        std::string object;
        glm::ivec2 lit, dark;
    };
    // The points lie close to the edge they test. With radius 40 the corner turns about 60, 60,
    // and 95, 95 is 49 away from there, so dark. The radius of 999 is cut to 100, so a ring of 10
    // covers distances 90 to 100: -67, -67 is at 95. A radial fill of 0.625 runs 225 degrees
    // clockwise from the top: -30, -50 is at 211 and lit, -50, -30 at 239 and dark.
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

TEST_F(UiDrawing, RingsAndShadowsShowAllTheWayRound) {
    struct Case {
        std::string look;
        float radius;
        float out;              // pixels outside the edge, where the ring or the shadow shows
        bool mirrored = false;  // a shadow may lie a pixel off the middle
    };
    const Case cases[] = {
        {"radius: 30, border: {width: 4, color: white}", 30, -2, true},
        {"radius: 80, border: {width: 4, color: white}", 80, -2, true},
        {"radius: 999, border: {width: 6, color: white}", 100, -3, true},
        {"radius: 30, shadow: {blur: 20, color: white}", 30, 4},
        {"radius: 999, shadow: {blur: 16, color: white}", 100, 4},
        {"radius: 30, shadow: {blur: 20, color: '#ffffff20'}", 30, 4},
        {"shadow: {blur: 12, color: white, offset: [0, -4]}", 0, 3},
    };
    for (const Case& one : cases) {
        // The image is black on black, so what lights a pixel is the ring or the shadow.
        Show(fmt::format("[{{Rect: {{size: 200}}, Image: {{color: black, {}}}}}]", one.look));
        const Bitmap picture = Graphics::Screenshot();
        // Round a corner from the middle of one side to the middle of the next, and the same in each quarter: a ring
        // the same in each.
        std::vector<Vec2> path{{100 + one.out, 0}, {0, 100 + one.out}};
        for (int degrees = 0; degrees <= 90; degrees += 10) {
            const float angle = glm::radians(static_cast<float>(degrees));
            // The corner's arc turns about a point one radius in from both sides. For radius 30
            // and out -2 that is 70, 70 with an arc of 28, so the path runs from 98, 70 to 70, 98,
            // along the middle of a ring 4 wide.
            path.push_back(Vec2(100 - one.radius) + (one.radius + one.out) * Vec2(std::cos(angle), std::sin(angle)));
        }
        for (const Vec2 point : path) {
            // Floor and not a plain cast: 97.3 falls in pixel 97 and -97.3 in -98, its mirror
            // image, where a cast would give -97.
            const auto at = [&](float x, float y) { return Red(picture, glm::ivec2(glm::floor(Vec2(x, y)))); };
            const int shown = at(point.x, point.y);
            const std::string where = fmt::format("{} at {}, {}", one.look, point.x, point.y);
            for (const Vec2 mirror : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
                const int there = at(point.x * mirror.x, point.y * mirror.y);
                EXPECT_GT(there, 5) << where;
                if (one.mirrored) {
                    EXPECT_EQ(there, shown) << where;
                }
            }
        }
        DestroyNow(Object("Screen"));
    }
}

TEST_F(UiDrawing, ASlicedPictureKeepsItsBorderAndGroupsMultiply) {
    Show(
        "[{CanvasGroup: {alpha: 0.5}, children: [{name: Frame, Rect: {size: 200}, CanvasGroup: {alpha: 0.5}, Image: "
        "{}}]}]");
    Bitmap frame({16, 16}, Pixel::From(kWhite));
    // Blackens the middle 8 by 8 and leaves a white rim of 4. With a border of 6 the rim keeps its
    // size: 98 is 2 from the edge and white, 90 is 10 from it and black. Stretched whole, 16
    // pixels over 200, the rim would be 50 wide and 90 would be white.
    for (int i = 0; i < 64; ++i) frame.At(4 + i % 8, 4 + i / 8) = Pixel::From(kBlack);
    const Asset<Sprite> sprite = Sprite::Of(MakeAsset<Texture>(frame));
    Fields::Of(*sprite).Read(Node::Map({{"border", 6}}), {});
    The<Image>("Frame").SetSprite(sprite);
    const Bitmap picture = Graphics::Screenshot();
    // Nested groups multiply: 0.5 * 0.5 * 255 is about 64.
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
        // The same letter stands there twice, so there should be about as many red pixels as
        // white.
        EXPECT_NEAR(Count(picture, {255, 0, 0, 255}), white, 200) << canvas;
        EXPECT_GT(Count(picture, {0, 0, 255, 255}), 1500) << canvas;
        DestroyNow(label);
    }
}

// A notice that first shows in play would draw its letters in that frame.
TEST_F(UiDrawing, LettersPreparedAheadAreFoundWhenTheTextShowsEvenWhileItGrows) {
    Show(R"([{name: Notice, Rect: {size: [520, 124]}, Text: {fontSize: 44, bestFit: true, upperCase: true,
             outline: {width: 3}, shadow: {offset: [0, -3]}}}])");
    Text& notice = The<Text>("Notice");
    Graphics::Screenshot();
    // Given as Jump but shown as JUMP: the letters must be prepared in the capitals that the text
    // draws.
    notice.PrepareLetters("+ 0123456789$\nJump!");
    const std::size_t prepared = Atlas::Get().Count();
    EXPECT_GT(prepared, 0u);
    for (const float scale : {0.3f, 1.1f, 1.0f}) {
        // The same prepared letters have to serve at each of these sizes; a new entry in the atlas
        // would raise the count.
        notice.transform().SetLocalScale(Vec3(scale));
        notice.SetText("+ 250$\nJUMP!");
        Graphics::Screenshot();
        EXPECT_EQ(Atlas::Get().Count(), prepared) << scale;
    }
    notice.SetText("+ 7$\nQUIZ");
    Graphics::Screenshot();
    EXPECT_GT(Atlas::Get().Count(), prepared) << "letters it was not given";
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
    // While the button is pressed, this pixel near its side must show the bare background.
    EXPECT_EQ(Red(pressed, {127, 0}), 0);
}

TEST_F(UiDrawing, ParticlesRiseWhileTheGameIsPaused) {
    Show("[{name: Sparks, UiParticles: {sprite: Square, angle: 0, startSpeed: 200, startSize: 30, startLifetime: 2}}]");
    Time::SetScale(0);
    The<UiParticles>("Sparks").Emit(1);
    engine.Run(0.5f);
    const Bitmap picture = Graphics::Screenshot();
    // 200 units a second for 0.5 seconds is 100 up, although the game's clock stands still; the
    // middle it started from is empty again.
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
    // The square lies behind the main camera, so its red can come only through MapCamera. At 90
    // the image shows that camera's blue background, and 150 is outside the image.
    EXPECT_EQ(Red(open), 255);
    EXPECT_EQ(open.At(640 + 90, 360).b, 255);
    EXPECT_EQ(open.At(640 + 150, 360), Pixel::From(kBlack));
    EXPECT_EQ(The<CameraImage>("Map").Target()->Size(), glm::ivec2(200));

    Object("Map").SetActive(false);
    // The camera was spawned disabled and still drew while the image was open, so the image
    // switches it both ways.
    EXPECT_FALSE(The<Camera>("MapCamera").IsEnabled());
    EXPECT_EQ(Graphics::Screenshot().At(640 + 90, 360), Pixel::From(kBlack));
    Object("Map").SetActive(true);
    EXPECT_EQ(Red(Graphics::Screenshot()), 255);
}

TEST_F(UiDrawing, TheWholeKitTakesFewDrawCalls) {
    Instantiate(Template::Load("ui/gallery"));
    // LastFrame tells of a frame already drawn, so one has to be drawn first.
    Graphics::Screenshot();
    EXPECT_LE(Graphics::LastFrame().drawCalls, 16);
}

// A page made in play would be filled and sent to the GPU whole in the frame that first needs it.
TEST(AtlasPages, TheNextIsMadeAndSentAheadOnceOneIsHalfFullAndTakenWhenItRunsOut) {
    const TestEngine engine;
    Graphics::TakeSentAhead();
    Atlas& atlas = Atlas::Get();
    std::size_t placed = 0;
    // Each call uses a new key, so the atlas has to place a new picture; the result is the page it
    // landed on.
    const auto place = [&] {
        const Atlas::Key key{Atlas::Kind::Shape, ++placed};
        return atlas.Find(key, [] { return GlyphPicture{Bitmap({400, 400}, Pixel::From(kWhite))}; }).page;
    };
    using Pages = std::vector<Asset<Texture>>;

    const Asset<Texture> first = atlas.MakeNextPageAhead();  // before anything is drawn
    ASSERT_TRUE(first);
    EXPECT_EQ(Graphics::TakeSentAhead(), Pages{first});
    EXPECT_EQ(place(), first);
    EXPECT_EQ(place(), first);
    EXPECT_FALSE(atlas.MakeNextPageAhead()) << "less than half full";
    EXPECT_TRUE(Graphics::TakeSentAhead().empty());
    EXPECT_EQ(place(), first);  // on a second shelf
    // Four of these pictures fit on a page, two to a shelf. The third opened the second shelf, and
    // that takes the page past half.
    const Asset<Texture> second = atlas.MakeNextPageAhead();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(atlas.MakeNextPageAhead(), second) << "one is enough";
    // The second call sent nothing more, so the page is in the list once.
    EXPECT_EQ(Graphics::TakeSentAhead(), Pages{second});
    EXPECT_EQ(place(), first);
    EXPECT_EQ(place(), second);
    EXPECT_FALSE(atlas.MakeNextPageAhead()) << "hardly begun";
    // With the one placed before, these three fill the second page, so the next picture needs a
    // third.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(place(), second);
    const Asset<Texture> third = place();
    EXPECT_TRUE(third && third != second) << "none made ahead: made on the spot";
    EXPECT_TRUE(Graphics::TakeSentAhead().empty());

    // Before a level's first picture, whose letters take up more than half a page, one a quarter full is enough.
    const Asset<Texture> fourth = atlas.MakeNextPageAhead(true);
    // The third page holds a single picture here, too little for the usual rule, as the second
    // page showed, but enough for this one.
    ASSERT_TRUE(fourth);
    EXPECT_EQ(Graphics::TakeSentAhead(), Pages{fourth});
    Atlas fresh;
    fresh.Find({Atlas::Kind::Shape, 1}, [] { return GlyphPicture{Bitmap({200, 200}, Pixel::From(kWhite))}; });
    EXPECT_FALSE(fresh.MakeNextPageAhead(true)) << "less than a quarter full";
    EXPECT_TRUE(Graphics::TakeSentAhead().empty());
}

}  // namespace
}  // namespace dentwell
