/*
 * Passes clicks on the start button on as an event while enabled, and runs the off-track warning.
 * Showing the warning starts a routine that rewrites the seconds, and hiding it stops that
 * routine.
 */
#include "modes/race/sandbox/sandbox_race_canvas.h"

#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

const Registered<SandBoxRaceCanvas> kTypes;

}  // namespace

void SandBoxRaceCanvas::Describe(Fields& fields) {
    fields.Required("_startRaceButton", startRaceButton);
    fields.Required("_offTrackWarning", offTrackWarning);
    fields.Required("_timeToReturn", timeToReturn);
}

void SandBoxRaceCanvas::OnEnable() { startRaceButton->onClick.Add(this, &SandBoxRaceCanvas::StartClicked); }
void SandBoxRaceCanvas::OnDisable() {
    if (startRaceButton) startRaceButton->onClick.Remove(this, &SandBoxRaceCanvas::StartClicked);
}

void SandBoxRaceCanvas::ChangeRaceButtonStatus(bool status) { startRaceButton->gameObject().SetActive(status); }

void SandBoxRaceCanvas::ShowOffTrackWarning(float timeToRespawn) {
    offTrackWarning->SetActive(true);
    // Without this, a second warning would leave two routines writing different seconds to one
    // text.
    warningCountdown.Stop();
    warningCountdown = StartRoutine(CountDown(timeToRespawn));
}

void SandBoxRaceCanvas::HideOffTrackWarning() {
    offTrackWarning->SetActive(false);
    warningCountdown.Stop();
}

Routine SandBoxRaceCanvas::CountDown(float remaining) {
    while (remaining > 0) {
        // Rounded up, so 2.3 s left shows "3" and "0" appears only when the time is up.
        timeToReturn->SetText(fmt::format("{}", CeilToInt(remaining)));
        co_await NextFrame();
        // Read after the wait, so it takes off the frame that has just passed.
        remaining -= Time::Delta();
    }
    timeToReturn->SetText("0");
}

}  // namespace dentwell
