/*
 * Plays tutorial hints on small canvases described inline, sends fingers or taps to screen points,
 * runs time, and reads the time scale, the closed hints and what can still be tapped. The Hints
 * fixture records closings through OnHintClosed, so a test shows a hint, acts, then checks that
 * record. Two further tests build their own scenes to follow a press through to the throttle state
 * in Vorn::MobileUI.
 */
#include <gtest/gtest.h>

#include "framework/pause/pause_manager.h"
#include "platform/input/input_feed.h"
#include "platform/prelude.h"
#include "platform/ui/rect_transform.h"
#include "player/hints/hints_manager.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"
#include "vehicle/rig/mobile_ui.h"

namespace dentwell {
namespace {

using enum TutorialStateType;

// Both waits for two controls to be held, while Note closes on a tap or by time. They differ in
// tutorialStateType, by which ShowHint picks one.
class Hints : public testing::Test {
protected:
    Hints() {
        manager->OnHintClosed.Add([this](TutorialStateType type) { closed.push_back(type); });
        engine.Frames();
    }

    // The event carries only a finger and a screen point, not the control itself. Distinct finger
    // numbers let two controls be held at once.
    void Hold(int finger, std::string_view control, bool down) {
        const Vec2 point = TestEngine::Find<RectTransform>(control)->ScreenRect().Center();
        (down ? InputFeed::PointerDown : InputFeed::PointerUp)(finger, point);
        engine.Frames(2);
    }

