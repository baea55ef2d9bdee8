/*
 * Asks a yes-or-no question: Show grows the panel, and only then does AwaitAnswer enable the
 * controls, start the pulsing of the yes button and set the time scale. Either button raises its
 * event and then hides; the backdrop hides directly.
 */
#include "player/widgets/yes_no_panel.h"

#include "audio/click_sounds.h"
#include "audio/sound_names.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/widgets/panels.h"

namespace dentwell {
namespace {

const Registered<YesNoPanel> kTypes;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseDuration = 0.3f;  // seconds, one way
constexpr float kLoopDelay = 2;

}  // namespace

void YesNoPanel::Describe(Fields& fields) {
    fields.Required("panelTransform", panelTransform);
    fields.Required("yesButton", yesButton);
    fields.Required("noButton", noButton);
    fields.Required("fadeClickHandler", fadeClickHandler);
    fields.Required("messageText", messageText);
    fields.Optional("scaleDuration", scaleDuration);
}

void YesNoPanel::Show(bool setPauseOnShown) {
    // Showing again while a question is open is silent, but takes over the new pause choice.
    if (!std::exchange(asking, true)) PlayInterfaceSound(SoundNames::UiOpen);
    gameObject().SetActive(true);
    animation.Kill();
    animation = TweenScale(*panelTransform, 1, scaleDuration).OnComplete({this, [this, setPauseOnShown] {
                                                                              AwaitAnswer(setPauseOnShown);
                                                                          }});
}

void YesNoPanel::AwaitAnswer(bool pause) {
    // Drops what an earlier AwaitAnswer left, so nothing is subscribed twice. It also restores the
    // yes button before its scale is read below; otherwise a size caught in mid-pulse would become
    // the resting size.
    StopListening();
    for (const Ref<Button>& button : {yesButton, noButton}) button->SetInteractable(true);
    fadeClickHandler->SetInteractable(true);
    yesButton->onClick.Add(this, &YesNoPanel::YesButtonClick);
    noButton->onClick.Add(this, &YesNoPanel::NoButtonClick);
    fadeClickHandler->OnClick.Add(this, &YesNoPanel::Hide);

    Transform& yes = yesButton->transform();
    yesButtonScale = yes.LocalScale();
    // Four yoyo loops are two pulses: 4 × 0.3 = 1.2 seconds, then a rest of 2, so the cycle
    // repeats every 3.2.
    pulsation = Tween::Sequence(*this)
                    .Append(TweenScale(yes, yesButtonScale * kPulseScale, kPulseDuration).SetLoops(4, LoopType::Yoyo))
                    .AppendInterval(kLoopDelay)
                    .SetLoops(Tween::kForever)
                    .SetRealTime(pause);
    SetPause(pause);
}

void YesNoPanel::StopListening() {
    for (const Ref<Button>& button : {yesButton, noButton}) {
        button->SetInteractable(false);
        button->onClick.RemoveAll(this);
    }
    fadeClickHandler->SetInteractable(false);
    fadeClickHandler->OnClick.RemoveAll(this);
    // `yesButtonScale` is measured only when a pulsation starts, so it is not applied without one.
    if (pulsation.IsActive()) yesButton->transform().SetLocalScale(yesButtonScale);
    pulsation.Kill();
}

void YesNoPanel::Hide() {
    if (std::exchange(asking, false)) PlayInterfaceSound(SoundNames::UiClose);
    // Comes before the shrinking, which is not set to real time and would stand still at a time
    // scale of 0.
    SetPause(false);
    StopListening();
    animation.Kill();
    animation =
        TweenScale(*panelTransform, 0, scaleDuration).OnComplete({this, [this] { gameObject().SetActive(false); }});
}

void YesNoPanel::YesButtonClick() {
    yesButton->SetInteractable(false);
    // Raised before Hide, so a Show called by a listener is closed again by the line below.
    OnYesButtonClick.Raise();
    Hide();
}

void YesNoPanel::NoButtonClick() {
    noButton->SetInteractable(false);
    OnNoButtonClick.Raise();
    Hide();
}

void YesNoPanel::SetMessageText(std::string message) { messageText->SetText(std::move(message)); }

void YesNoPanel::SetPause(bool setPause) { Time::SetScale(setPause ? 0 : 1); }

}  // namespace dentwell
