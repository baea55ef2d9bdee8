/*
 * Checks that a key bound to an on-screen control acts as a finger on that control, and that the
 * game reads the button or axis itself only where the control does not stand in for it. The
 * fixture shows one pedal and keeps the rest hidden; the tests switch covers on and off, run a
 * frame and compare pointer logs with what Input reports. The last test follows the key names on
 * the labels as the player changes between keyboard and pad.
 */
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui_stage.h"

namespace dentwell {
namespace {

class UiKeys : public UiStage {
protected:
    void SetUp() override {
        // Pedal alone starts active. Dialog and Hole both cover it when shown, but Dialog blocks
        // its input while Hole receives it in the pedal's place.
        Show(R"([{name: Pedal, Rect: {}, Image: {}, KeyedControl: {button: Throttle}},
                 {name: Nitro, active: false, Image: {}, KeyedControl: {button: Boost}},
                 {name: Dialog, active: false, Image: {}},
                 {name: Hole, active: false, Rect: {size: 110}, Image: {}}])");
    }

    // Feeds one edge of a key and leaves it so, unlike PressKey: a key held here stays down until
    // it is released by a second call or by ReleaseAll.
    void Hold(KeyCode key, bool down = true) {
        InputFeed::Key(key, down);
        engine.Frames();
    }

