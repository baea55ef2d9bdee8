/*
 * Feeds keys, pad and mouse into small screens built from inline scene text, then checks where the
 * focus lands, which presses the controls get and what is left for the game to read. The tests
 * feed input, run frames and only then look at Focus, Input or a pointer log, since the effect
 * shows after a frame. Scene and checks meet through object names alone, so a control renamed in
 * the text has to be renamed in the lookups. Canvases with a higher sortingOrder put dialogs and
 * panels over a screen, and a bare Driver object marks the keys as driving the game.
 */
#include "platform/ui/focus.h"
#include "platform/core/enum_names.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/ui/slider.h"
#include "ui_stage.h"

namespace dentwell {
namespace {

/// A row of three along the bottom, one above its middle, a big one on the left, one that is covered and one that
/// takes no input.
constexpr std::string_view kScreen = R"([
    {name: Row, Rect: {anchor: Bottom, size: [600, 100], margin: 20}, 
     HorizontalLayoutGroup: {spacing: 20, childAlignment: MiddleCenter},
     children: [{name: A, Rect: {size: [180, 100]}, Image: {}, Button: {}}, {name: B, Rect: {size: [180, 100]}, Image: {}, Button: {}},
                {name: C, Rect: {size: [180, 100]}, Image: {}, Button: {}}]},
    {name: Above, Rect: {size: [180, 80], offset: [0, 60]}, Image: {}, Button: {}},
    {name: Big, Rect: {anchor: Left, size: [300, 300], margin: 20}, Image: {}, Button: {}},
    {name: Hidden, Rect: {anchor: TopRight, size: [100, 60], margin: 20}, Image: {}, Button: {}},
    {name: Cover, Rect: {anchor: TopRight, size: [140, 90], margin: 10}, Image: {}},
    {name: Off, Rect: {anchor: Top, size: [100, 60], margin: 20}, Image: {}, Button: {interactable: false}}])";

/// A dialog over all of it, with its own Close.
constexpr std::string_view kDialog = R"({name: Dialog, Rect: {anchor: Fill}, children: [
    {name: Backdrop, Rect: {anchor: Fill}, Image: {color: "#00000080"}},
    {name: Close, Rect: {anchor: TopRight, size: 60, margin: 20}, Image: {}, Button: {}, BackKey: {}},
    {name: First, Rect: {size: [300, 60], offset: [0, 40]}, Image: {}, Button: {}},
    {name: Second, Rect: {size: [300, 60], offset: [0, -40]}, Image: {}, Button: {}}]})";

// Reduces the focus to the name of its control, so that a walk over a screen can be written as a
// list of keys and expected names.
class KeysFocus : public UiStage {
protected:
    // With no current control this gives the empty string, so "nothing has the focus" is compared
    // like a name. Controls in these scenes need names of their own for the result to tell them
    // apart.
    std::string Focused() const {
        const Ref<Selectable> control = Focus::Current();
        return control ? control->gameObject().Name() : "";
    }
    // Sends a whole press, down and up, before it looks. Tests that need to see the time between
    // the two feed the key themselves.
    std::string After(KeyCode key) {
        PressKey(engine, key);
        return Focused();
    }
};

// Within the row B is a neighbour of A and C, while Above and Big are reached only by leaving it.
// Hidden and Off are there to be skipped: one lies under Cover, the other is not interactable.
TEST_F(KeysFocus, ArrowsShowTheFocusThenMoveWithinARowBeforeTheScreen) {
    Show(kScreen);
    EXPECT_EQ(Focused(), "");
    // One continuous walk: each step starts where the one before it ended, so a step added or
    // moved changes what the later ones should expect, and one wrong landing can fail those after
    // it too.
    const std::vector<std::pair<KeyCode, std::string>> steps{
        {KeyCode::Down, "Big"},  // the first key only shows it, on the biggest
        {KeyCode::Right, "Above"}, {KeyCode::Down, "B"}, {KeyCode::PadRight, "C"},
        {KeyCode::Right, "C"},  // nothing covered or switched off
        {KeyCode::Left, "B"},      {KeyCode::Left, "A"}, {KeyCode::Up, "Big"},
    };
    for (const auto& [key, focused] : steps) EXPECT_EQ(After(key), focused) << EnumName(key);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);  // the arrows went to the focus

    // Moving the mouse is enough to hide the ring; no button is pressed.
    InputFeed::PointerMove(Input::kMouseFinger, {10, 10});
    engine.Frames(2);
    EXPECT_FALSE(Focus::IsShown());
}

