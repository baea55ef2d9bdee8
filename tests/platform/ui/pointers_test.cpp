/*
 * Feeds presses, drags and keys into a running engine and checks which object answers. Some tests
 * ask EventSystem::Raycast directly through HitAt, and others attach a PointerLog and read the
 * events it heard. Take empties a log, so each check sees just what came since the last one. Fed
 * input is seen once frames have run, which is why they stand between feeding and checking.
 */
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "ui_stage.h"

namespace dentwell {
namespace {

class UiPointers : public UiStage {
protected:
    static std::string HitAt(Vec2 point) {
        // A miss gives an empty name, so the tests can compare hits and misses alike as strings.
        const Ref<GameObject> hit = EventSystem::Raycast(point);
        return hit ? hit->Name() : "";
    }
};

// The image itself has no handler, so its events climb to Inner, reach both logs there and stop
// before Outer.
TEST_F(UiPointers, EventsBubbleToEveryHandlerOfTheNearestObjectWithOneAtTimeScaleZero) {
    Show("[{name: Outer, children: [{name: Inner, children: [{Rect: {}, Image: {}}]}]}]");
    PointerLog& outer = Listen("Outer");
    PointerLog& first = Listen("Inner");
    PointerLog& second = Listen("Inner");
    Time::SetScale(0);
    InputFeed::PointerDown(1, kMiddle);
    InputFeed::PointerUp(1, kMiddle);
    engine.Frames(2);
    EXPECT_EQ(first.Take(), "down up click ");
    EXPECT_EQ(second.Take(), "down up click ");
    EXPECT_EQ(outer.Take(), "");

    Drag(engine, kMiddle, {0, 0});
    // A drag still ends with an up for the object that was pressed, but gives no click.
    EXPECT_EQ(first.Take(), "down up ");
}

TEST_F(UiPointers, EachFingerReleasesWhatItPressedEvenIfHidden) {
    Show("[{name: A, Rect: {anchor: Left}, Image: {}}, {name: B, Rect: {anchor: Right}, Image: {}}]");
    PointerLog& a = Listen("A");
    PointerLog& b = Listen("B");
    InputFeed::PointerDown(1, MiddleOf("A"));
    InputFeed::PointerDown(2, MiddleOf("B"));
    engine.Frames();
    Object("A").SetActive(false);
    InputFeed::PointerUp(1, MiddleOf("A"));
    engine.Frames();
    // The release goes to A by its finger although A is hidden, and brings no click. B is still
    // held by finger 2 and hears no up.
    EXPECT_EQ(a.Take(), "down up ");
    EXPECT_EQ(b.Take(), "down ");
}

TEST_F(UiPointers, TheTopmostGraphicIsHit) {
    Show(
        R"([{name: A, Image: {}, Canvas: {}}, {name: B, Image: {color: "#00000000"}}, {name: Label, Text: {text: x}}])");
    // A fully transparent image still catches the pointer, whereas the label drawn after it does
    // not.
    EXPECT_EQ(HitAt(kMiddle), "B");
    Object("B").transform().SetSiblingIndex(0);
    EXPECT_EQ(HitAt(kMiddle), "A");
    The<Canvas>("A").SetSortingOrder(-1);
    EXPECT_EQ(HitAt(kMiddle), "B");
    // From here B is flattened to nothing, which lets the pointer through to A although A sorts
    // lower.
    Object("B").transform().SetLocalScale(Vec3(0));
    EXPECT_EQ(HitAt(kMiddle), "A");
    The<Canvas>("A").SetEnabled(false);
    EXPECT_EQ(HitAt(kMiddle), "");
}

TEST_F(UiPointers, MasksAndHolesDecideWhatIsHit) {
    Show(R"([{name: Floor, Image: {}},
             {Rect: {size: 200}, Mask: {}, children: [
                 {name: Cover, Rect: {size: 600}, Image: {}, children: [{Rect: {size: 50}, Image: {cutOut: true, raycastTarget: false}}]}]}])");
    // The hole is 50 wide, so the centre passes through Cover, and the cut works even with
    // raycastTarget off. At 60 from the centre the point is outside the hole but inside the 200
    // mask, whose half is 100. At 110 the mask hides Cover, though Cover itself reaches 300.
    EXPECT_EQ(HitAt(kMiddle), "Floor");
    EXPECT_EQ(HitAt(kMiddle + 60.0f), "Cover");
    EXPECT_EQ(HitAt(kMiddle + 110.0f), "Floor");
}

TEST_F(UiPointers, AGroupKeepsAlphaInteractableAndBlockingApart) {
    // The two flags are whether the group stops the pointer and whether the button clicks. A group
    // that is not interactable still shields what lies behind it.
    const std::tuple<std::string, bool, bool> cases[] = {
        {"alpha: 0", true, true}, {"interactable: false", true, false}, {"blocksRaycasts: false", false, false}};
    for (const auto& [group, blocks, clicks] : cases) {
        Show(fmt::format("[{{CanvasGroup: {{{}}}, children: [{{name: Go, template: ui/kit/button}}]}}]", group));
        bool clicked = false;
        The<Button>("Go").onClick.Add([&] { clicked = true; });
        TapAt(engine, kMiddle);
        EXPECT_EQ(EventSystem::IsPointerOverUi(kMiddle), blocks) << group;
        EXPECT_EQ(clicked, clicks) << group;
        DestroyNow(Object("Screen"));
    }
}

TEST_F(UiPointers, AWorldCanvasIsHitThroughItsCamera) {
    TestEngine::Spawn("{name: Eye, Camera: {}}");
    TestEngine::Spawn(
        "{name: Sign, position: [2, 0, 5], scale: 0.01, Rect: {}, Canvas: {renderMode: WorldSpace}, Image: {}}");
    // The rectangle is 100 units at scale 0.01, so one world unit wide around x = 2. The point
    // (2.4, 0.4) lies just inside its corner at (2.5, 0.5).
    const Vec2 onSign = The<Camera>("Eye").WorldToScreenPoint({2.4f, 0.4f, 5});
    EXPECT_EQ(HitAt(onSign), "");
    The<Canvas>("Sign").worldCamera = The<Camera>("Eye");
    EXPECT_EQ(HitAt(onSign), "Sign");
    EXPECT_EQ(HitAt(kMiddle), "");
}

TEST_F(UiPointers, ACaptureHoldsAllOtherInputAndKeepsTheKeyThatEndsIt) {
    Show(R"([{name: Game, template: ui/kit/button},
             {name: Ad, active: false, InputCapture: {onBack: {call: Ad.SetActive, value: false}},
              children: [{name: CloseAd, template: ui/kit/icon_button, Rect: {anchor: TopRight}}]}])");
    PointerLog& game = Listen("Game");
    InputFeed::PointerDown(1, kMiddle);
    InputFeed::Axis("Vertical", 1);
    engine.Frames();
    Object("Ad").SetActive(true);
    engine.Frames();
    // Opening the capture releases the finger already down on Game, without a click.
    EXPECT_EQ(game.Take(), "down up ");
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FALSE(CanTap("Game"));
    EXPECT_TRUE(CanTap("CloseAd"));

    InputFeed::Key(KeyCode::Escape, true);
    engine.Frames();
    EXPECT_FALSE(Object("Ad").ActiveSelf());
    // Escape closes the capture, and in that same frame the game must not see the key as its own.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    engine.Frames();
    // The axis was fed once, before the capture, and comes back without being fed again.
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
}

TEST_F(UiPointers, TappingACoveredControlSaysWhatIsInTheWay) {
    Show("[{name: Go, template: ui/kit/button, with: {text: Поехали}}, {name: Cover, template: ui/kit/backdrop}]");
    EXPECT_THAT([&] { Tap(engine, "Go", 0.1f); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Screen/Cover")));
    Object("Cover").SetActive(false);
    // The button is found by its text, in capitals although the YAML has it in mixed case.
    EXPECT_TRUE(CanTap("ПОЕХАЛИ"));
}

}  // namespace
}  // namespace dentwell
