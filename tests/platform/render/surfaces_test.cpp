/*
 * Draws small scenes and reads single pixels, brightnesses and draw counts back from the pictures.
 * The tests spawn things from YAML text, through Card and Ground or straight from the engine, then
 * call At, BrightnessAt or Graphics::Screenshot. At and BrightnessAt draw a new picture per call,
 * so a change to a material, mesh or camera shows in the next check without a frame being run
 * between. Graphics::LastFrame counts what the latest picture drew, so it must be read right after
 * the picture it belongs to, at the quality level set before that picture.
 */
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture_stage.h"
#include "platform/render/quality.h"
#include "platform/render/sky.h"

namespace dentwell {
namespace {

// From the stage's camera, a metre at the depth of the origin spans about 11 of the 128 pixels, so
// the view there reaches some 5.8 metres each way from the centre. Tests that look at the ground
// move the camera above it with LookFrom.
class Surfaces : public PictureStage {
protected:
    /// A square of two metres that faces the camera.
    static Ref<MeshRenderer> Card(std::string_view object, std::string_view material, std::string_view renderer = "") {
        // Doubled braces are fmt's way to write single ones into the YAML. An empty material
        // becomes {}, and an empty renderer or object leaves a trailing comma, which a YAML flow
        // mapping allows.
        return TestEngine::Spawn(
                   fmt::format("{{MeshRenderer: {{mesh: {{Quad: {{size: 2}}}}, material: {{{}}}, {}}}, {}}}", material,
                               renderer, object))
            ->GetComponent<MeshRenderer>();
    }
    // The box is one metre thick and centred at -0.5, so its top lies at height 0, where the tests
    // measure light and shadow.
    static void Ground() {
        TestEngine::Spawn("{position: [0, -0.5, 0], MeshRenderer: {mesh: {Box: {size: [40, 1, 40]}}, static: true}}");
    }
};

TEST_F(Surfaces, TheWorldIsSeenTheRightWayRoundAndNearerThingsHideFartherOnes) {
    Card("position: [3, 2, 0]", "color: '#ff0000', unlit: true");
    Card("position: [0, 0, 1]", "color: '#0000ff', unlit: true");
    Card("position: [0, 0, 0]", "color: '#00ff00', unlit: true");
    const Bitmap picture = Graphics::Screenshot();
    // The red card's centre lies 3 * 11 = 33 pixels right of the middle (64, 64) and 2 * 11 = 22
    // above it, so at (97, 86), with rows counted upwards. Its mirror place, 64 - 33 = 31, must be
    // empty, which tells a picture turned left to right.
    EXPECT_THAT(picture.At(97, 86), Shows(kRed));
    EXPECT_THAT(picture.At(31, 86), Shows(kBlack));
    EXPECT_THAT(picture.At(64, 64), Shows(kGreen));
}

TEST_F(Surfaces, MaterialsShowAsTheyAreDescribed) {
    struct Case {
        const char* object;
        const char* material;
        Color expected;
    };
    // This card stands a metre behind the ones under test, so blue in the middle means that the
    // card in front was culled, cut out or blended there.
    Card("position: [0, 0, 1]", "color: '#0000ff', unlit: true");
    // The whole table runs twice, since static things are drawn from merged meshes and must look
    // the same as moving ones.
    for (const char* renderer : {"", "static: true"}) {
        for (const auto& [object, material, expected] : {
                 // A card turned by 180 degrees shows its back, which is dropped unless it is
                 // two-sided; a negative scale reverses the corner order too, yet the front must
                 // stay visible. Alpha 0x80 is about a half, so red over blue gives (0.5, 0, 0.5).
                 // The point checked lies three quarters up the card, in the picture's red half: v
                 // = 0.75. An offset of -0.5 moves it to 0.25, in the clear half, where a decal
                 // leaves the green base. World mapping takes the height itself, 0.5 * 0.4 = 0.2,
                 // which is clear as well.
                 Case{"rotation: [0, 180, 0]", "unlit: true", kBlue},
                 Case{"rotation: [0, 180, 0]", "unlit: true, twoSided: true", kWhite},
                 Case{"scale: [-1, 1, 1]", "unlit: true", kWhite},
                 Case{"", "color: '#000000', emission: '#808080'", {0.5f, 0.5f, 0.5f}},
                 Case{"", "color: '#ff000080', unlit: true, blend: Transparent", {0.5f, 0, 0.5f}},
                 Case{"", "color: '#ff0000', unlit: true, blend: Additive", {1, 0, 1}},
                 Case{"", "texture: pictures/red_top.svg, unlit: true, blend: Cutout", kRed},
                 Case{"scale: [1, -1, 1]", "texture: pictures/red_top.svg, unlit: true, blend: Cutout", kBlue},
                 Case{"", "texture: pictures/red_top.svg, color: '#00ff00', unlit: true, decal: true", kRed},
                 Case{"",
                      "texture: pictures/red_top.svg, color: '#00ff00', unlit: true, decal: true, offset: [0, -0.5]",
                      kGreen},
                 Case{"", "texture: pictures/red_top.svg, unlit: true, blend: Cutout, mapping: World, tiling: 0.4",
                      kBlue},
             }) {
            const Ref<MeshRenderer> card = Card(object, material, renderer);
            EXPECT_THAT(At({0, 0.5f, 0}), Shows(expected)) << object << " " << material << " " << renderer;
            // The next case puts its card in the same plane, so this one must be gone before that
            // picture.
            DestroyNow(card->gameObject());
        }
    }
}

// Both cards are described by the same text and so get one material: red set through the left card
// must show on the right one. Being static, they also have to pick the change up after they were
// merged.
TEST_F(Surfaces, AMaterialChangesForAllItsUsersAndAnOverrideForOne) {
    const Ref<MeshRenderer> left = Card("position: [-2, 0, 0]", "unlit: true", "static: true");
    const Ref<MeshRenderer> right = Card("position: [2, 0, 0]", "unlit: true", "static: true");
    EXPECT_THAT(At({2, 0, 0}), Shows(kWhite));
    left->GetMaterial()->color = kRed;
    EXPECT_THAT(At({2, 0, 0}), Shows(kRed));
    right->Overrides().color = kGreen;
    EXPECT_THAT(At({2, 0, 0}), Shows(kGreen));
    // An override for slot 0 wins over the one for the whole renderer, which is still green. The
    // left card must keep the red of the material through both.
    right->Overrides(0).color = kBlue;
    EXPECT_THAT(At({2, 0, 0}), Shows(kBlue));
    EXPECT_THAT(At({-2, 0, 0}), Shows(kRed));
}

// WritableMesh must give the dented card a mesh of its own, as both cards start from the same
// description.
TEST_F(Surfaces, AMovedVertexShowsOnThatInstanceOnly) {
    const Ref<MeshRenderer> dented = Card("position: [-2, 0, 0]", "unlit: true");
    Card("position: [2, 0, 0]", "unlit: true");
    // The first round lifts the upper edge from 1 to 3 and looks at height 2, the second lifts it
    // from 3 to 5 and looks at 4. The second shows that a mesh already made writable and already
    // drawn can be changed again.
    for (const float top : {3.0f, 5.0f}) {
        EXPECT_THAT(At({-2, top - 1, 0}), Shows(kBlack));
        Mesh& mesh = dented->WritableMesh();
        for (Vec3& position : mesh.positions) position.y = position.y > 0 ? top : position.y;
        // Positions are written straight into the mesh, so this call is what announces the change
        // to the renderer.
        mesh.MarkChanged();
        EXPECT_THAT(At({-2, top - 1, 0}), Shows(kWhite));
        EXPECT_THAT(At({2, top - 1, 0}), Shows(kBlack));
    }
}

// Four cards make three draws at level 0: the turned and the mirrored one joined, the one with a
// material of its own, and the one with an override. The colour of the lone card, which cannot
// join, is the measure of how the joined ones should look.
TEST_F(Surfaces, SmallMovingThingsOfOneMaterialShareADrawAtTheLowestLevelAndLookTheSame) {
    engine.Spawn("{rotation: [45, 60, 0], Light: {}}");
    constexpr const char* kTurned = "rotation: [0, 30, 0], scale: [1.5, 1, 1]";
    const Ref<MeshRenderer> turned = Card(fmt::format("position: [-2.5, 2, 0], {}", kTurned), "color: '#ff8040'");
    const Ref<MeshRenderer> mirrored = Card("position: [2.5, 2, 0], rotation: [0, 30, 0], scale: [-1.5, 1, 1]", "");
    // Its blue differs by a single step out of 255, so it looks the same within the tolerance of
    // Shows but is a different material, which keeps it out of the joined draw.
    Card(fmt::format("position: [-2.5, -2, 0], {}", kTurned), "color: '#ff8041'");  // a material of its own
    const Ref<MeshRenderer> overridden = Card("position: [2.5, -2, 0]", "");
    for (const Ref<MeshRenderer>& card : {mirrored, overridden}) card->SetMaterial(turned->GetMaterial());
    overridden->Overrides().color = kBlue;
    // Level 0 comes last because the draw count below belongs to the last picture of this loop.
    // Joining is expected at that level, while the look is compared at both.
    for (const int level : {4, 0}) {
        Quality::SetLevel(level);
        const Color lone = At({-2.5f, -2, 0}).ToColor();
        EXPECT_THAT(At({-2.5f, 2, 0}), Shows(lone)) << level;
        EXPECT_THAT(At({2.5f, 2, 0}), Shows(lone)) << level;
        // The override must survive beside cards of the same material: had this card been joined
        // with them, it would be orange, with more red than blue.
        EXPECT_GT(At({2.5f, -2, 0}).b, At({2.5f, -2, 0}).r + 40) << level;
    }
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
    // A joined piece is read afresh for each picture: a dent shows at once.
    Mesh& mesh = mirrored->WritableMesh();
    // The upper corners go to 2.5 above the card's centre at height 2, so to 4.5 in the world, and
    // the check at height 4 falls on what was empty before.
    for (Vec3& position : mesh.positions) position.y = position.y > 0 ? 2.5f : position.y;
    mesh.MarkChanged();
    EXPECT_THAT(At({2.5f, 4, 0}), Shows(At({-2.5f, -2, 0}).ToColor()));
    // A fuller picture outgrows the buffers of the joined pieces, which are kept from picture to picture.
    for (const float x : {-2.5f, 0.0f, 2.5f}) {
        Card(fmt::format("position: [{}, 0, 0], {}", x, kTurned), "")->SetMaterial(turned->GetMaterial());
    }
    const Color lone = At({-2.5f, -2, 0}).ToColor();
    for (const float x : {-2.5f, 0.0f, 2.5f}) EXPECT_THAT(At({x, 0, 0}), Shows(lone)) << x;
    // Five cards now share the joined draw, and the lone and the overridden one still take one
    // each.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
}

// The sun shines down at 45 degrees towards +x, so a point at height h throws its shadow h metres
// to the right. A box from 2 to 4 high and from -1 to 1 across shades the ground from x = 1 to x =
// 5, and 3.2 lies well inside.
TEST_F(Surfaces, ShadowsFallAwayFromTheSunAsFarAsTheQualityLevelAllows) {
    Ground();
    engine.Spawn("{rotation: [45, 90, 0], Light: {}}");
    const Ref<GameObject> moving = engine.Spawn("{position: [0, 3, 2], MeshRenderer: {mesh: {Box: {size: 2}}}}");
    const Ref<GameObject> fixed =
        engine.Spawn("{position: [0, 3, -2], MeshRenderer: {mesh: {Box: {size: 2}}, static: true}}");
    LookFrom({0, 14, 0});
    // The mirror point at -3.2 is lit and equally far from the camera, so the comparison does not
    // depend on how bright a quality level makes the ground. Each call draws two pictures.
    const auto isShaded = [&](float z) { return BrightnessAt({3.2f, 0, z}) < 0.8f * BrightnessAt({-3.2f, 0, z}); };
    for (int level = 0; level < Quality::Count(); ++level) {
        Quality::SetLevel(level);
        // At level 0 the moving box casts no shadow, while the static one does at every level.
        EXPECT_EQ(isShaded(2), level >= 1) << level;
        EXPECT_TRUE(isShaded(-2)) << level;
    }
    // The loop leaves the highest level set. The moving box's shadow must leave its old place at z
    // = 2 with it, in the very next picture.
    moving->transform().SetPosition({0, 3, 6});
    EXPECT_FALSE(isShaded(2));
    // The shadow distance does not govern static casters: their shadow stays at a distance of 0
    // and goes only with the caster itself.
    Quality::SetShadowDistance(0);
    EXPECT_TRUE(isShaded(-2));
    fixed->SetActive(false);
    EXPECT_FALSE(isShaded(-2));
}

// A negative scale reverses the order of a triangle's corners, and a card may turn its back to the
// sun. Either could drop a caster from a shadow pass that draws one side only.
TEST_F(Surfaces, StaticThingsCastShadowsWhicheverWayTheyAreTurnedOrMirrored) {
    Ground();
    engine.Spawn("{rotation: [45, 90, 0], Light: {}}");
    engine.Spawn("{position: [0, 3, -2], scale: [-1, 1, 1], MeshRenderer: {mesh: {Box: {size: 2}}, static: true}}");
    // Two-sided cards, one facing the sun and one facing away from it.
    Card("position: [0, 3, 2], rotation: [0, 90, 0]", "twoSided: true", "static: true");
    // Turned by 90 degrees either way, a card stands upright across the sunlight at x = 0. Its
    // heights of 2 to 4 shade the ground from x = 2 to x = 4, so the point at 3.2 serves for cards
    // and box alike.
    Card("position: [0, 3, 6], rotation: [0, -90, 0]", "twoSided: true", "static: true");
    LookFrom({0, 14, 0});
    const auto isShaded = [&](float z) { return BrightnessAt({3.2f, 0, z}) < 0.8f * BrightnessAt({-3.2f, 0, z}); };
    for (int level = 1; level < Quality::Count(); ++level) {
        Quality::SetLevel(level);
        for (const float z : {-2.0f, 2.0f, 6.0f}) EXPECT_TRUE(isShaded(z)) << level << " " << z;
    }
}

TEST_F(Surfaces, EdgesThatStepAreSmoothedAlongThemWhileStraightOnesAndFlatColoursStaySharp) {
    // White on black leaves one channel to look at. Without smoothing every pixel would be near 0
    // or near 1, so the count of greys measures how much was blurred.
    const auto between = [](const Bitmap& picture) {
        return std::ranges::count_if(picture.pixels, [](Pixel pixel) {
            const float grey = pixel.ToColor().r;
            return grey > 0.1f && grey < 0.9f;
        });
    };
    // At "Very High" the picture has the screen's pixels, and a square of four shares the reads that find an edge.
    Quality::SetLevel(4);
    // Rolls of 0 and 90 put the sides along rows and columns, while 20 and -35 make them step, one
    // mostly flat and one steeper, leaning opposite ways.
    for (const float roll : {0.0f, 90.0f, 20.0f, -35.0f}) {
        const Ref<GameObject> card = engine.Spawn(fmt::format(
            "{{rotation: [0, 0, {}], MeshRenderer: {{mesh: {{Quad: {{size: 6}}}}, material: {{unlit: true}}}}}}",
            roll));
        const Bitmap picture = Graphics::Screenshot();
        EXPECT_THAT(picture.At(kScreen / 2, kScreen / 2), Shows(kWhite)) << roll;
        EXPECT_THAT(picture.At(2, 2), Shows(kBlack)) << roll;
        // The card's sides cross some 60 rows and columns: each crossing of a slanted side is blurred along it, and a
        // straight side is blurred along itself, which leaves it as it was but at the corners.
        if (std::fmod(roll, 90.0f) == 0) {
            EXPECT_LT(between(picture), 30) << roll;
        } else {
            EXPECT_GT(between(picture), 150) << roll;
        }
        DestroyNow(*card);
    }
}

// Eight static boxes' worth of checks per stop would be no use if a picture were skipped, so the
// shadow is looked for from the first picture after each move, while a new map may still be in the
// making.
TEST_F(Surfaces, DistantShadowsFollowTheCameraWithoutAPictureGoingWithout) {
    Quality::SetLevel(0);  // the far map alone
    engine.Spawn("{position: [0, -0.5, 300], MeshRenderer: {mesh: {Box: {size: [40, 1, 700]}}, static: true}}");
    engine.Spawn("{rotation: [45, 90, 0], Light: {}}");
    constexpr std::array kStops{0.0f, 75.0f, 140.0f, 210.0f, 290.0f, 0.0f};
    for (const float z : kStops)
        engine.Spawn(
            fmt::format("{{position: [0, 3, {}], MeshRenderer: {{mesh: {{Box: {{size: 2}}}}, static: true}}}}", z));
    const auto isShaded = [&](float z) { return BrightnessAt({3.2f, 0, z}) < 0.8f * BrightnessAt({-3.2f, 0, z}); };
    // Each stop is farther from the last than the map lets the camera come, but not so far as to need it at once:
    // the last but one lies beyond the first map, and the last is a jump back.
    for (const float z : kStops) {
        // Looking straight down leaves the usual up direction without meaning, so the forward axis
        // is given as the top of the picture.
        camera->transform().SetWorldPose({{0, 14, z}, LookRotation(-kUp, kForward)});
        // Each check draws two pictures, so eight rounds cover sixteen, enough to see the shadow
        // before, during and after a map drawn over several pictures.
        for (int picture = 0; picture < 8; ++picture) EXPECT_TRUE(isShaded(z)) << z << " " << picture;
    }
    // The map drawn again after the jump, nearest first over a few pictures, holds the farther casters too: it still
    // serves at the next stop while the map from there is drawn.
    camera->transform().SetWorldPose({{0, 14, kStops[1]}, LookRotation(-kUp, kForward)});
    EXPECT_TRUE(isShaded(kStops[1]));
}

// The card is two metres wide, so x maps to texel (x + 1) / 2 * 64. A red square fills texels 0 to
// 31 and a green one 40 to 63; -0.5 falls on texel 16, 0.7 on 54, and 0.1 on 35, in the black
// strip between them.
TEST_F(Surfaces, PartsWrittenIntoATextureInOneFrameShowWhereTheyWereWritten) {
    const auto texture = MakeAsset<Texture>();
    texture->SetBlank({64, 64}, Pixel::From(kBlack));
    texture->mipmaps = false;
    const Ref<MeshRenderer> card = Card("", "unlit: true");
    card->GetMaterial()->texture = texture;
    const auto seen = [&](float x, float y) { return At({x, y, 0}); };
    // This picture sends the blank texture to the GPU first, so that the two writes after it
    // arrive as parts of a texture already there.
    EXPECT_THAT(seen(-0.5f, -0.5f), Shows(kBlack));
    texture->Write({0, 0}, Bitmap({32, 32}, Pixel::From(kRed)));
    texture->Write({40, 40}, Bitmap({24, 24}, Pixel::From(kGreen)));
    const Bitmap picture = Graphics::Screenshot();
    const auto pixelAt = [&](float x, float y) {
        const glm::ivec2 place = camera->WorldToScreenPoint({x, y, 0});
        return picture.At(place.x, place.y);
    };
    // The test does not fix which way round the quad shows its texture: if the red is not at the
    // left, all places are mirrored by the sign in side.
    const bool mirrored = pixelAt(-0.5f, -0.5f) != Pixel::From(kRed);
    const float side = mirrored ? -1.0f : 1.0f;
    EXPECT_THAT(pixelAt(-0.5f * side, -0.5f), Shows(kRed));
    EXPECT_THAT(pixelAt(0.7f * side, 0.7f), Shows(kGreen));
    EXPECT_THAT(pixelAt(0.5f * side, -0.5f), Shows(kBlack));
    EXPECT_THAT(pixelAt(-0.5f * side, 0.5f), Shows(kBlack));
    EXPECT_THAT(pixelAt(0.1f * side, 0.1f), Shows(kBlack));
}

// Turned by 90 degrees, the 2 by 5 shadow has its long side along x and reaches 2.5 metres that
// way but only 1 along z. So 1.8 is dark on the one axis and open ground on the other.
TEST_F(Surfaces, ACarSitsOnItsBlobShadowAtTheLowestLevel) {
    Quality::SetLevel(0);
    Ground();
    // Ground only draws, so a collider of the same size on the Ground layer is put in the same
    // place.
    engine.Spawn("{position: [0, -0.5, 0], layer: Ground, BoxCollider: {size: [40, 1, 40]}}");
    const Ref<GameObject> car =
        engine.Spawn("{position: [0, 0.3, 0], rotation: [0, 90, 0], BlobShadow: {size: [2, 5]}}");
    LookFrom({0, 14, 0});
    const float open = BrightnessAt({5, 0, 5});
    EXPECT_LT(BrightnessAt({1.8f, 0, 0}), open * 0.5f);
    EXPECT_NEAR(BrightnessAt({0, 0, 1.8f}), open, 0.01f);
    // Eight metres up, the car is too high to leave a shadow, even right below it.
    car->transform().SetPosition({0, 8, 0});
    EXPECT_NEAR(BrightnessAt({0, 0, 0}), open, 0.01f);
}

// With no ambient light, whatever a lamp misses is black. The origin is about 4.1 metres from the
// point lamp, beyond its range of 3. The spot opens 25 degrees to each side, so from 3 metres up
// it lights a circle of radius 3 * tan(25) = 1.4, and a point 2 metres off its centre stays dark.
TEST_F(Surfaces, LampsLightWhatIsInTheirReach) {
    Ground();
    engine.Spawn("Sky: {ambientIntensity: 0}");
    engine.Spawn("{position: [-4, 1, 0], Light: {type: Point, range: 3, color: '#ff0000'}}");
    engine.Spawn("{position: [4, 3, 0], rotation: [90, 0, 0], Light: {type: Spot, spotAngle: 50, color: '#00ff00'}}");
    LookFrom({0, 14, 0});
    EXPECT_GT(At({-4, 0, 0}).r, 200);
    EXPECT_GT(At({4, 0, 0}).g, 200);
    EXPECT_THAT(At({0, 0, 0}), Shows(kBlack));
    EXPECT_THAT(At({4, 0, 2}), Shows(kBlack));
}

// The four materials cover matt and glossy surfaces, each opaque and transparent. The dark
// pictures come first, so all four have already been drawn without a lamp when it is switched on.
TEST_F(Surfaces, ALampSwitchedOnAfterTheFirstPictureSoonLightsSurfacesOfEveryKind) {
    engine.Spawn("Sky: {ambientIntensity: 0}");
    const Ref<GameObject> lamp = engine.Spawn("{active: false, position: [0, 1, 0], Light: {type: Point, range: 6}}");
    const std::array<const char*, 4> materials{"color: white", "gloss: 0.5", "color: '#ffffffc0', blend: Transparent",
                                               "color: '#ffffffc0', gloss: 0.5, blend: Transparent"};
    // Four cards of 1.5 metres lie edge to edge, centred at -2.25, -0.75, 0.75 and 2.25.
    const auto placeOf = [](std::size_t card) { return Vec3(static_cast<float>(card) * 1.5f - 2.25f, 0, 0); };
    for (std::size_t card = 0; card < materials.size(); ++card) {
        engine.Spawn(
            fmt::format("{{position: [{}, 0, 0], rotation: [90, 0, 0], MeshRenderer: {{mesh: {{Quad: {{size: "
                        "1.5}}}}, material: {{{}}}}}}}",
                        placeOf(card).x, materials.at(card)));
    }
    LookFrom({0, 10, 0});
    const auto brightness = [&] {
        std::vector<float> all;
        for (std::size_t card = 0; card < materials.size(); ++card) all.push_back(BrightnessAt(placeOf(card)));
        return all;
    };
    const std::vector<float> dark = brightness();

    lamp->SetActive(true);
    // Three pictures pass unchecked, as the light may come soon rather than at once; after them
    // each material must have gained 0.2 in brightness.
    for (int picture = 0; picture < 3; ++picture) Graphics::Screenshot();
    const std::vector<float> lit = brightness();
    for (std::size_t card = 0; card < materials.size(); ++card) {
        EXPECT_GT(lit.at(card), dark.at(card) + 0.2f) << materials.at(card);
    }
}

// Blue above and red below, with no clouds or sun, make it plain which part of the sky a pixel
// took its colour from.
TEST_F(Surfaces, PaintMirrorsTheSkyAndFarThingsFadeIntoIt) {
    engine.Spawn(
        "Sky: {zenith: '#0000ff', horizon: '#0000ff', ground: '#ff0000', ambient: white, clouds: 0, sunSize: 0, "
        "fogEnd: 200}");
    engine.Spawn("MeshRenderer: {mesh: {Sphere: {radius: 2}}, material: {color: '#000000', gloss: 1}}");
    // The ball is black, so its colour comes from reflection. Seen at 1.4 above the centre it
    // mirrors almost straight up into the blue, and at 1.4 below almost straight down into the
    // red.
    EXPECT_GT(At({0, 1.4f, 0}).b, At({0, 1.4f, 0}).r + 30);
    EXPECT_GT(At({0, -1.4f, 0}).r, At({0, -1.4f, 0}).b + 20);

    Card("position: [80, 0, 200], scale: 20", "color: '#00ff00', unlit: true");
    Card("position: [-80, 0, 200], scale: 20", "color: '#00ff00', unlit: true, fog: 0");
    // At 200 metres the fog is complete and the green card has turned the sky's blue, although the
    // backdrop is still black; with fog: 0 the other keeps its green.
    EXPECT_THAT(At({80, 0, 200}), Shows(kBlue));
    EXPECT_THAT(At({-80, 0, 200}), Shows(kGreen));
    camera->backdrop = Backdrop::Sky;
    EXPECT_THAT(At({0, 5, 0}), Shows(kBlue));
}

// Fifty cards in a row and the lone one are in view, 51 * 2 = 102 triangles in one draw. The card
// at z = -40 is behind the camera and must not be counted. The lone card shares the draw, so
// switching it must change its own triangles alone.
TEST_F(Surfaces, StaticThingsShareDrawCallsAndCanStillBeSwitchedOff) {
    std::vector<Ref<MeshRenderer>> cards;
    cards.reserve(50);
    for (int i = 0; i < 50; ++i)
        cards.push_back(Card(fmt::format("position: [2, 2, {}]", i), "unlit: true", "static: true"));
    const Ref<MeshRenderer> lone = Card("position: [4, -2, 0]", "unlit: true", "static: true");
    Card("position: [2, 2, -40]", "unlit: true", "static: true");
    EXPECT_THAT(At({4, -2, 0}), Shows(kWhite));
    EXPECT_EQ(Graphics::LastFrame().triangles, 102);
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    lone->SetEnabled(false);
    EXPECT_THAT(At({4, -2, 0}), Shows(kBlack));
    lone->SetEnabled(true);
    EXPECT_THAT(At({4, -2, 0}), Shows(kWhite));
}

TEST_F(Surfaces, StaticThingsInViewShareADrawWithAFewOutOfSightBetweenButNoneOutOfReach) {
    struct Case {
        const char* between;  // lies between the two in view in the merged mesh, in the next cell along or beyond
        int drawCalls;
        int triangles;
    };
    // From here (36, 0, 12) is out of view but about 33 metres away, within the cull distance of
    // 50, so its two triangles are drawn along to keep one draw: 6 in all. (84, 0, 12) is about 75
    // metres away and is left out, which splits the draw in two with 4 triangles.
    camera->transform().SetWorldPose({{12, 0, -10}, LookRotation(kForward, kUp)});
    for (const Case& test : {Case{"position: [36, 0, 12]", 1, 6}, Case{"position: [84, 0, 12]", 2, 4}}) {
        SCOPED_TRACE(test.between);
        const std::vector<Ref<MeshRenderer>> cards{
            Card("position: [12, 1, 12]", "unlit: true", "static: true, cullDistance: 50"),
            Card(test.between, "unlit: true", "static: true, cullDistance: 50"),
            Card("position: [12, -1, 36]", "unlit: true", "static: true, cullDistance: 50")};
        EXPECT_THAT(At({12, 1, 12}), Shows(kWhite));
        EXPECT_EQ(Graphics::LastFrame().drawCalls, test.drawCalls);
        EXPECT_EQ(Graphics::LastFrame().triangles, test.triangles);
        for (const Ref<MeshRenderer>& card : cards) DestroyNow(card->gameObject());
    }
}

TEST_F(Surfaces, AColourOrUvThatEveryVertexSharesShowsOnItsOwnMeshAlone) {
    // Such a value is kept once for the mesh, outside its vertices, so it must be set again for each draw.
    const auto card = [](Vec3 at, std::string_view material, std::string_view renderer, auto paint) {
        const Ref<MeshRenderer> made =
            Card(fmt::format("position: [{}, {}, {}]", at.x, at.y, at.z), material, renderer);
        // The mesh is copied before it is painted, as cards of the same description may share one.
        Asset<Mesh> mesh = made->SharedMesh().Copy();
        paint(*mesh);
        mesh->MarkChanged();
        made->SetEnabled(false);
        made->SetMesh(std::move(mesh));
        made->SetEnabled(true);
        return Ref<GameObject>(made->gameObject());
    };
    const auto allOf = [](Color color) {
        return [color](Mesh& mesh) { mesh.colors.assign(mesh.positions.size(), color); };
    };
    // This card has colours that differ from corner to corner, so it stands between the ones with
    // a single value and shows whether either kind disturbs the other.
    const auto leftRed = [](Mesh& mesh) {
        mesh.colors.clear();
        for (const Vec3& corner : mesh.positions) mesh.colors.push_back(corner.x < 0 ? kRed : kBlue);
    };
    const auto uvAt = [](float v) { return [v](Mesh& mesh) { mesh.uvs.assign(mesh.positions.size(), {0.5f, v}); }; };
    for (const char* renderer : {"", "static: true"}) {
        const std::vector<Ref<GameObject>> cards{
            card({-3.5f, 0, 0}, "unlit: true", renderer, allOf(kRed)),
            card({-1.2f, 0, 0}, "unlit: true", renderer, allOf(kGreen)),
            card({1.2f, 0, 0}, "unlit: true", renderer, leftRed),
            card({0, 2, 0}, "texture: pictures/red_top.svg, unlit: true", renderer, uvAt(0.1f)),
            card({0, -2, 0}, "texture: pictures/red_top.svg, unlit: true", renderer, uvAt(0.9f)),
        };
        // All five cards are read from one picture, so a colour or uv left over from one draw
        // would show on a card drawn after it.
        const Bitmap picture = Graphics::Screenshot();
        const auto at = [&](Vec3 point) {
            const glm::ivec2 place = camera->WorldToScreenPoint(point);
            return picture.At(place.x, place.y);
        };
        EXPECT_THAT(at({-3.5f, 0, 0}), Shows(kRed)) << renderer;
        EXPECT_THAT(at({-1.2f, 0, 0}), Shows(kGreen)) << renderer;
        // The card spans 0.2 to 2.2, so this point and 2.15 lie close to its edges, where hardly
        // any of the other side's colour is blended in.
        EXPECT_THAT(at({0.25f, 0, 0}), Shows(kRed)) << renderer;
        EXPECT_THAT(at({2.15f, 0, 0}), Shows(kBlue)) << renderer;
        EXPECT_THAT(at({0, 1.8f, 0}), Shows(kBlack)) << renderer;  // the clear half
        EXPECT_THAT(at({0, -1.8f, 0}), Shows(kRed)) << renderer;
        for (const Ref<GameObject>& made : cards) DestroyNow(made);
    }
}

TEST_F(Surfaces, AStaticThingShowsATextureThatItsMaterialGainsInPlay) {
    // Merged meshes leave out the uvs that no texture reads, so they must take them in again when one does.
    const Ref<MeshRenderer> card = Card("", "unlit: true", "static: true");
    EXPECT_THAT(At({0, 0.5f, 0}), Shows(kWhite));
    const Ref<MeshRenderer> textured = Card("position: [0, 0, 5]", "texture: pictures/red_top.svg, unlit: true");
    // The second card is there only to load the picture; it stands hidden behind the first. Once
    // the texture is set, the upper half must be red and the clear lower half black, which needs
    // proper uvs.
    card->GetMaterial()->texture = textured->GetMaterial()->texture;
    EXPECT_THAT(At({0, 0.5f, 0}), Shows(kRed));
    EXPECT_THAT(At({0, -0.5f, 0}), Shows(kBlack));
}

TEST_F(Surfaces, AMeshWithMoreCornersThanSixteenBitsCanNumberDrawsItsLastTriangles) {
    // Every corner but the last three lies far behind the camera, so a wrapped index would draw nothing.
    const Asset<Mesh> mesh = MakeAsset<Mesh>();
    mesh->positions.assign(70'000, Vec3(0, 0, -100));
    // This is 69,997. Cut to sixteen bits it would be 4,461, the number of a corner behind the
    // camera.
    const auto last = static_cast<std::uint32_t>(mesh->positions.size() - 3);
    mesh->positions[last] = {-1, -1, 0};
    mesh->positions[last + 1] = {1, -1, 0};
    mesh->positions[last + 2] = {0, 1, 0};
    // The triangle is listed in both corner orders, so that one of the two faces the camera.
    mesh->slots.push_back({last, last + 1, last + 2, last, last + 2, last + 1});
    Card("position: [0, 0, 0]", "color: '#00ff00', unlit: true")->SetMesh(mesh);
    EXPECT_THAT(At({0, -0.2f, 0}), Shows(kGreen));
}

// Two copies of a box make 2 * 12 = 24 triangles, and two of its far quad 4. At level 4 the change
// comes at 50 metres and the end at 120. Level 0 shortens both: the quads are already there at 40,
// and nothing is left at 100.
TEST_F(Surfaces, FarVersionsTakeOverAndThenVanishSoonerAtLowQuality) {
    const auto trianglesFrom = [&](float distance, int level) {
        Quality::SetLevel(level);
        LookFrom({0, 0, -distance});
        Graphics::Screenshot();
        return Graphics::LastFrame().triangles;
    };
    for (const bool isStatic : {false, true}) {
        const Ref<GameObject> trees =
            engine.Spawn(fmt::format("MeshRenderer: {{mesh: {{Box: {{}}}}, farMesh: {{Quad: {{}}}}, farDistance: 50, "
                                     "cullDistance: 120, static: {}, "
                                     "copies: [[1, 0, 1], [3, 0, 1]]}}",
                                     isStatic));
        EXPECT_EQ(trianglesFrom(40, 4), 24);
        EXPECT_EQ(trianglesFrom(40, 0), 4);
        EXPECT_EQ(trianglesFrom(100, 4), 4);
        EXPECT_EQ(trianglesFrom(100, 0), 0);
        DestroyNow(trees);
    }
}

// The second camera sees only the red card on its own layer, and the first only the white monitor.
// Depth 1 puts the second later, and with no backdrop it keeps what the first drew, so red covers
// the monitor although it is farther away.
TEST_F(Surfaces, CamerasDrawTheirOwnLayersInOrderOrIntoATexture) {
    camera->cullingMask = LayerMask::Of({0});
    Card("position: [0, 0, 5], layer: Minimap", "color: '#ff0000', unlit: true");
    const Ref<MeshRenderer> monitor = Card("", "unlit: true");
    const Ref<Camera> second =
        engine.Spawn("{position: [0, 0, -10], Camera: {cullingMask: Minimap, backdrop: None, depth: 1}}")
            ->GetComponent<Camera>();
    EXPECT_THAT(At({}), Shows(kRed));
    // Five metres behind the monitor, the red card looks only 10 / 15 = 0.67 metres wide to each
    // side, so at 0.85 the monitor is still seen.
    EXPECT_THAT(At({0.85f, 0, 0}), Shows(kWhite));

    second->target = MakeAsset<RenderTexture>();
    second->backdrop = Backdrop::Color;
    second->background = kGreen;
    // The second camera now draws into the monitor's texture: green shows on the monitor, and the
    // screen beside it stays black.
    monitor->GetMaterial()->texture = second->target;
    EXPECT_THAT(At({0.85f, 0, 0}), Shows(kGreen));
    EXPECT_THAT(At({3, 0, 0}), Shows(kBlack));

    second->background = kClear;
    // A photograph has the size asked for and keeps the clear background, so the corner is
    // transparent instead of black.
    const Bitmap photograph = Graphics::Photograph(*second, {60, 40});
    EXPECT_THAT(photograph.At(30, 20), Shows(kRed));
    EXPECT_THAT(photograph.At(5, 5), Shows(kClear));
}

}  // namespace
}  // namespace dentwell