TEST_F(KeysFocus, InADialogTheFirstSidewaysArrowPicksFromWhereTheRingStarts) {
    // A question of Cancel and OK over the screen, the ring hidden by the mouse, as a desktop player meets it.
    const std::string question = R"([{name: Question, Rect: {anchor: Fill}, children: [
        {name: Backdrop, Rect: {anchor: Fill}, Image: {color: "#00000080"}},
        {name: Answers, Rect: {size: [420, 80]}, HorizontalLayoutGroup: {spacing: 20},
         children: [{name: Cancel, Rect: {size: [200, 80]}, Image: {}, Button: {}},
                    {name: Ok, Rect: {size: [200, 80]}, Image: {}, Button: {}}]}]}])";
    // Cancel is where the ring starts. Right has Ok beside it and goes there at once, Left finds
    // nothing further and stays on Cancel, and Down only shows the ring.
    const std::vector<std::pair<KeyCode, std::string>> cases{
        {KeyCode::Right, "Ok"}, {KeyCode::PadRight, "Ok"}, {KeyCode::Left, "Cancel"}, {KeyCode::Down, "Cancel"}};
    // Grows with each case, 10, 11, 12, 13 and then 14 for the last screen, so every PointerMove
    // goes to a new point and is a real movement of the mouse.
    float x = 10;
    for (const auto& [key, focused] : cases) {
        Show(question);
        InputFeed::PointerMove(Input::kMouseFinger, {x++, 10});
        engine.Frames(2);
        // The case means something only from a hidden ring; with it shown, Right would be an
        // ordinary move. Hence an ASSERT, which ends the test here.
        ASSERT_FALSE(Focus::IsShown());
        EXPECT_EQ(After(key), focused) << EnumName(key);
        // Each case needs a fresh screen, or the focus left by the last key would decide the next
        // one. The frame lets the old screen go before another with the same names is shown.
        Destroy(FindObject("Screen"));
        engine.Frames();
    }
    // The counterpart without a dialog. Right pressed on a shown ring at Big would lead to Above,
    // as in the walk of the first test, so Big here proves that the key did not move anything.
    Show(kScreen);
    InputFeed::PointerMove(Input::kMouseFinger, {x, 10});
    engine.Frames(2);
    EXPECT_EQ(After(KeyCode::Right), "Big") << "on a screen, the first arrow only shows the ring";
}

TEST_F(KeysFocus, AHeldArrowOrStickStepsOnceAndThenRepeats) {
    Show(kScreen);
    Focus::Set(TestEngine::Find<Selectable>("A"));
    InputFeed::Pad(PadAxis::LeftX, 0.9f);
    // Six frames are enough for the first step and too few for a repeat: the focus is on B, not
    // yet on C. The half second that follows brings the repeat. C ends the row, so further repeats
    // to the right would not show.
    engine.Frames(6);
    EXPECT_EQ(Focused(), "B");
    engine.Run(0.5f);
    EXPECT_EQ(Focused(), "C");
    // The stick goes back to the middle before the key goes down, so that the two do not pull in
    // opposite directions.
    InputFeed::Pad(PadAxis::LeftX, 0);
    InputFeed::Key(KeyCode::Left, true);
    engine.Frames(6);
    EXPECT_EQ(Focused(), "B");
    // The press itself went from C to B. Getting from B over A to Big takes two more steps, so
    // this half second has to hold at least two repeats.
    engine.Run(0.5f);
    EXPECT_EQ(Focused(), "Big");  // along the row, and past its end
    InputFeed::Key(KeyCode::Left, false);
    engine.Frames();
}

