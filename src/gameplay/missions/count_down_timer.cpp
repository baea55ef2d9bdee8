/*
 * Runs a count-down that shows minutes and seconds each frame and raises OnTimeExpired once when
 * it runs out. Hiding only changes the group's alpha, so the count goes on unseen.
 */
#include "gameplay/missions/count_down_timer.h"

#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace dentwell {

const Registered<CountDownTimer> kTypes;

void CountDownTimer::Describe(Fields& fields) {
    fields.Required("timerText", timerText);
    fields.Required("canvasGroup", canvasGroup);
    fields.Operation("StopCountdown", this, &CountDownTimer::StopCountdown);
}

// The text keeps what it showed until the next frame takes that frame's time off.
void CountDownTimer::StartCountdown(float seconds) {
    timeLeft = seconds;
    isRunning = true;
}

void CountDownTimer::AddTime(float seconds) {
    timeLeft += seconds;
    // The new pulse takes the text's present scale as its base, so one cut off midway would leave
    // the text larger after each quick addition.
    if (pulse.IsActive()) pulse.Complete();
    Transform& text = timerText->transform();
    pulse = TweenScale(text, text.LocalScale() * TimerTextScaleFactor, TimerTextScaleDuration)
                .SetEase(Ease::Linear)
                .SetLoops(2, LoopType::Yoyo);
}

void CountDownTimer::Show() { canvasGroup->SetAlpha(1); }
void CountDownTimer::Hide() { canvasGroup->SetAlpha(0); }
bool CountDownTimer::IsShown() const { return canvasGroup->Alpha() > 0; }

void CountDownTimer::Update() {
    if (!isRunning) return;
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) {
        timerText->SetText("00:00");
        // Cleared before the event, so a listener may start a new countdown and have it keep
        // running.
        isRunning = false;
        return OnTimeExpired.Raise();
    }
    // Both parts round down: 75.9 s shows as 01:15, and the last second as 00:00.
    timerText->SetText(fmt::format("{:02}:{:02}", FloorToInt(timeLeft / 60), FloorToInt(std::fmod(timeLeft, 60.0f))));
}

}  // namespace dentwell
