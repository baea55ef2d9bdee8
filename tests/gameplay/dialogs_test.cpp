/*
 * Plays dialogs in a bare box and checks how lines type out, when the next button shows, and how
 * the box opens, restarts and shuts. A tap on the backdrop completes the current line, while the
 * button moves on and, after the last line, shuts the box. Opening and shutting each take
 * scaleDuration, so tests run past it before they look at text or completions. The last test
 * starts a dialog by its type through the level's help object.
 */
#include <gtest/gtest.h>

#include "gameplay/dialogs/dialog_controller.h"
#include "gameplay/dialogs/dialog_text.h"
#include "gameplay/dialogs/level_help_dialog_starter.h"
#include "platform/prelude.h"
#include "platform/sound/audio_clip.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/widgets/panels.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

/// A bare box: the line, its "next" button, and the backdrop that takes a tap; and a level's help that opens it.
class Dialog : public testing::Test {
protected:
    Dialog() {
        engine.Spawn(R"(
            name: Level
            children:
              - name: Box
                active: false
                DialogController: {dialogText: Line, nextButton: Next, textFieldTarsform: ., fadeClickHandler: Backdrop}
                children:
                  - {name: Backdrop, FadeClickHandler: {}}
                  - {name: Line, Text: {richText: true}, DialogText: {textComponent: .}}
                  - {name: Next, Image: {}, Button: {}}
              - {name: Help, LevelHelpDialogStarter: {dialogController: ../Box, dialogsDatas: [modes/halloween/intro_dialog]}})");
        controller = engine.Find<DialogController>("Box");
        controller->OnShowComplete.Add([this] { ++completions; });
        engine.AllowErrors("sound clip [halloween_intro_1] early");  // no voices without the game's start
    }

    /// Lines that take as long to type as the first welcome is long to say.
    static Asset<DialogData> Lines(std::initializer_list<const char*> texts) {
        auto data = MakeAsset<DialogData>();
        for (const char* text : texts) {
            // Every line gets the same clip, so the typing time is fixed and a longer text types
            // faster.
            data->DialogLines.push_back({text, Resources::Load<AudioClip>(kVoice)});
        }
        return data;
    }
    static float VoiceSeconds() { return Resources::Load<AudioClip>(kVoice)->Length(); }
    // The button is in the level from the start; this works because FindObject passes over
    // inactive objects.
    static bool NextShows() { return static_cast<bool>(FindObject("Next")); }
    // Call this only while the button shows, since FindObject finds nothing otherwise. That is why
    // the tests tap the backdrop first.
    void PressNext() { FindObject("Next")->GetComponent<Button>()->onClick.Raise(); }
    void TapBackdrop() { FindObject("Backdrop")->GetComponent<FadeClickHandler>()->OnPointerClick({}); }

    static constexpr const char* kVoice = "Sounds/MultiLanguage/English/halloween_intro_1";

    TestEngine engine;
    Ref<DialogController> controller;
    int completions = 0;
};

TEST_F(Dialog, ALineTypesOutOverItsVoiceAndWaitsForNext) {
    const std::string forty(40, 'a');
    controller->StartDialog(Lines({forty.c_str()}));
    // Gets the box open, with a sliver of typing done. Half the voice then gives about half of the
    // forty letters, and the tolerance of 2 takes up the extra 0.05 s.
    engine.Run(DialogController::scaleDuration + 0.05f);
    engine.Run(VoiceSeconds() / 2);
    const std::string text = FindObject("Line")->GetComponent<Text>()->GetText();
    // Letters not yet typed sit inside a fully transparent colour tag, so the index of the tag is
    // the number of letters showing.
    const auto hidden = text.find("<color=#00000000>");
    ASSERT_NE(hidden, std::string::npos) << "the whole line is laid out from the start";
    EXPECT_NEAR(static_cast<float>(hidden), 20, 2);
    EXPECT_EQ(text.size(), 40 + std::string_view("<color=#00000000></color>").size());
    EXPECT_FALSE(NextShows());
    engine.Run(VoiceSeconds() / 2 + 0.1f);
    EXPECT_TRUE(NextShows());
    // A line that types to its end keeps the empty tag pair, whereas a tap, as in the next test,
    // leaves the bare text.
    EXPECT_EQ(FindObject("Line")->GetComponent<Text>()->GetText(), forty + "<color=#00000000></color>");
}

