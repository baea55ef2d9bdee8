/*
 * Checks interface built and placed by code: controls that react to taps, pivots moved without
 * shifting a box, objects aligned to the camera's view and the safe area, and a camera size fitted
 * to the screen. Each test sets up its own engine, with a chosen screen size where positions
 * depend on it.
 */
#include "framework/layout/canvas_constructor.h"
#include "framework/layout/rect_layout_utils.h"
#include "platform/device/safe_area.h"
#include "platform/render/camera.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"

namespace dentwell::Zelq {
namespace {

TEST(CanvasConstructor, BuildsControlsThatTakeTapsAndReportOnlyChanges) {
    TestEngine engine;
    std::string story;
    RectTransform& view = CanvasConstructor::AddRectView(CanvasConstructor::CreateSimpleCanvas(), 2000);
    RectTransform& row = CanvasConstructor::AddHorizontal(view, 70, 1500);
    CanvasConstructor::AddToggle(row, "Switch", true,
                                 [&](CanvasConstructor::ChangeToggle&, bool on) { story += on ? "on " : "off "; });
    CanvasConstructor::AddButton(row, "Press", [&] { story += "pressed"; });
    Tap(engine, "Switch");
    Tap(engine, "Press");
    EXPECT_EQ(story, "off pressed");
    EXPECT_EQ(TestEngine::Find<RectTransform>("Flag")->AnchorMin(), Vec2(0.5f, 0));
}

TEST(Layout, CentringThePivotMovesNothing) {
    TestEngine engine;
    for (const Anchors& anchors : {Anchors{}, kFillParent}) {
        RectTransform& rect = CanvasConstructor::AddObject("Box", CanvasConstructor::CreateSimpleCanvas(), anchors,
                                                           {{10, 20}, {100, 40}}, {0, 1});
        // At scale 2 the shift must be scaled as well: in a box 100 wide, moving the pivot from 0
        // to 0.5 is 50 units inside the box but 100 outside it.
        rect.transform().SetLocalScale(Vec3(2));
        const Vec2 before = rect.ScreenRect().min;
        RectLayoutUtils::CenterPivot(rect);
        EXPECT_LT(Distance(rect.ScreenRect().min, before), 0.01f);
    }
}

TEST(Layout, AlignsToTheViewAndFollowsTheSafeArea) {
    TestEngine engine({.screenSize = {2000, 1000}}, {{"device.yaml", "cutouts: {left: 100}"}});
    // There is no camera to align to yet, so it stays where it is.
    const Ref<GameObject> early = TestEngine::Spawn("{position: 1, Alignment: {hAlign: left}}");
    EXPECT_EQ(early->transform().Position(), Vec3(1));

    // On 2000 x 1000 pixels, size 5 gives a view from x 90 to 110 and y -5 to 5. Left plus 1 is
    // 91. Relative offsets count in half views, so 0.5 is 105 and -1 is -5. The 100-pixel cutout
    // is 5% of the width, or 1 unit, which gives 91 again.
    TestEngine::Spawn("{position: [100, 0, 0], Camera: {orthographic: true, orthographicSize: 5}}");
    const std::pair<const char*, Vec3> cases[] = {
        {"Alignment: {hAlign: left, xOffset: 1}", {91, 7, 7}},
        {"Alignment: {relative: true, xOffset: 0.5, yOffset: -1}", {105, -5, 7}},
        {"SafeAreaAlignment: {hAlign: left, vAlign: top}", {91, 5, 7}},
    };
    for (const auto& [component, expected] : cases) {
        const Vec3 position = TestEngine::Spawn(fmt::format("{{position: 7, {}}}", component))->transform().Position();
        EXPECT_LT(Distance(position, expected), 0.001f) << component;
    }

    TestEngine::Spawn("{Canvas: {}, children: [{name: Safe, SafeAreaContainer: {ignoreY: true}}]}");
    // Changed while running: 200 of 2000 pixels leave 0.9 in x, while y stays 1 because the top
    // cutout is ignored.
    RunState<Screen::Cutouts>() = {.top = 50, .right = 200};
    engine.Frames();
    EXPECT_EQ(TestEngine::Find<RectTransform>("Safe")->AnchorMax(), Vec2(0.9f, 1));
}

TEST(Layout, CorrectsTheCamerasSizeForTheScreensShape) {
    // At 2560 x 1600 the size grows to 9 x (16/9) / 1.6 = 10, which keeps the width. The same rule
    // would give 7.2 for 2400 x 1080 and 12.8 for 1280 x 1024, but the sizes expected there are 8
    // and 9.
    const std::pair<glm::ivec2, float> cases[] = {
        {{1920, 1080}, 9}, {{2560, 1600}, 10}, {{2400, 1080}, 8}, {{1280, 1024}, 9}};
    for (const auto& [screen, size] : cases) {
        TestEngine engine({.screenSize = screen});
        const auto camera =
            TestEngine::Spawn("{Camera: {orthographic: true, orthographicSize: 9}, SmartAspectRatio: {}}");
        EXPECT_NEAR(camera->GetComponent<Camera>()->orthographicSize, size, 0.001f) << screen.x;
    }
}

}  // namespace
}  // namespace dentwell::Zelq
