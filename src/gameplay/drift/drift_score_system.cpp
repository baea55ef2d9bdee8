/*
 * Scores drifts in answer to the drift handler's four events, so the private methods run when
 * those are raised. Each score update adds to `currentDriftScore` at a rate set by the slip angle;
 * the end of a drift moves that score into both totals, and a failure drops it. `startDrift` lets
 * `Update` feed the between-drifts timer to the counter, and `finished` keeps later drifts from
 * showing the counter again.
 */
#include "gameplay/drift/drift_score_system.h"

#include "gameplay/drift/drift_handler.h"
#include "gameplay/drift/drift_score_counter_ui.h"
#include "platform/prelude.h"

namespace dentwell {

const Registered<DriftScoreSystem> kTypes;

void DriftMultiplier::Describe(Fields& fields) {
    fields.Required("RequiredDriftAngle", RequiredDriftAngle);
    fields.Required("Multiplier", Multiplier);
    fields.Optional("PraiseText", PraiseText);
    fields.Optional("PraiseTextColor", PraiseTextColor);
}

void DriftScoreSystem::Describe(Fields& fields) {
    fields.Optional("driftHandler", driftHandler);
    fields.Required("driftScoreCounterUi", driftScoreCounterUi);
    fields.Required("driftMultipliers", driftMultipliers);
    fields.Optional("baseScorePerSecond", baseScorePerSecond);
    fields.Operation("FinishRace", this, &DriftScoreSystem::FinishRace);
}

// The list is read to its end and a later match replaces an earlier one, so rows belong in
// ascending order of angle. With rows of 20 degrees for x2 and 40 for x3, an angle of 45 gives x3
// and 25 gives x2; at 10 the first row supplies the text, but `multiplier` stays 1.
const DriftMultiplier& DriftScoreSystem::RowFor(const std::vector<DriftMultiplier>& rows, float angle,
                                                int& multiplier) {
    // Static because a reference to it is returned.
    static const DriftMultiplier kNoRow;
    multiplier = 1;
    const DriftMultiplier* shown = rows.empty() ? &kNoRow : &rows.front();
    for (const DriftMultiplier& row : rows) {
        if (row.RequiredDriftAngle > angle) continue;
        shown = &row;
        multiplier = row.Multiplier;
    }
    return *shown;
}

void DriftScoreSystem::Start() {
    if (!driftHandler) return;
    driftHandler->OnUpdateDriftScore.Add(this, &DriftScoreSystem::UpdateScore);
    driftHandler->OnDriftStarted.Add(this, &DriftScoreSystem::StartDrift);
    driftHandler->OnDriftEnded.Add(this, &DriftScoreSystem::BankDrift);
    driftHandler->OnDriftFailed.Add(this, &DriftScoreSystem::FailDrift);
}

void DriftScoreSystem::OnDestroy() {
    if (driftHandler) driftHandler->OnUpdateDriftScore.RemoveAll(this);
    if (driftHandler) driftHandler->OnDriftStarted.RemoveAll(this);
    if (driftHandler) driftHandler->OnDriftEnded.RemoveAll(this);
    if (driftHandler) driftHandler->OnDriftFailed.RemoveAll(this);
}

void DriftScoreSystem::Update() {
    if (!startDrift || !driftHandler) return;
    driftScoreCounterUi->SetTimeBetweenDrift(driftHandler->TimeBetweenDrifts(),
                                             driftHandler->AllowedTimeBetweenDrifts());
}

void DriftScoreSystem::StartDrift() {
    if (finished) return;
    startDrift = true;
    driftScoreCounterUi->Show();
}

// Deliberately unguarded: after the race, points still grow behind the hidden counter.
void DriftScoreSystem::UpdateScore(float angle) {
    const DriftMultiplier& row = RowFor(driftMultipliers, angle, multiplier);
    scorePerSecond = multiplier * baseScorePerSecond;
    // Summed unrounded, since one frame earns little: x3 at a base of 10 is 30 a second, or 0.5 in
    // a frame of 1/60 s, which rounding here would lose.
    currentDriftScore += Time::Delta() * static_cast<float>(scorePerSecond);
    driftScoreCounterUi->SetDriftScore(static_cast<float>(RoundToInt(currentDriftScore)), row);
    OnCurrentScoreChanged.Raise(currentDriftScore);
}

void DriftScoreSystem::FinishRace() {
    startDrift = false;
    finished = true;
    BankDrift();
}

void DriftScoreSystem::BankDrift() {
    startDrift = false;
    const int banked = RoundToInt(currentDriftScore);  // halves go to the even number
    driftScoreCounterUi->AddScoredToCounter(static_cast<float>(banked));
    driftScoreCounterUi->Hide();
    if (currentDriftScore > 0) driftScoreCounterUi->ShowAddScore(banked);
    OnScoreUpdated.Raise(banked);
    collectedPointsOnSession += banked;
    totalDriftScore += banked;
    // Starting again from 0 means that when a drift ends after `FinishRace` has banked it, just
    // the points grown in between are added.
    currentDriftScore = 0;
}

void DriftScoreSystem::FailDrift() {
    startDrift = false;
    driftScoreCounterUi->Hide();
    if (currentDriftScore > 0) driftScoreCounterUi->ShowFailScore(RoundToInt(currentDriftScore));
    currentDriftScore = 0;
}

void DriftScoreSystem::SetDriftScore(int score) {
    driftScoreCounterUi->AddScoredToCounter(static_cast<float>(score));
    totalDriftScore += score;
}

void DriftScoreSystem::DoubleCollectedPoints() {
    // Must come before the doubling: with 500 collected in a total of 800, the total becomes 1300
    // and the collected points 1000.
    SetDriftScore(collectedPointsOnSession);
    collectedPointsOnSession *= 2;
    Log::Info("Collected points {} doubled", collectedPointsOnSession);
}

}  // namespace dentwell
