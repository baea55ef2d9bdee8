/*
 * Spawns a canvas of on-screen controls with an idle fade and checks how faint each one is, read
 * as the alpha of its CanvasGroup. Each test first runs the engine long enough for the controls to
 * fade, then brings them back in its own way: a touch, a hint on top, being shown again or
 * keyboard focus. Before each return the alpha is checked to be low, so that a later value of 1
 * proves the return and not a fade that never began.
 */
#include "platform/input/input_feed.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus.h"
#include "platform/ui/ui_stage.h"

namespace dentwell {
namespace {

/// Two driving controls that fade and a clock that does not, as in rig/controls.
class IdleControls : public testing::Test {
protected:
    void SetUp() override {
        TestEngine::Spawn(R"({name: Controls, Canvas: {}, IdleControlsFade: {controls: [Throttle, Left]},
            children: [{name: Throttle, Rect: {anchor: BottomRight, size: 100}, Image: {}, KeyedControl: {button: Throttle}},
                       {name: Left, Rect: {anchor: BottomLeft, size: 100}, Image: {}, KeyedControl: {button: SteerLeft}},
                       {name: Clock, Rect: {anchor: Top, size: [200, 50]}, Image: {}}]})");
        engine.Frames();
    }

    static float AlphaOf(std::string_view name) {
        const Ref<CanvasGroup> group = FindObject(name)->GetComponent<CanvasGroup>();
        // The scene gives its objects no CanvasGroup, so one that has never been faded has none
        // and counts as whole.
        return group ? group->Alpha() : 1;
    }

    TestEngine engine;
};

TEST_F(IdleControls, FadeWhileDrivenByKeysAndComeBackAtATouch) {
    PointerLog& pedal = *FindObject("Throttle")->AddComponent<PointerLog>();
    InputFeed::Key(KeyCode::W, true);
    engine.Run(3);
    // Still whole after 3 seconds and below a quarter after 6, so the wait ends somewhere between
    // the two.
    EXPECT_EQ(AlphaOf("Throttle"), 1);
    engine.Run(3);
    EXPECT_LT(AlphaOf("Throttle"), 0.25f);
    EXPECT_LT(AlphaOf("Left"), 0.25f);
    EXPECT_EQ(AlphaOf("Clock"), 1);
    EXPECT_EQ(pedal.Take(), "down ");  // the faint pedal still takes its key

    // W is still held, so it is the touch alone that brings the controls back.
    InputFeed::PointerDown(7, {640, 360});
    engine.Run(0.2f);
    EXPECT_EQ(AlphaOf("Throttle"), 1);
    InputFeed::PointerUp(7, {640, 360});
    InputFeed::Key(KeyCode::W, false);
}

TEST_F(IdleControls, StayWholeUnderAHintAndWhenShownAgain) {
    engine.Run(6);
    ASSERT_LT(AlphaOf("Throttle"), 0.25f);
    // The hint sorts above the controls and its image fills the screen. For as long as it stands,
    // even 6 idle seconds fade nothing; once it is destroyed the wait runs as before.
    const Ref<GameObject> hint = TestEngine::Spawn(
        "{name: Hint, Canvas: {sortingOrder: 5}, children: [{Rect: {anchor: Fill}, Image: {color: '#00000080'}}]}");
    engine.Run(0.2f);
    EXPECT_EQ(AlphaOf("Throttle"), 1);
    engine.Run(6);
    EXPECT_EQ(AlphaOf("Throttle"), 1);
    Destroy(hint);
    engine.Run(6);
    ASSERT_LT(AlphaOf("Throttle"), 0.25f);

    FindObject("Controls")->SetActive(false);
    engine.Frames();
    // An inactive object is found only when the search is told to include it.
    FindObject("Controls", Inactive::Include)->SetActive(true);
    engine.Frames();
    EXPECT_EQ(AlphaOf("Throttle"), 1);
}

TEST_F(IdleControls, StandWholeWhileTheKeysFocusOneOfThem) {
    // A second fade with a list of its own, to show that focus wakes only the fade whose control
    // has it.
    TestEngine::Spawn(R"({name: Hud, Canvas: {}, IdleControlsFade: {controls: [More]},
        children: [{name: More, Rect: {anchor: Bottom, size: 60}, Image: {}, Button: {}}]})");
    engine.Run(6);
    ASSERT_LT(AlphaOf("More"), 0.25f);
    Focus::Set(TestEngine::Find<Button>("More"));
    engine.Run(0.2f);
    EXPECT_EQ(AlphaOf("More"), 1);
    EXPECT_LT(AlphaOf("Throttle"), 0.25f);  // those of another fade stay faint
    engine.Run(6);
    EXPECT_EQ(AlphaOf("More"), 1);
}

}  // namespace
}  // namespace dentwell