// Enter and the back key press differently. Enter acts as a finger that stays down as long as the
// key does, while the back key gives its control a complete click as soon as it goes down.
TEST_F(KeysFocus, EnterPressesTheFocusAndEscapeTheTopmostBackKey) {
    Show(kScreen);
    PointerLog& a = Listen("A");
    Focus::Set(TestEngine::Find<Selectable>("A"));
    InputFeed::Key(KeyCode::Return, true);
    engine.Frames();
    // Take hands over what was logged since the last call and empties the log, so the next check
    // sees only the release.
    EXPECT_EQ(a.Take(), "down ");
    EXPECT_FALSE(Input::GetButton("Confirm"));  // the focus took it
    InputFeed::Key(KeyCode::Return, false);
    engine.Frames();
    EXPECT_EQ(a.Take(), "up click ");

    InputFeed::Key(KeyCode::Escape, true);  // no BackKey here: the game has its back key
    engine.Frames();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    InputFeed::Key(KeyCode::Escape, false);
    engine.Frames();

    // The doubled braces are fmt's escape for single ones in the scene text. kDialog goes in as an
    // argument, so its own braces stay as they are.
    TestEngine::Spawn(fmt::format("{{name: Over, Canvas: {{sortingOrder: 5}}, children: [{}]}}", kDialog));
    engine.Frames();
    PointerLog& close = Listen("Close");
    // No key was pressed since the dialog came: the ring was already shown on the screen below and
    // moves into the dialog by itself.
    EXPECT_EQ(Focused(), "First");  // a dialog starts at its top, past its Close
    EXPECT_EQ(After(KeyCode::Down), "Second");
    EXPECT_EQ(After(KeyCode::Down), "Second");  // the screen below is out of reach
    // Only the down is fed, and yet Close logs down, up and click. The press is used up by that:
    // neither Escape nor Reset may read as pressed in the same frame.
    InputFeed::Key(KeyCode::PadB, true);
    engine.Frames();
    EXPECT_EQ(close.Take(), "down up click ");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetButton("Reset"));
}

// Sideways a control must lie beside the focused one to be reached, while up and down accept one
// that is far off to the side, as Settings is from Two.
TEST_F(KeysFocus, SidewaysTheArrowsGoOnlyToWhatLiesBesideWhileUpAndDownCrossTheScreen) {
    Show(R"([{name: Row, Rect: {anchor: Bottom, size: [400, 80], margin: 20}, HorizontalLayoutGroup: {spacing: 20},
              children: [{name: One, Image: {}, Button: {}}, {name: Two, Image: {}, Button: {}}]},
             {name: Settings, Rect: {anchor: TopRight, size: 60, margin: 10}, Image: {}, Button: {}}])");
    Focus::Set(TestEngine::Find<Selectable>("Two"));
    EXPECT_EQ(After(KeyCode::Right), "Two") << "not up to the top bar's corner";
    EXPECT_EQ(After(KeyCode::Up), "Settings");
    EXPECT_EQ(After(KeyCode::Left), "Settings");
    EXPECT_EQ(After(KeyCode::Down), "Two");

    // A button that stands over the end of the last card, not past it, as the menu's drift cars over its card row.
    Destroy(FindObject("Screen"));
    engine.Frames();
    // Measured from the middle of the screen, the cards of 190 with a gap of 20 fill the row's
    // 400, so Two spans 10 to 200. Over is 100 wide around 200 and spans 150 to 250: its centre is
    // further right than Two's, but the two overlap by 50, so it counts as above and not as
    // beside.
    Show(R"([{name: Row, Rect: {anchor: Bottom, size: [400, 80], margin: 20}, HorizontalLayoutGroup: {spacing: 20},
              children: [{name: One, Rect: {size: [190, 80]}, Image: {}, Button: {}},
                         {name: Two, Rect: {size: [190, 80]}, Image: {}, Button: {}}]},
             {name: Over, Rect: {anchor: Bottom, size: [100, 50], margin: 20, offset: [200, 120]}, Image: {}, Button: {}}])");
    Focus::Set(TestEngine::Find<Selectable>("Two"));
    EXPECT_EQ(After(KeyCode::Right), "Two") << "not up to the button over its end";
    EXPECT_EQ(After(KeyCode::Up), "Over");
    EXPECT_EQ(After(KeyCode::Down), "Two");
}

// The topmost dialog decides about Escape even when its back control cannot take the press: the
// key is then swallowed instead of falling through to the game.
TEST_F(KeysFocus, ADialogWhoseCloseIsNotReadyYetKeepsEscapeFromTheScreenBehindIt) {
    Show(fmt::format("[{}]", kDialog));
    PointerLog& close = Listen("Close");
    The<Selectable>("Close").SetInteractable(false);  // as while the dialog scales in
    InputFeed::Key(KeyCode::Escape, true);
    engine.Frames();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    InputFeed::Key(KeyCode::Escape, false);
    engine.Frames();
    The<Selectable>("Close").SetInteractable(true);
    PressKey(engine, KeyCode::Escape);
    // The log was not emptied after the first Escape, so a single click here also proves that the
    // press on the switched-off Close left nothing behind, not even a down.
    EXPECT_EQ(close.Take(), "down up click ");
}

