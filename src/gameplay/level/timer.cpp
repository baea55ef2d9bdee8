/*
 * Counts the time left down and the time spent up, together and only while active. Start sets
 * timeLeft afresh, so adjustments to it must come after Start.
 */
#include "gameplay/level/timer.h"

#include "platform/core/text.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"

namespace dentwell {

const Registered<Timer> kTypes;

void Timer::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Optional("activateOnStart", activateOnStart);
    fields.Required("timerText", timerText);
    fields.Operation("StartTimer", this, &Timer::StartTimer);
    fields.Operation("Stop", this, &Timer::Stop);
}

// With 60 s allowed and 20 used before, 40 are left and 20 count as spent.
void Timer::AddTimeSpentBeforeCheckPoint(float seconds) {
    timeLeft -= seconds;
    timeSpent += seconds;
}

void Timer::Start() {
    timeLeft = time;
    timerText->SetText(MinutesAndSeconds(time));
    if (activateOnStart) StartTimer();
}

void Timer::Update() {
    if (!isActive) return;
    timeLeft -= Time::Delta();
    timeSpent += Time::Delta();
    if (timeLeft >= 0) return timerText->SetText(MinutesAndSeconds(timeLeft));
    // Held at zero so that time added later counts in full, with no overrun to pay off first.
    timeLeft = 0;
    timerText->SetText("00:00");
    OnTimeIsOver.Raise();
}

void Timer::SetCounting(bool counting) {
    isActive = counting;
    timerText->SetEnabled(counting);
}

}  // namespace dentwell