TEST_F(Dialog, ATapShowsTheWholeLineAndThreeLinesNeedThreePresses) {
    controller->StartDialog(Lines({"One.", "Two.", "Three."}));
    engine.Run(DialogController::scaleDuration + 0.2f);
    TapBackdrop();
    EXPECT_EQ(FindObject("Line")->GetComponent<Text>()->GetText(), "One.");
    EXPECT_TRUE(NextShows());
    // A second tap on a finished line must not move to the next one; only the button does that.
    TapBackdrop();
    EXPECT_TRUE(NextShows());
    for (const char* line : {"Two.", "Three."}) {
        PressNext();
        TapBackdrop();
        EXPECT_EQ(FindObject("Line")->GetComponent<Text>()->GetText(), line);
    }
    // The third press has no line to go to and starts the shutting. Completion is reported when
    // the box has shut, not at the press: none 0.1 s before scaleDuration is up, one 0.1 s after.
    PressNext();
    engine.Run(DialogController::scaleDuration - 0.1f);
    EXPECT_EQ(completions, 0);
    engine.Run(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(FindObject("Box"));
}

TEST_F(Dialog, AStartWhileOpenOrOpeningBeginsAgainAtTheFirstLineOnce) {
    controller->StartDialog(Lines({"Only."}));
    engine.Run(0.3f);
    controller->StartDialog(Lines({"Only."}));
    engine.Run(DialogController::scaleDuration);
    TapBackdrop();
    PressNext();
    engine.Run(DialogController::scaleDuration + 0.1f);
    EXPECT_EQ(completions, 1) << "one line shown once, then the box shut";
    // Empties the errors gathered so far and accepts only those about the voice clip, so a
    // complaint from the restart itself would fail the test.
    for (const std::string& error : engine.TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("sound clip"));

    controller->StartDialog(Lines({"First.", "Second."}));
    engine.Run(DialogController::scaleDuration + 0.2f);
    TapBackdrop();
    PressNext();
    // Now the dialog is restarted from its second line. No time runs before the check below, so
    // the button has to be hidden within the call.
    controller->StartDialog(Lines({"Again."}));
    EXPECT_FALSE(NextShows());
    TapBackdrop();
    EXPECT_EQ(FindObject("Line")->GetComponent<Text>()->GetText(), "Again.");
}

TEST_F(Dialog, ADialogWithoutLinesNeverOpens) {
    engine.AllowErrors("No dialog lines to show");
    controller->StartDialog(MakeAsset<DialogData>());
    engine.Run(1);
    EXPECT_FALSE(FindObject("Box"));
    EXPECT_FALSE(controller->IsShown());
}

TEST_F(Dialog, ALevelsHelpPlaysItsDialogOfATypeAndSaysWhenItShut) {
    const auto help = engine.Find<LevelHelpDialogStarter>("Help");
    // The help object lists a single dialog, the Halloween intro, so asking for this type is
    // expected to log an error.
    engine.AllowErrors("There is no dialog data with type = WipeOut");
    engine.AllowErrors("sound clip");
    int done = 0;
    help->StartDialog(DialogType::WipeOut, [&] { ++done; });
    engine.Run(DialogController::scaleDuration + 0.1f);
    EXPECT_FALSE(controller->IsShown()) << "a level without that dialog starts nothing";

    help->StartDialog(DialogType::HalloweenLevelLaunch, [&] { ++done; });
    engine.Run(DialogController::scaleDuration + 0.1f);
    EXPECT_TRUE(controller->IsShown());
    // The intro has three lines; the third press shuts the box.
    for (int line = 0; line < 3; ++line) {
        TapBackdrop();
        PressNext();
    }
    engine.Run(DialogController::scaleDuration + 0.1f);
    // Two starts were asked for, but only one callback ran. The request that found no dialog must
    // not leave its callback waiting for the next one to shut.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace dentwell