TEST_F(KeysFocus, OnAPanelThatEndsALevelEscapeWaitsForItsWayBackAndThenPressesIt) {
    // Pause has no BackKey, so nothing on this screen would take Escape from the game. It is the
    // panel above, with its backdrop, that has to keep the key.
    Show(R"([{name: Pause, Rect: {anchor: TopRight, size: 60}, Image: {}, Button: {}}])");
    TestEngine::Spawn(R"({name: End, Canvas: {sortingOrder: 5}, children: [
        {name: Backdrop, Rect: {anchor: Fill}, Image: {color: "#00000080"}},
        {name: Buttons, active: false, Rect: {size: [400, 80]}, HorizontalLayoutGroup: {spacing: 20}, children: [
            {name: Exit, Image: {}, Button: {}, BackKey: {}}, {name: Restart, Image: {}, Button: {}}]}]})");
    // An empty object serves as the owner of the claim that the keys drive the game. Destroying it
    // at the end gives the keys back.
    const Ref<GameObject> driver = TestEngine::Spawn("name: Driver");
    Focus::KeysDriveGame(*driver, true);
    engine.Frames();
    PointerLog& exit = Listen("Exit");
    // The same panel twice, first with its buttons still inactive, then with them shown. Escape
    // stays hidden from the game in both rounds, but only the second has an Exit to press.
    for (const bool shown : {false, true}) {
        Object("Buttons").SetActive(shown);
        engine.Frames();
        InputFeed::Key(KeyCode::Escape, true);
        engine.Frames();
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "the level's pause must not open over the panel";
        InputFeed::Key(KeyCode::Escape, false);
        engine.Frames();
        EXPECT_EQ(exit.Take(), shown ? "down up click " : "") << shown;
    }
    Destroy(driver);
}

// With no backdrop, as the wreck's panel before it darkens the screen or an end panel that lets the level go on.
TEST_F(KeysFocus, OverTheDrivingAPanelThatHoldsTheKeysKeepsEscapeUntilItsWayBackComes) {
    // HoldsKeys takes the part a backdrop plays elsewhere. Panel and Exit are switched on
    // separately, so the moment between them can be tested.
    TestEngine::Spawn(R"({name: End, Canvas: {sortingOrder: 5}, children: [
        {name: Panel, active: false, Rect: {size: [400, 80]}, HoldsKeys: {}, children: [
            {name: Exit, active: false, Rect: {size: [180, 80]}, Image: {}, Button: {}, BackKey: {}}]}]})");
    const Ref<GameObject> driver = TestEngine::Spawn("name: Driver");
    Focus::KeysDriveGame(*driver, true);
    engine.Frames();
    PointerLog& exit = Listen("Exit");
    // Reads the key while it is freshly down, since GetKeyDown tells of the press and not of the
    // holding, and lets it go before returning, so that each call is a new press.
    const auto escapeReachesTheGame = [&] {
        InputFeed::Key(KeyCode::Escape, true);
        engine.Frames();
        const bool reached = Input::GetKeyDown(KeyCode::Escape);
        InputFeed::Key(KeyCode::Escape, false);
        engine.Frames();
        return reached;
    };
    EXPECT_TRUE(escapeReachesTheGame()) << "with no such panel, Escape pauses";
    Object("Panel").SetActive(true);
    engine.Frames();
    EXPECT_FALSE(escapeReachesTheGame()) << "its way back is still coming";
    EXPECT_EQ(exit.Take(), "");
    Object("Exit").SetActive(true);
    engine.Frames();
    EXPECT_FALSE(escapeReachesTheGame());
    EXPECT_EQ(exit.Take(), "down up click ");
    // Only Panel is switched off. Exit keeps its own active flag but goes with its parent, and
    // with both gone Escape belongs to the game again.
    Object("Panel").SetActive(false);
    engine.Frames();
    EXPECT_TRUE(escapeReachesTheGame()) << "a panel that went no longer holds the keys";
    Destroy(driver);
}

