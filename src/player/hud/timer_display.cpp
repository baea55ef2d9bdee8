/*
 * Runs a countdown and the notice for time gained or lost. Update, AddTime and DecreaseTime change
 * timeLeft and then call CheckMarks, which compares it with two marks, raises their events and
 * picks the colour. PlaceMarks fixes those marks in seconds from the time left at that moment, and
 * WriteTime writes the clock and ends the countdown below zero.
 */
#include "player/hud/timer_display.h"

#include "platform/core/text.h"
#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {
namespace {

const Registered<BonusApplyDisplay, TimerDisplay> kTypes;

constexpr float kLowTimePercent = 0.333f;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kYellow{1, 235.0f / 255, 4.0f / 255};

}  // namespace

void BonusApplyDisplay::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("text", text);
    fields.Optional("fadeDuration", fadeDuration);
}

void BonusApplyDisplay::Show(std::string message, std::optional<Color> textColor) {
    // An older fade that completed now would switch the object off under the new message.
    KillTweens();
    text->SetColor(textColor.value_or(text->GetColor()).WithAlpha(0));
    text->SetText(std::move(message));
    icon->SetAlpha(0);
    gameObject().SetActive(true);
    textFade = TweenAlpha(*text, 1, fadeDuration);
    // Both fades last equally long, so one completion is enough to hide the whole notice.
    iconFade = TweenAlpha(*icon, 1, fadeDuration).OnComplete({this, [this] { gameObject().SetActive(false); }});
}

void BonusApplyDisplay::KillTweens() {
    textFade.Kill();
    iconFade.Kill();
}

void TimerDisplay::Describe(Fields& fields) {
    fields.Required("timerText", timerText);
    fields.Required("timeAddDisplay", timeAddDisplay);
}

void TimerDisplay::StartTimer(float seconds) {
    SetTextVisible(true);
    // isPaused is not touched, so a timer started during a pause waits for Resume.
    isFinished = lowTime.passed = halfTime.passed = false;
    totalTime += seconds;
    timeLeft = seconds;
    // Needs the new timeLeft, so it comes after that is set.
    PlaceMarks();
    timerText->SetColor(kWhite);
    WriteTime();
}

void TimerDisplay::AddTime(float seconds, bool updateLowTimeValue) {
    totalTime += seconds;
    timeLeft += seconds;
    // Moves both marks, not just the low one: 10 seconds left plus 20 puts them at 9.99 and 15.
    // Otherwise they stay, and the added time may lift the clock back above them.
    if (updateLowTimeValue) PlaceMarks();
    isFinished = false;
    CheckMarks();
    timeAddDisplay->Show("+" + MinutesAndSeconds(seconds), kGreen);
}

void TimerDisplay::DecreaseTime(float seconds) {
    timeLeft -= seconds;
    timeAddDisplay->Show("-" + MinutesAndSeconds(seconds), kRed);
    // Runs before WriteTime, so marks jumped over by a large loss are reported before the end is.
    CheckMarks();
    WriteTime();
}

void TimerDisplay::SetTextVisible(bool visible) { timerText->gameObject().SetActive(visible); }

std::string TimerDisplay::GetTotalSpentTime() const { return MinutesAndSeconds(TimeSpent()); }

std::string TimerDisplay::GetTimeString(float seconds) { return MinutesAndSeconds(seconds); }

void TimerDisplay::Update() {
    if (isFinished || isPaused) return;
    timeLeft -= Time::Delta();
    CheckMarks();
    WriteTime();
}

void TimerDisplay::PlaceMarks() {
    lowTime.seconds = kLowTimePercent * timeLeft;
    halfTime.seconds = timeLeft / 2;
}

bool TimerDisplay::Check(Mark& mark, const Event<>& onPassing) const {
    // Standing exactly on the mark, as in a pause, crosses nothing.
    const bool passed = timeLeft <= mark.seconds;
    // Stores the new side of the mark and compares it with the old. Going back above the mark also
    // returns true, for the colour, but raises nothing.
    if (std::exchange(mark.passed, passed) == passed) return false;
    if (passed) onPassing.Raise();
    return true;
}

void TimerDisplay::CheckMarks() {
    // Both checks are stored first; joined directly by ||, a change at the low mark would skip the
    // half-time check.
    const bool lowChanged = Check(lowTime, OnLowTime), halfChanged = Check(halfTime, OnHalfTime);
    if (lowChanged || halfChanged) timerText->SetColor(lowTime.passed ? kRed : halfTime.passed ? kYellow : kWhite);
}

void TimerDisplay::WriteTime() {
    // Exactly zero still counts as running; the end comes once the time drops below it.
    if (timeLeft >= 0) return timerText->SetText(MinutesAndSeconds(timeLeft));
    // Left negative, it would make TimeSpent larger than the total time.
    timeLeft = 0;
    timerText->SetText("00:00");
    OnTimeEnd.Raise();
    isFinished = true;
}

}  // namespace dentwell
