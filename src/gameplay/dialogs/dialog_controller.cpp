/*
 * Runs a dialog as a chain of callbacks: StartDialog opens the box, the finished growth shows the
 * first line, the finished typing swaps the tap area for the next button, and that button shows
 * another line or closes the box. The steps share shownLinesCout, which is the index of the line
 * to show next and goes up with each ShowLine. The object stays active until the closing tween has
 * ended, and then OnShowComplete is raised.
 */
#include "gameplay/dialogs/dialog_controller.h"

#include "audio/audio_controller_base.h"
#include "framework/localization/localization_manager.h"
#include "gameplay/dialogs/dialog_text.h"
#include "platform/prelude.h"
#include "platform/sound/audio_clip.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "player/widgets/panels.h"

namespace dentwell {

const Registered<DialogController> kTypes;

void DialogController::Describe(Fields& fields) {
    fields.Required("dialogText", dialogText);
    fields.Required("nextButton", nextButton);
    fields.Required("textFieldTarsform", textFieldTarsform);
    fields.Optional("lineImage", lineImage);
    fields.Required("fadeClickHandler", fadeClickHandler);
}

void DialogController::Awake() { nextButton->gameObject().SetActive(false); }

// While the box is open it stands in the stack of views above the rest, so that a small banner gives way to it.
void DialogController::OnEnable() {
    nextButton->onClick.Add(this, &DialogController::NextPressed);
    fadeClickHandler->OnClick.Add(this, &DialogController::SkipTyping);
    Zelq::OrderedViewsManager::AddView(this);
}

void DialogController::OnDisable() {
    if (nextButton) nextButton->onClick.RemoveAll(this);
    if (fadeClickHandler) fadeClickHandler->OnClick.RemoveAll(this);
    Zelq::OrderedViewsManager::RemoveView(this);
}

void DialogController::OnVisibilityChanged(bool visible) {
    Log::Info("DialogController visibility changed: {}", visible);
}

void DialogController::StartDialog(Asset<DialogData> dialogData) {
    data = std::move(dialogData);
    if (!data || data->DialogLines.empty()) {
        Log::Error("No dialog lines to show");
        return;
    }
    // An open box does not grow again: the count returns to 0 and the new data's first line shows
    // at once. Closing clears isShown as it begins, so a start during the shrinking goes through
    // Open.
    if (!isShown) return Open();
    StopDialog();
    ShowLine();
}

void DialogController::StopDialog() {
    shownLinesCout = 0;
    dialogText->HideText();
}

Tween DialogController::ScaleBox(float width, Ease ease) {
    // Opening and closing share one tween handle, so a new scaling replaces the running one and
    // the two never fight over the width.
    boxTween.Kill();
    Transform& box = *textFieldTarsform;
    boxTween = Tween::To(
                   box, [&box] { return box.LocalScale().x; },
                   [&box](float x) {
                       box.SetLocalScale({x, box.LocalScale().y, box.LocalScale().z});
                   },
                   width, scaleDuration)
                   .SetEase(ease);
    return boxTween;
}

void DialogController::Open() {
    isShown = true;
    // The width is set to 0 before the object is activated, so that the box does not flash at its
    // full size before it grows.
    textFieldTarsform->SetLocalScale({0, textFieldTarsform->LocalScale().y, textFieldTarsform->LocalScale().z});
    gameObject().SetActive(true);
    // A start made while the box grew has shown its first line already.
    ScaleBox(1, Ease::OutBack).OnComplete({this, [this] {
                                               if (shownLinesCout == 0) ShowLine();
                                           }});
}

void DialogController::ShowLine() {
    // The index is in range because StartDialog refuses an empty dialog and NextPressed compares
    // the count with the size first.
    const DialogLineData& line = data->DialogLines.at(static_cast<std::size_t>(shownLinesCout));
    nextButton->gameObject().SetActive(false);
    fadeClickHandler->SetInteractable(true);
    if (lineImage) {
        lineImage->gameObject().SetActive(false);
        // The old sprite is dropped for every line, so a line without a picture does not inherit
        // the one before.
        lineImage->SetSprite({});
        if (line.LineImage) {
            lineImage->SetSprite(line.LineImage);
            lineImage->gameObject().SetActive(true);
        }
    }
    // The last voice stops even if the new line has none, so it cannot talk on over a silent line.
    playingVoice.Stop();
    if (const std::string voice = line.GetAudioClipName(); !voice.empty()) {
        playingVoice = Zelq::AudioControllerBase::PlayVoice(voice, 1, false);
    }
    std::string text = data->isLocalization ? Zelq::LocalizationManager::GetString(line.LineText) : line.LineText;
    // Without a clip the duration is 0, and the typing then runs through the whole text without
    // pausing between characters.
    dialogText->ShowText(std::move(text), line.AudioClip ? line.AudioClip->Length() : 0,
                         {this, &DialogController::ShowNextButton});
    ++shownLinesCout;
}

void DialogController::ShowNextButton() {
    fadeClickHandler->SetInteractable(false);
    nextButton->gameObject().SetActive(true);
}

void DialogController::NextPressed() {
    nextButton->gameObject().SetActive(false);
    // With three lines the count is 1 after the first, so index 1 follows; after the last it is 3,
    // the test 3 < 3 fails, and the box closes.
    if (shownLinesCout < static_cast<int>(data->DialogLines.size())) return ShowLine();
    // The next Open shows its first line only if it finds 0 here.
    shownLinesCout = 0;
    Close();
}

// Finishing the text early also runs its completion action, so the next button appears just as it
// does after full typing.
void DialogController::SkipTyping() { dialogText->CompleteShowingTextImmediately(); }

void DialogController::Close() {
    isShown = false;
    dialogText->HideText();
    if (lineImage) lineImage->gameObject().SetActive(false);
    ScaleBox(0, Ease::InBack).OnComplete({this, [this] {
                                              gameObject().SetActive(false);
                                              OnShowComplete.Raise();
                                          }});
}

}  // namespace dentwell
