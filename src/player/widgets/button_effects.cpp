/*
 * Runs timed effects on buttons: a cool-down that blocks the button while an image empties, an
 * endless pulse of its scale, and a glare that sweeps across it. The cool-down and the glare are
 * routines, the pulse a looping tween sequence. Each keeps a handle to what it started so that it
 * can be stopped, and they share no state.
 */
#include "player/widgets/button_effects.h"

#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {
namespace {

/// Sweeps a glare across a button every two seconds.
class ButtonGlareAnimation : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("glare", glare);
        fields.Optional("startPos", startPos);
        fields.Optional("endPos", endPos);
        fields.Optional("useAutoAnimation", useAutoAnimation);
    }

private:
    void OnEnable() override {
        if (useAutoAnimation) laps = StartRoutine(RunLaps());
    }
    void OnDisable() override { laps.Stop(); }

    Routine RunLaps() {
        constexpr float kLapSeconds = 0.8f, kPeriod = 2;
        for (;;) {
            RectTransform::Of(*glare).SetAnchoredPosition(startPos);
            // The tween is not awaited, so the wait below covers the sweep too: 0.8 seconds of
            // movement, then 1.2 seconds of rest.
            TweenAnchoredPosition(RectTransform::Of(*glare), endPos, kLapSeconds);
            co_await Seconds(kPeriod);
        }
    }

    Ref<Image> glare;
    Vec2 startPos{-360, -2};
    Vec2 endPos{360, -2};
    bool useAutoAnimation = true;
    RoutineHandle laps;
};

const Registered<ButtonCoolDown, ButtonPulsation, ButtonGlareAnimation> kTypes;

}  // namespace

void ButtonCoolDown::Describe(Fields& fields) {
    ClickListener::Describe(fields);
    fields.Required("fillImage", fillImage);
    fields.Optional("coolDownDuration", coolDownDuration);
    fields.Optional("autoMode", autoMode);
}

void ButtonCoolDown::OnClick() {
    // Without autoMode a click has no effect here, and the cool-down has to be started by a call.
    if (autoMode) StartCoolDown();
}

void ButtonCoolDown::StartCoolDown(float duration) {
    // Two runs at once would both write the fill, and the first to finish would release the button
    // too early.
    StopIfValid();
    running = StartRoutine(CoolDown(duration));
}

Routine ButtonCoolDown::CoolDown(float duration) {
    button->SetInteractable(false);
    // A duration of 0 or less skips the loop, and with it the division, and the button ends up
    // enabled. With a duration of 2, half a second left gives a fill of 0.25.
    for (float left = duration; left > 0; left -= Time::kFixedStep) {
        fillImage->SetFillAmount(left / duration);
        co_await FixedStep();
    }
    // The last pass still drew a remainder above 0.
    fillImage->SetFillAmount(0);
    button->SetInteractable(true);
}

void ButtonPulsation::Describe(Fields& fields) {
    fields.Optional("targetScale", targetScale);
    fields.Optional("pulsationDuration", pulsationDuration);
    fields.Optional("pulsationDelay", pulsationDelay);
    fields.Optional("startDelay", startDelay);
    fields.Optional("loopDelay", loopDelay);
    fields.Operation("StopPulsation", this, &ButtonPulsation::StopPulsation);
}

void ButtonPulsation::OnEnable() {
    // Empty until Pulsate has run once, so an enable before that starts nothing.
    if (restingScale) Pulsate();
}

void ButtonPulsation::Pulsate() {
    // Builds a new tween per call, as the sequence needs two separate ones. The two yoyo loops go
    // to the target and back, so a beat lasts twice pulsationDuration and ends at the scale it
    // began with.
    const auto pulse = [this] {
        return TweenScale(transform(), targetScale, pulsationDuration)
            .SetEase(Ease::Linear)
            .SetLoops(2, LoopType::Yoyo);
    };
    // Taken from the transform on each call, so the object should be at rest when this runs.
    restingScale = transform().LocalScale();
    sequence = Tween::Sequence(*this).AppendInterval(startDelay).Append(pulse()).AppendInterval(pulsationDelay);
    // The start delay is part of the sequence and repeats with it: a loopDelay of 2 and a
    // startDelay of 1 leave 3 seconds between rounds.
    sequence.Append(pulse()).AppendInterval(loopDelay).SetLoops(Tween::kForever);
}

void ButtonPulsation::StopPulsation() {
    // Killing a tween midway leaves the scale where it is, so it is put back first. The test has
    // to precede Kill, and an active sequence means that Pulsate has stored a scale.
    if (sequence.IsActive()) transform().SetLocalScale(*restingScale);
    sequence.Kill();
}

}  // namespace dentwell
