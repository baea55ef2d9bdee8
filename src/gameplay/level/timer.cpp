#include "gameplay/level/timer.h"

#include "platform/prelude.h"
#include "platform/ui/text.h"

namespace dentwell {

const Registered<Timer> kTypes;

std::string Timer::TimeToString(float time, bool roundSeconds) {
    constexpr float kMinute = 60;
    int minutes = FloorToInt(time / kMinute);
    const float seconds = std::fmod(time, kMinute);
    if (roundSeconds) return fmt::format("{:02} : {:02}", minutes, FloorToInt(seconds));
    float shown = std::round(seconds * 100) / 100;
    if (shown >= kMinute) {
        shown = 0;
        ++minutes;
    }
    return fmt::format("{:02} : {:05.2f}", minutes, shown);
}

void Timer::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Optional("activateOnStart", activateOnStart);
    fields.Required("timerText", timerText);
    fields.Operation("StartTimer", this, &Timer::StartTimer);
    fields.Operation("Stop", this, &Timer::Stop);
}

void Timer::AddTimeSpentBeforeCheckPoint(float seconds) {
    timeLeft -= seconds;
    timeSpent += seconds;
}

void Timer::Start() {
    timeLeft = time;
    timerText->SetText(TimeToString(time, true));
    if (activateOnStart) StartTimer();
}

void Timer::Update() {
    if (!isActive) return;
    timeLeft -= Time::Delta();
    timeSpent += Time::Delta();
    if (timeLeft >= 0) return timerText->SetText(TimeToString(timeLeft, true));
    timeLeft = 0;
    timerText->SetText("00:00");
    OnTimeIsOver.Raise();
}

void Timer::SetCounting(bool counting) {
    isActive = counting;
    timerText->SetEnabled(counting);
}

}  // namespace dentwell
