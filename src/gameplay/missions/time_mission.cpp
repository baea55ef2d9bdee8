/*
 * Turns a countdown and an optional chain of gates into a mission with a single outcome. Start
 * only subscribes; the clock runs once StartRace is called. The timer's expiry and the chain's
 * finish then reach the virtual TimeExpired and Finish, and whichever comes first is raised to
 * listeners.
 */
#include "gameplay/missions/time_mission.h"

#include "gameplay/missions/count_down_timer.h"
#include "gameplay/missions/drift_check_points.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace dentwell {

const Registered<CheckPointsTimeMission> kTypes;

void TimeMissionBase::Describe(Fields& fields) {
    fields.Required("infoText", infoText);
    fields.Optional("startTime", startTime);
    fields.Optional("additionalTime", additionalTime);
    fields.Required("timer", timer);
    fields.Optional("checkPointsController", checkPointsController);
}

void TimeMissionBase::Start() {
    timer->OnTimeExpired.Add(this, &TimeMissionBase::BoundTimeExpired);
    if (checkPointsController) checkPointsController->OnFinishReached.Add(this, &TimeMissionBase::BoundFinish);
}

void TimeMissionBase::OnDestroy() {
    if (timer) timer->OnTimeExpired.RemoveAll(this);
    if (checkPointsController) checkPointsController->OnFinishReached.RemoveAll(this);
}

void TimeMissionBase::StartRace() {
    timer->Show();
    timer->StartCountdown(startTime);
}

// Returns true on the first call only, since exchange hands back the old value while setting the
// new one. If Finish comes first, a later TimeExpired gets false and leaves without a message or
// an event.
bool TimeMissionBase::End() { return !std::exchange(ended, true); }

void TimeMissionBase::Finish() {
    if (!End()) return;
    DisplayInfoMessage("Finish!");
    timer->StopCountdown();
    timer->Hide();
    OnFinishReached.Raise();
}

void TimeMissionBase::TimeExpired() {
    if (!End()) return;
    DisplayInfoMessage("Time's up!");
    timer->Hide();
    OnTimeExpired.Raise();
}

void TimeMissionBase::AddTime() {
    timer->AddTime(additionalTime);
    DisplayInfoMessage(fmt::format("+{} sec.", additionalTime));
}

void TimeMissionBase::StopTimerCountDown() { timer->StopCountdown(); }

void TimeMissionBase::DisplayInfoMessage(std::string textToDisplay) {
    // Messages neither queue nor cancel each other: each clears the line 2 s after its own start.
    StartRoutine(ShowMessage(std::move(textToDisplay)));
}

Routine TimeMissionBase::ShowMessage(std::string message) {
    // The group is optional: without one the text is still set and cleared, and just the fading of
    // the panel is skipped.
    const auto group = infoText->GetComponent<CanvasGroup>();
    if (group) group->SetAlpha(1);
    infoText->SetText(std::move(message));
    co_await Seconds(2);
    infoText->SetText("");
    if (group) group->SetAlpha(0);
}

void CheckPointsTimeMission::Start() {
    TimeMissionBase::Start();
    // The last gate of an ordered chain raises OnFinishReached instead of this event, so it ends
    // the mission without adding time.
    if (CheckPoints()) CheckPoints()->OnCheckpointReached.Add(this, &CheckPointsTimeMission::BoundAddTime);
}

void CheckPointsTimeMission::OnDestroy() {
    TimeMissionBase::OnDestroy();
    if (CheckPoints()) CheckPoints()->OnCheckpointReached.RemoveAll(this);
}

}  // namespace dentwell
