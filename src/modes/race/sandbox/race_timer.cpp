/*
 * Measures a race from a start stamp and writes the time to its text in each running frame.
 */
#include "modes/race/sandbox/race_timer.h"

#include "platform/prelude.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

const Registered<RaceTimer> kTypes;

}  // namespace

// There is no hours field: 3661 s gives "61:01.00".
std::string RaceTimer::FormatTime(float seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    const int wholeSeconds = static_cast<int>(std::fmod(seconds, 60.0f));
    const int hundredths = static_cast<int>(std::fmod(seconds * 100, 100.0f));
    return fmt::format("{:02}:{:02}.{:02}", minutes, wholeSeconds, hundredths);
}

void RaceTimer::Describe(Fields& fields) { fields.Required("_timerText", timerText); }

void RaceTimer::StartTimer() {
    timerText->gameObject().SetActive(true);
    startTime = Time::Now();
    elapsedTime = 0;
    isRunning = true;
    Show();
}

// The last time stays readable through `ElapsedTime` until the timer is reset or started again.
void RaceTimer::StopTimer() {
    timerText->gameObject().SetActive(false);
    isRunning = false;
}

void RaceTimer::ResetTimer() {
    elapsedTime = 0;
    isRunning = false;
    Show();
}

void RaceTimer::Update() {
    if (!isRunning) return;
    // Taken from the start stamp rather than summed frame by frame, so rounding errors do not pile
    // up.
    elapsedTime = Time::Now() - startTime;
    Show();
}

void RaceTimer::Show() { timerText->SetText(FormatTime(elapsedTime)); }

}  // namespace dentwell
