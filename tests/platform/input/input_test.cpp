/*
 * Feeds raw key, pointer and gamepad events in and checks what game code reads from Input once
 * frames have run. Events only take effect when a frame runs, so the tests alternate between
 * feeding and stepping, and the order of the two matters. The gamepad tests go through SDL with a
 * virtual device, whose events have to be polled and handed on before the engine's frame.
 */
#include "platform/input/input.h"

#include <SDL2/SDL.h>

#include "platform/input/gamepads.h"
#include "platform/input/input_feed.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

// A quick tap can begin and end between two frames. The press is reported in the first frame and
// the release is held back for the next, so that neither is lost.
TEST(Input, APressAndReleaseWithinOneFrameAreBothSeen) {
    TestEngine engine;
    InputFeed::Key(*KeyNamed("left shift"), true);
    InputFeed::Key(KeyCode::LeftShift, false);
    engine.Frames();
    EXPECT_TRUE(Input::GetButtonDown("Boost"));
    engine.Frames();
    EXPECT_TRUE(Input::GetButtonUp("Boost"));
    EXPECT_FALSE(Input::GetButton("Boost"));
    // An unknown button name is an error, not merely an unpressed button.
    EXPECT_THROW(Input::GetButton("Horn"), Error);
}

TEST(Input, TheMouseIsOneTouch) {
    TestEngine engine;
    InputFeed::PointerMove(Input::kMouseFinger, {5, 5});
    engine.Frames();
    // Moving a mouse without a button down is only hovering and makes no touch.
    EXPECT_TRUE(Input::Touches().empty());

    InputFeed::PointerDown(Input::kMouseFinger, {10, 10});
    InputFeed::PointerMove(Input::kMouseFinger, {20, 10});
    InputFeed::PointerMove(Input::kMouseFinger, {30, 15});
    engine.Frames();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    engine.Frames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // The frame of the press holds back the moves that came with it. The next one reports them as
    // a single step from (10, 10) to (30, 15).
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(20, 5));

    InputFeed::ReleaseAll();
    engine.Frames();
    // A cancelled touch stays in the list for one frame, so that its end can be noticed.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    engine.Frames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, KeysEaseAnAxisAndSnapThroughZero) {
    TestEngine engine;
    InputFeed::Key(KeyCode::D, true);
    engine.Frames(10);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 0.01f);
    InputFeed::Key(KeyCode::D, false);
    InputFeed::Key(KeyCode::Left, true);
    engine.Frames();
    // After ten frames the axis is at 0.5 and gains about 0.05 a frame, so easing alone could not
    // turn it negative in one. It has to jump to zero when the direction flips.
    EXPECT_LT(Input::GetAxis("Horizontal"), 0);
}

/// A pad that SDL makes up, so that its real events are tested.
class InputPad : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        // Lets the event for the new device arrive, so that the pad is connected before a test
        // begins.
        Frame();
    }

    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    // Drains SDL's queue before the engine's frame, so that the frame sees what happened up to
    // now.
    void Frame() {
        for (SDL_Event event; SDL_PollEvent(&event);) Gamepad::Handle(event);
        engine.Frames();
    }

    TestEngine engine;
    int index = -1;
};

TEST_F(InputPad, DrivesUntilItIsUnplugged) {
    EXPECT_TRUE(Gamepad::IsConnected());
    // SDL finds a joystick by instance only while it is open, so this relies on the pad having
    // been opened when its arrival was handled.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    // A tenth of full travel is what a worn stick may report at rest, and must read as exactly 0.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MAX / 10);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_EQ(Input::GetAxis("Pitch"), 0) << "within the dead zone";
    EXPECT_TRUE(Input::GetButton("HandBrake"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    // The stick and buttons are still held when the pad goes, and no release events are set up for
    // them, so the disconnection itself must clear them.
    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_FALSE(Gamepad::IsConnected());
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_FALSE(Input::GetButton("HandBrake"));
}

}  // namespace
}  // namespace dentwell