TEST_F(KeysFocus, EscapePressesWhatThePanelOpenedBeforeTheScreensOwnBack) {
    // Both controls answer Escape. Back is marked as fallback, so Done goes first while it is
    // shown, although Back comes earlier in the scene.
    Show(R"([{name: Back, Rect: {anchor: TopLeft, size: 60}, Image: {}, Button: {}, BackKey: {fallback: true}},
             {name: Done, Rect: {anchor: Right, size: 60}, Image: {}, Button: {}, BackKey: {}}])");
    PointerLog& back = Listen("Back");
    PointerLog& done = Listen("Done");
    PressKey(engine, KeyCode::Escape);
    EXPECT_EQ(done.Take(), "down up click ");
    Object("Done").SetActive(false);
    PressKey(engine, KeyCode::Escape);
    EXPECT_EQ(back.Take(), "down up click ");
    // Done's log was emptied above, so this shows that the second Escape went to Back alone.
    EXPECT_EQ(done.Take(), "");
}

// While a driver claims the keys and no menu is open, the arrow feeds the game's axis and no ring
// appears. The dialog reverses both: the ring shows and the axis stays at 0.
TEST_F(KeysFocus, WhileTheGameDrivesOnlyAMenuOverItTakesTheArrows) {
    Show(kScreen);
    const Ref<GameObject> driver = TestEngine::Spawn("name: Driver");
    Focus::KeysDriveGame(*driver, true);
    InputFeed::Key(KeyCode::Right, true);
    engine.Frames(3);
    EXPECT_GT(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Focused(), "");
    InputFeed::Key(KeyCode::Right, false);
    engine.Frames();

    TestEngine::Spawn(fmt::format("{{name: Over, Canvas: {{sortingOrder: 5}}, children: [{}]}}", kDialog));
    engine.Frames();
    EXPECT_EQ(Focused(), "First") << "the keys drove last, so the ring shows as the dialog opens";
    EXPECT_EQ(After(KeyCode::Up), "Close");
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);

    // With the dialog and the driver both gone, the arrows belong to the screen's focus again. The
    // ring is back on Big without a key, so Right moves on from there instead of only showing it.
    Destroy(FindObject("Over"));
    Destroy(driver);
    engine.Frames();
    EXPECT_EQ(After(KeyCode::Right), "Above");  // from the biggest, where it went back to
}

TEST_F(KeysFocus, AMarkedControlStartsTheFocusAndACarArrowIsNoPlaceForIt) {
    // Close would normally be passed over as a starting place in favour of Star; FocusStart
    // overrules that. NextCar has a Button, but its KeyedControl ties it to an arrow, which
    // presses it instead of moving onto it.
    Show(R"([{name: Row, Rect: {anchor: Bottom, size: [400, 100]}, HorizontalLayoutGroup: {spacing: 20},
              children: [{name: One, Image: {}, Button: {}}, {name: Two, Image: {}, Button: {}}]},
             {name: NextCar, Rect: {anchor: Right, size: [60, 120]}, Image: {}, Button: {}, KeyedControl: {button: SteerRight}},
             {name: Dialog, Rect: {anchor: Fill}, children: [
                {name: Backdrop, Rect: {anchor: Fill}, Image: {color: "#00000080"}},
                {name: Star, Rect: {size: [60, 60], offset: [0, 40]}, Image: {}, Button: {}},
                {name: Close, Rect: {anchor: TopRight, size: 60, margin: 20}, Image: {}, Button: {}, BackKey: {},
                 FocusStart: {}}]}])");
    EXPECT_EQ(After(KeyCode::Down), "Close");
    // The backdrop keeps the row out of reach, so the dialog has to go before Two can be used.
    Object("Dialog").SetActive(false);
    Focus::Set(TestEngine::Find<Selectable>("Two"));
    PointerLog& next = Listen("NextCar");
    EXPECT_EQ(After(KeyCode::Right), "Two");
    EXPECT_EQ(next.Take(), "down up click ");
    EXPECT_EQ(After(KeyCode::Up), "Two") << "nothing else lies that way";
}

// Being on the highest canvas does not make a control the starting place. Language, at
// sortingOrder 9, stays uncovered above the dialog's 5, yet the dialog's own controls come first.
TEST_F(KeysFocus, ADialogStartsOnItsOwnControlsBeforeATopBarThatStandsOverIt) {
    Show(kScreen);
    TestEngine::Spawn(fmt::format("{{name: Over, Canvas: {{sortingOrder: 5}}, children: [{}]}}", kDialog));
    TestEngine::Spawn(R"({name: TopBar, Canvas: {sortingOrder: 9}, children: [
        {name: Language, Rect: {anchor: TopLeft, size: 60, margin: 10}, Image: {}, Button: {}}]})");
    engine.Frames();
    EXPECT_EQ(After(KeyCode::Down), "First") << "not the top bar's button, though it stands first";
}

