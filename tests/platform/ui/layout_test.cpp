/*
 * Spawns small canvases from YAML, lets a frame lay them out and compares the screen rectangles
 * with numbers worked out by hand. Show puts the tree under an object called Screen, and BoxOf
 * reads a rectangle back as left, bottom, width and height, with y growing upwards. The expected
 * numbers rest on the 1280 x 720 stage, except where a test resizes the screen itself. Later tests
 * turn to layout groups, text fitting and the tags a label understands.
 */
#include "platform/device/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "ui_stage.h"

namespace dentwell {
namespace {

using UiLayout = UiStage;

TEST_F(UiLayout, AuthoredRectanglesStandWhereTheySay) {
    // Margins run left, top, right, bottom. FillBottom with [10, 0, 30, 5] is therefore 1280 - 10
    // - 30 = 1240 wide and starts at (10, 5).
    const std::pair<std::string, Box> cases[] = {
        {"{size: [200, 100], offset: [10, 20]}", {550, 330, 200, 100}},
        {"{anchor: TopRight, size: 100, margin: [20, 10]}", {1160, 610, 100, 100}},
        {"{anchor: FillBottom, size: 50, margin: [10, 0, 30, 5]}", {10, 5, 1240, 50}},
        {"{anchor: Fill, margin: [1, 2, 3, 4], pivot: [0, 1]}", {1, 4, 1276, 714}},
        {"{anchor: [0.25, 0.5, 0.5, 1]}", {320, 360, 320, 360}},
    };
    for (const auto& [rect, box] : cases) {
        Show(fmt::format("[{{name: Box, Rect: {}}}]", rect));
        EXPECT_EQ(BoxOf("Box"), box) << rect;
        // Boxes are looked up by name, so the old screen has to go before the next pass spawns
        // another Box.
        DestroyNow(Object("Screen"));
    }
    EXPECT_THROW(Show("[{Rect: {anchor: Middle}}]"), ContentError);
}

TEST_F(UiLayout, TheCanvasScalesToFitAndGrowsAlongTheOtherAxis) {
    Show("[{name: Corner, Rect: {anchor: TopRight, size: 100, margin: 20}}]");
    Screen::SetSize({3360, 1440});
    engine.Frames();
    // The scale is the smaller of 3360 / 1280 = 2.625 and 1440 / 720 = 2. Size 100 and margin 20
    // become 200 and 40 pixels, which puts the left edge at 3360 - 40 - 200 = 3120.
    EXPECT_EQ(BoxOf("Corner"), (Box{3120, 1200, 200, 200}));
    Screen::SetSize({640, 480});
    engine.Frames();
    EXPECT_EQ(BoxOf("Corner"), (Box{580, 420, 50, 50}));
    // Here the width decides, with a scale of 0.5, and the spare height turns into canvas room:
    // 480 / 0.5 = 960 units.
    EXPECT_EQ(The<RectTransform>("Screen").Size(), Vec2(1280, 960));
}

TEST_F(UiLayout, TransformAndAnchoredPositionMoveEachOther) {
    Show(R"([{name: Left, Rect: {anchor: FillLeft, size: 400}, children: [{name: Icon, Rect: {anchor: TopLeft}}]},
             {name: Right, Rect: {anchor: FillRight, size: 400}}])");
    RectTransform& icon = The<RectTransform>("Icon");
    icon.transform().SetPosition({30, 700, 0});
    // Measured from the parent's top left corner at (0, 720), a height of 700 reads as -20.
    EXPECT_EQ(icon.AnchoredPosition(), Vec2(30, -20));

    icon.transform().SetParent(Object("Right").transform());
    EXPECT_EQ(BoxOf("Icon"), (Box{30, 600, 100, 100}));
    TweenAnchoredPosition(icon, Axis::X, 5, 0.2f);
    engine.Run(0.3f);
    // The new parent begins at 1280 - 400 = 880, so an anchored x of 5 lands on 885.
    EXPECT_EQ(BoxOf("Icon"), (Box{885, 600, 100, 100}));