    // Members are initialised in declaration order: manager is spawned from engine, so engine must
    // stay above it.
    TestEngine engine;
    Ref<HintsManager> manager = engine
                                    .Spawn(R"(
        template: ui/kit/canvas
        HintsManager: {hints: [Both, Note]}
        children:
          - {name: Steer, template: ui/kit/button, Rect: {anchor: BottomLeft}}
          - {name: Gas, template: ui/kit/button, Rect: {anchor: BottomRight}}
          - {name: Other, template: ui/kit/button}
          - name: Both
            template: hints/hint
            with:
              key: pass.hint
              pointers: [{each: {at: [Steer, Gas]}, name: At$(at), template: hints/pointer, with: {target: $at, interaction: PointerDown}}]
            TutorialHint: {tutorialStateType: WaitDriftLeft, tutorialUIPointers: [AtSteer, AtGas], autoCloseTime: 0, blockTouches: true}
          - name: Note
            template: hints/hint
            with: {key: pass.hint}
            TutorialHint: {tutorialStateType: Finish, closeOnFadeClick: true})")
                                    ->GetComponent<HintsManager>();
    std::vector<TutorialStateType> closed;
};

TEST_F(Hints, CloseOnlyWhileEveryHoleIsHeld) {
    manager->ShowHint(WaitDriftLeft);
    EXPECT_EQ(Time::Scale(), 0.05f);
    // Steer is let go before Gas goes down, so both were pressed but not together, and the hint
    // must stay open.
    Hold(1, "Steer", true);
    Hold(1, "Steer", false);
    Hold(2, "Gas", true);
    EXPECT_TRUE(closed.empty());
    // Finger 2 still holds Gas, so this press completes the pair.
    Hold(1, "Steer", true);
    EXPECT_EQ(closed, std::vector{WaitDriftLeft});

    // Shown again with both still held, it closes at once and leaves nothing slowed or dimmed.
    manager->ShowHint(WaitDriftLeft);
    // No frame runs after ShowHint, so the closing must happen inside that call.
    EXPECT_EQ(closed.size(), 2u);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(TestEngine::Find<TutorialHint>("Both")->IsShown());

    // The touch block outlasts the closed hint until RestoreActiveHint lifts it.
    EXPECT_FALSE(CanTap("Other"));
    manager->RestoreActiveHint();
    EXPECT_TRUE(CanTap("Other"));
}

TEST_F(Hints, CloseOnATapOrAfterRealSeconds) {
    manager->ShowHint(Finish);
    engine.Run(3);
    TapAt(engine, {100, 600});
    EXPECT_EQ(closed.size(), 1u);
    manager->ShowHint(Finish);
    // The two runs, 3.9 and then 0.2 seconds, bracket the closing time. At a scale of 0.05 these
    // 4.1 seconds are only about 0.2 of game time, so the timer must count unscaled time.
    engine.Run(3.9f);
    EXPECT_EQ(closed.size(), 1u);
    engine.Run(0.2f);
    EXPECT_EQ(closed.size(), 2u);
}

TEST_F(Hints, NeverLiftAPauseNorOutliveTheirManager) {
    Zelq::PauseManager::SetPause(true);
    manager->ShowHint(Finish);
    EXPECT_EQ(Time::Scale(), 0);
    // Even at scale 0 the hint closes by itself, and closing must not restore 1 while the pause
    // holds.
    engine.Run(5);
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(Time::Scale(), 0);

    // Shown under a pause, the hint gets its 0.05 only once the pause lifts; destroying the
    // manager must then bring back 1.
    manager->ShowHint(Finish);
    Zelq::PauseManager::SetPause(false);
    EXPECT_EQ(Time::Scale(), 0.05f);
    Destroy(manager->gameObject());
    engine.Frames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Hints, AStepWithoutOneIsAnError) {
    manager->ShowHint(StartDrive);
    EXPECT_EQ(engine.TakeErrors(), std::vector<std::string>{"No hint found for TutorialStateType: StartDrive"});
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(HintHoles, HoldThePedalUnderThem) {
    TestEngine engine;
    engine.Spawn(R"(
        template: ui/kit/canvas
        HintsManager: {hints: [Gas]}
        children:
          - {template: rig/controls}
          - name: Gas
            template: hints/hint
            with: {key: pass.hint, pointers: [{name: AtGas, template: hints/pointer, with: {target: Throttle, interaction: PointerDown}}]}
            TutorialHint: {tutorialStateType: StartDrive, tutorialUIPointers: [AtGas], autoCloseTime: 0, blockTouches: true})");
    engine.Frames();
    const auto manager = FindObjectOfType<HintsManager>();
    manager->ShowHint(StartDrive);
    const Vec2 pedal = TestEngine::Find<RectTransform>("Throttle")->ScreenRect().Center();
    InputFeed::PointerDown(1, pedal);
    // One press must both close the hint and reach the pedal beneath, which stays down until the
    // finger lifts.
    engine.Frames(2);
    EXPECT_EQ(Time::Scale(), 1) << "the hint has closed";
    EXPECT_TRUE(Vorn::MobileUI::AccelerometrButtonPressed()) << "while the hole still lies over the pedal";
    InputFeed::PointerUp(1, pedal);
    engine.Frames(2);
    EXPECT_FALSE(Vorn::MobileUI::AccelerometrButtonPressed());
}

TEST(ButtonSimulator, HoldsTheThrottleUntilToldToLetGo) {
    TestEngine engine;
    engine.Spawn("template: rig/controls");
    engine.Spawn(R"(
        ButtonSimulator: {}
        children:
          - {name: Hold, Button: {onClick: {call: ^.SimulateAccelerometer, value: true}}}
          - {name: LetGo, Button: {onClick: {call: ^.SimulateAccelerometer, value: false}}})");
    // The repeated Hold shows that the value sets the state and does not toggle it: pressed,
    // pressed, released.
    for (const std::string_view button : {"Hold", "Hold", "LetGo"}) {
        TestEngine::Find<Button>(button)->onClick.Raise();
        engine.Frames(2);
        EXPECT_EQ(Vorn::MobileUI::AccelerometrButtonPressed(), button == "Hold");
        EXPECT_FALSE(Vorn::MobileUI::RightButtonPressed());
    }
}

}  // namespace
}  // namespace dentwell