TEST_F(KeysFocus, APanelThatHoldsTheKeysTakesTheArrowsFromTheDrivingButNotWASD) {
    Show(R"([{name: Pedal, Rect: {anchor: BottomRight, size: [100, 160]}, Image: {}, KeyedControl: {button: Throttle}},
             {name: Panel, Rect: {size: [500, 100]}, HoldsKeys: {}, HorizontalLayoutGroup: {spacing: 20},
              children: [{name: Left, Image: {}, Button: {}}, {name: Right, Image: {}, Button: {}, KeyedControl: {button: Confirm}}]}])");
    const Ref<GameObject> driver = TestEngine::Spawn("name: Driver");
    Focus::KeysDriveGame(*driver, true);
    PointerLog& pedal = Listen("Pedal");
    // The ring starts on Right, the control keyed to Confirm, and not on Left, the first in the
    // row.
    EXPECT_EQ(After(KeyCode::Up), "Right");  // where Enter would press
    EXPECT_EQ(After(KeyCode::Left), "Left");
    // Up is also a key of the pedal's Throttle. It finds nothing above Left, and still must not
    // reach the pedal while the panel holds the arrows; W, which does not move the focus, does.
    EXPECT_EQ(After(KeyCode::Up), "Left");
    EXPECT_EQ(pedal.Take(), "");
    PressKey(engine, KeyCode::W);
    EXPECT_EQ(pedal.Take(), "down up click ");

    Object("Panel").SetActive(false);
    InputFeed::Key(KeyCode::Left, true);
    engine.Frames(3);
    EXPECT_LT(Input::GetAxis("Horizontal"), 0) << "without the panel the arrows drive again";
    InputFeed::Key(KeyCode::Left, false);
    engine.Frames();
    Destroy(driver);
}

TEST_F(KeysFocus, AMarkedGroupIsWalkedAsARowBeforeTheArrowGoesToTheControlThatHoldsIt) {
    // Back and Settings stand at opposite ends of the bar, with PreviousCar on the same side as
    // Back. FocusGroup makes the two a row in spite of the distance, so Left goes to Back before
    // the key counts as SteerLeft.
    Show(R"([{name: Bar, Rect: {anchor: Fill}, FocusGroup: {},
              children: [{name: Back, Rect: {anchor: TopLeft, size: 60, margin: 10}, Image: {}, Button: {}},
                         {name: Settings, Rect: {anchor: TopRight, size: 60, margin: 10}, Image: {}, Button: {}}]},
             {name: Drawer, Rect: {anchor: TopLeft, size: 60, margin: [10, 90]}, Image: {}, Button: {}},
             {name: PreviousCar, Rect: {anchor: Left, size: [60, 120]}, Image: {}, KeyedControl: {button: SteerLeft}}])");
    PointerLog& previous = Listen("PreviousCar");
    Focus::Set(TestEngine::Find<Selectable>("Settings"));
    EXPECT_EQ(After(KeyCode::Left), "Back");
    EXPECT_EQ(previous.Take(), "");
    // Back is the last of the group on this side: the focus stays and the same key now presses
    // PreviousCar.
    EXPECT_EQ(After(KeyCode::Left), "Back");
    EXPECT_EQ(previous.Take(), "down up click ") << "past the bar's end";
    EXPECT_EQ(After(KeyCode::Down), "Drawer");
}