    icon.gameObject().SetActive(false);
    const Ref<GameObject> copy = Instantiate(Ref(icon.gameObject()), icon.transform().Parent());
    copy->SetName("Copy");
    // The position is set while the copy is inactive and has to survive its activation.
    copy->transform().SetPosition({900, 100, 0});
    copy->SetActive(true);
    EXPECT_EQ(BoxOf("Copy"), (Box{900, 0, 100, 100}));
}

TEST_F(UiLayout, ARowSharesItsRoomAndFollowsItsChildren) {
    Show(R"([{Rect: {anchor: BottomLeft, size: [530, 100]},
              HorizontalLayoutGroup: {padding: 5, spacing: 10, childWidth: Fill, childHeight: Fill},
              children: [{name: A, Rect: {}}, {name: B, LayoutElement: {width: 100}}, {name: C, Rect: {}}]}])");
    // Padding and two gaps leave 530 - 10 - 20 = 500. B takes its fixed 100, and A and C share the
    // other 400.
    EXPECT_EQ(BoxOf("B"), (Box{215, 5, 100, 90}));
    EXPECT_EQ(BoxOf("C"), (Box{325, 5, 200, 90}));
    Object("A").SetActive(false);
    Object("B").transform().SetAsLastSibling();
    engine.Frames();
    // A hidden child gives up its gap as well as its room: 530 - 10 - 10 - 100 = 410.
    EXPECT_EQ(BoxOf("C"), (Box{5, 5, 410, 90}));
}

TEST_F(UiLayout, AGridWrapsAndSizesItself) {
    Show(R"yaml([{name: Grid, Rect: {anchor: TopLeft, size: 330}, ContentSizeFitter: {height: true},
              GridLayoutGroup: {cellSize: [100, 50], spacing: 10},
              children: [{each: {i: 5}, name: Cell$(i), Rect: {}}]}])yaml");
    // Three cells with two gaps take 320 of the 330 units, so five cells make two rows, 50 + 10 +
    // 50 = 110 high.
    EXPECT_EQ(BoxOf("Grid"), (Box{0, 610, 330, 110}));
    EXPECT_EQ(BoxOf("Cell4"), (Box{110, 610, 100, 50}));
}

TEST_F(UiLayout, ALongerTextWidensItsBadgeAndPushesTheNextInOneFrame) {
    Show(R"([{template: ui/kit/row, with: {align: MiddleLeft, spacing: 0},
              children: [{name: Badge, template: ui/kit/badge, with: {text: "1"}}, {name: Next, Rect: {}}]}])");
    const int narrow = BoxOf("Badge")[2];
    The<Text>("Label").SetText("1 000 000");
    engine.Frames();
    EXPECT_GT(BoxOf("Badge")[2], narrow + 60);
    EXPECT_EQ(BoxOf("Next")[0], BoxOf("Badge")[0] + BoxOf("Badge")[2]);
}

TEST_F(UiLayout, TextWrapsOrShrinksToStayInside) {
    Show("[{name: Label, Rect: {size: [150, 30]}, Text: {text: Достопримечательность за поворотом, fontSize: 20}}]");
    Text& label = The<Text>("Label");
    EXPECT_LE(label.DrawnSize().x, 150);
    EXPECT_GT(label.DrawnSize().y, 60);
    label.SetBestFit(true);
    EXPECT_LE(label.DrawnSize().x, 150);
    // The size is read without running a frame, so it must already reflect the new setting.
    EXPECT_NEAR(label.DrawnSize().y, 30, 3);
}

TEST_F(UiLayout, OnlyKnownTagsLeaveTheText) {
    Show("[{name: Label, Text: {}}]");
    // A stray closing tag is dropped, while unknown, malformed or unfinished tags stay as text.
    // The last row ends in half of a two-byte UTF-8 character, which becomes the replacement
    // character.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<color=#ff0000>б</color></b><icon=star>", "aб"},
        {"1 < 2 <b>and</b> 3 > <x>", "1 < 2 and 3 > <x>"},
        {"</color><color=nonsense><b", "<color=nonsense><b"},
        {"cut \xd0", "cut \ufffd"},
    };
    for (const auto& [rich, plain] : cases) {
        The<Text>("Label").SetText(rich);
        EXPECT_EQ(The<Text>("Label").PlainText(), plain);
        EXPECT_GT(The<Text>("Label").DrawnSize().x, 0);
    }
    EXPECT_THROW(Show("[{template: ui/kit/icon, with: {icon: no_such_icon}}]"), ContentError);
}

}  // namespace
}  // namespace dentwell