    void SetShown(std::string_view name, bool shown) {
        Object(name).SetActive(shown);
        engine.Frames();
    }
};

// W and Up are both keys of Throttle and share one finger. The second key adds no second down, and
// releasing W changes nothing while Up is held; the click comes with the last release.
TEST_F(UiKeys, AKeyIsAFingerOnItsControlAndNothingElse) {
    PointerLog& pedal = Listen("Pedal");
    Hold(KeyCode::W);
    Hold(KeyCode::Up);
    Hold(KeyCode::W, false);
    EXPECT_EQ(pedal.Take(), "down ");
    EXPECT_FALSE(Input::GetButton("Throttle"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    Hold(KeyCode::Up, false);
    EXPECT_EQ(pedal.Take(), "up click ");

    Hold(KeyCode::W);
    // Releasing everything calls the press off: the pedal gets its up, but no click.
    InputFeed::ReleaseAll();
    engine.Frames();
    EXPECT_EQ(pedal.Take(), "down up ");
}

TEST_F(UiKeys, AHeldKeyLetsGoUnderADialogAndPressesWhatStandsInForItsControl) {
    PointerLog& pedal = Listen("Pedal");
    PointerLog& dialog = Listen("Dialog");
    SetShown("Hole", true);
    PointerLog& hole = Listen("Hole");
    Hold(KeyCode::W);
    // W is still down, so the finger moves on: Hole gets an up without a click and Pedal a down.
    // The dialog then ends that press in the same way, and later presses of W reach neither of
    // them.
    SetShown("Hole", false);
    EXPECT_EQ(hole.Take(), "down up ");
    EXPECT_EQ(pedal.Take(), "down ");
    SetShown("Dialog", true);
    Hold(KeyCode::W, false);
    PressKey(engine, KeyCode::W);
    EXPECT_EQ(pedal.Take(), "up ");
    EXPECT_EQ(dialog.Take(), "");
}

TEST_F(UiKeys, AxesReadNeutralWhileTheControlTakesNoInput) {
    InputFeed::Axis("Vertical", 0.5f);
    InputFeed::Axis("Pitch", -1);
    const auto axes = [] { return Vec2(Input::GetAxis("Vertical"), Input::GetAxis("Pitch")); };
    // Three ways to take the pedal out of play: hiding it, covering it and hiding its whole
    // screen. The flag is the state that blocks. The axes are fed only once, so their values must
    // come back when it is undone.
    for (const auto& [name, shown] : {std::pair("Pedal", false), {"Dialog", true}, {"Screen", false}}) {
        SetShown(name, shown);
        EXPECT_EQ(axes(), Vec2(0)) << name;
        SetShown(name, !shown);
        EXPECT_EQ(axes(), Vec2(0.5f, -1)) << name;
    }
}

// A tutorial's hole over the pedal passes a pad's trigger on, as it does a key; a rule that asks what the player
// does reads the trigger under anything.
TEST_F(UiKeys, AnAxisGoesOnThroughWhatStandsInForItsControl) {
    InputFeed::Axis("Vertical", 0.5f);
    for (const auto& [cover, drives] : {std::pair("Hole", true), {"Dialog", false}}) {
        SetShown(cover, true);
        EXPECT_EQ(Input::GetAxis("Vertical"), drives ? 0.5f : 0) << cover;
        EXPECT_EQ(Input::GetAxisPushed("Vertical"), 0.5f) << cover;
        SetShown(cover, false);
    }
    // The axis goes back to 0 first, so that a value read afterwards could come only from the key.
    InputFeed::Axis("Vertical", 0);
    Hold(KeyCode::W);
    EXPECT_EQ(Input::GetAxisPushed("Vertical"), 0) << "the key presses the pedal instead";
}

TEST_F(UiKeys, AHiddenControlHoldsItsKeyOnlyWhereTheGameHasControls) {
    // Shift stays down throughout and no frame runs between the checks, so the answer follows the
    // device and the controls at the moment of asking. Hidden Nitro blocks Boost on mobile, but
    // not off it, nor once the screen is destroyed.
    Hold(KeyCode::LeftShift);
    EXPECT_FALSE(Input::GetButton("Boost"));
    Device().mobile = false;
    EXPECT_TRUE(Input::GetButton("Boost"));
    Device().mobile = true;
    DestroyNow(Object("Screen"));
    EXPECT_TRUE(Input::GetButton("Boost"));
}

// A pad player reads the pad's names on the controls: a pushed stick or trigger, or a pad button, turns every label to
// the pad, and the next key back to the keyboard.
TEST_F(UiKeys, ItsLabelNamesThePadWhileThePlayerIsOnIt) {
    Show(R"([{name: Pedal2, Rect: {}, Image: {}, KeyedControl: {button: Throttle, keyLabel: Tag},
              children: [{name: Tag, Text: {}}]}])");
    // The label's text is rewritten in place, so this one reference serves the whole test.
    const Text& tag = *Object("Tag").GetComponent<Text>();
    EXPECT_EQ(tag.GetText(), "W");
    // A light pull of 0.3 does not count as using the pad; 0.8 does.
    InputFeed::Pad(PadAxis::RightTrigger, 0.3f);
    engine.Frames();
    EXPECT_EQ(tag.GetText(), "W");
    InputFeed::Pad(PadAxis::RightTrigger, 0.8f);
    engine.Frames();
    EXPECT_EQ(tag.GetText(), "RT");
    // A button with no pad button of its own keeps its key.
    const std::pair<const char*, const char*> sides[] = {{"Throttle", "RT"}, {"Brake", "LT"},     {"SteerLeft", "LS"},
                                                         {"HandBrake", "A"}, {"Repair", "R3"},    {"Confirm", "A"},
                                                         {"NextGear", "RB"}, {"PitchBack", "RS"}, {"Map", "Up"},
                                                         {"Carry", "Down"},  {"LeftTurn", "Z"}};
    for (const auto& [button, label] : sides) EXPECT_EQ(Input::KeyLabel(button), label) << button;
    InputFeed::Pad(PadAxis::RightTrigger, 0);
    Hold(KeyCode::Space);
    EXPECT_EQ(tag.GetText(), "W");
    EXPECT_EQ(Input::KeyLabel("HandBrake"), "Space");
    Hold(KeyCode::Space, false);
    // The button need not belong to the labelled control: PadB turns the pedal's label to RT, as E
    // turns it back to W.
    Hold(KeyCode::PadB);
    EXPECT_EQ(tag.GetText(), "RT");
    Hold(KeyCode::PadB, false);
    Hold(KeyCode::E);
    EXPECT_EQ(tag.GetText(), "W");
    InputFeed::Axis("Horizontal", -1);
    engine.Frames();
    EXPECT_EQ(tag.GetText(), "RT");
}

}  // namespace
}  // namespace dentwell