TEST_F(KeysFocus, AnArrowThatAControlHoldsGoesToItPastTheEdgeOfTheRow) {
    // Two kinds of control claim a sideways arrow here. NextCar gets Right only once the strip has
    // no further control that way, while the focused slider uses Left itself.
    Show(R"([{name: Strip, Rect: {anchor: Bottom, size: [400, 100]}, HorizontalLayoutGroup: {spacing: 20},
              children: [{name: One, Image: {}, Button: {}}, {name: Two, Image: {}, Button: {}}]},
             {name: NextCar, Rect: {anchor: Right, size: [60, 120]}, Image: {}, KeyedControl: {button: SteerRight}},
             {name: Volume, Rect: {anchor: Top, size: [300, 40], margin: 40}, Image: {}, Slider: {value: 0.5}}])");
    PointerLog& next = Listen("NextCar");
    Focus::Set(TestEngine::Find<Selectable>("One"));
    EXPECT_EQ(After(KeyCode::Right), "Two");
    EXPECT_EQ(next.Take(), "");
    EXPECT_EQ(After(KeyCode::Right), "Two");
    EXPECT_EQ(next.Take(), "down up click ");

    EXPECT_EQ(After(KeyCode::Up), "Volume");
    PressKey(engine, KeyCode::Left);
    PressKey(engine, KeyCode::Left);
    // Two presses from 0.5 to 0.3 make a step of 0.1 each. The focus stays on the slider, as the
    // arrows changed its value instead of moving on.
    EXPECT_FLOAT_EQ(The<Slider>("Volume").Value(), 0.3f);
    EXPECT_EQ(Focused(), "Volume");
}

TEST_F(KeysFocus, AcrossAColumnTheArrowsLeaveItRatherThanReachARowFarBelow) {
    // The pause panel: wide buttons over a row of flags whose right one lies right of the buttons' middle.
    Show(R"([{name: Column, Rect: {size: [400, 400]}, VerticalLayoutGroup: {spacing: 14, childWidth: Fill},
              children: [{name: Resume, Rect: {size: [0, 70]}, Image: {}, Button: {}},
                         {name: Restart, Rect: {size: [0, 60]}, Image: {}, Button: {}},
                         {name: Exit, Rect: {size: [0, 60]}, Image: {}, Button: {}},
                         {name: Flags, Rect: {size: [0, 50]}, HorizontalLayoutGroup: {spacing: 20, childAlignment: MiddleCenter},
                          children: [{name: English, Rect: {size: [66, 44]}, Image: {}, Button: {}},
                                     {name: Russian, Rect: {size: [66, 44]}, Image: {}, Button: {}}]}]},
             {name: Aside, Rect: {anchor: Right, size: [120, 60], margin: 40, offset: [0, 100]}, Image: {}, Button: {}}])");
    Focus::Set(TestEngine::Find<Selectable>("Restart"));
    // The panel aside stands too far above the flags to lie beside them.
    const std::vector<std::pair<KeyCode, std::string>> steps{
        {KeyCode::Left, "Restart"},  {KeyCode::Right, "Aside"},  {KeyCode::Left, "Restart"},
        {KeyCode::Down, "Exit"},     {KeyCode::Down, "English"}, {KeyCode::Right, "Russian"},
        {KeyCode::Right, "Russian"}, {KeyCode::Up, "Exit"},      {KeyCode::Right, "Aside"},
    };
    for (const auto& [key, focused] : steps) EXPECT_EQ(After(key), focused) << EnumName(key);
}

TEST_F(KeysFocus, EveryChangeOfTheFocusIsToldOnceAsItHappens) {
    Show(kScreen);
    std::string told;
    // Only its address matters: it is the key under which the listener is added and later removed.
    const int owner = 0;
    const auto name = [](const Ref<Selectable>& control) { return control ? control->gameObject().Name() : "-"; };
    Focus::Changed().Add(&owner, [&](const Ref<Selectable>& control) {
        // The name is written down before the focus is moved on. The Set inside calls this
        // listener again, so C comes before B in the result; B does not match the condition, which
        // ends the nesting.
        told += name(control) + " ";
        // A listener that moves it on at once is told that too.
        if (name(control) == "C") Focus::Set(TestEngine::Find<Selectable>("B"));
    });
    PressKey(engine, KeyCode::Down);                // shows the ring
    PressKey(engine, KeyCode::Right);               // moves it
    PressKey(engine, KeyCode::Right);               // along nothing: no change
    Focus::Set(TestEngine::Find<Selectable>("A"));  // the game places it
    Focus::Set(TestEngine::Find<Selectable>("A"));  // where it already stands
    InputFeed::PointerMove(Input::kMouseFinger, {10, 10});
    engine.Frames(2);  // the mouse hides it
    Focus::Set(TestEngine::Find<Selectable>("C"));
    EXPECT_EQ(told, "Big Above A - C B ");
    EXPECT_EQ(Focused(), "B");
    // The listener refers to locals of this test, so it has to be removed before they go out of
    // scope.
    Focus::Changed().RemoveAll(&owner);
}

}  // namespace
}  // namespace dentwell
