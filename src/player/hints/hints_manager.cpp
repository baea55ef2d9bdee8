/*
 * Runs one hint at a time for a tutorial step. SetCurrentActiveHint picks the hint and lifts its
 * hole buttons, ShowHint slows time and shows it, and the hint's own event leads to CloseHint,
 * which hides it and reports the step. A closed hint stays current until RestoreActiveHint or the
 * next choice puts its buttons back.
 */
#include "player/hints/hints_manager.h"

#include <algorithm>

#include "framework/pause/pause_manager.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<HintsManager> kTypes;

// During a pause the time scale is left alone; FollowPause brings the slowdown back on resuming if
// a hint still shows.
void SetTimeScaleUnlessPaused(float scale) {
    if (!Zelq::PauseManager::IsPaused()) Time::SetScale(scale);
}

}  // namespace

void HintsManager::Describe(Fields& fields) {
    fields.Optional("hintTimeScale", hintTimeScale);
    fields.Required("hints", hints);
}

void HintsManager::OnEnable() {
    for (const Ref<TutorialHint>& hint : hints) hint->OnHintTargetClicked.Add(this, &HintsManager::CloseHint);
    Zelq::PauseManager::OnPause().Add(this, &HintsManager::FollowPause);
}

void HintsManager::OnDisable() {
    for (const Ref<TutorialHint>& hint : hints) {
        // A listed hint may already be gone by now, unlike in OnEnable.
        if (hint) hint->OnHintTargetClicked.RemoveAll(this);
    }
    Zelq::PauseManager::OnPause().Remove(this, &HintsManager::FollowPause);
}

// The time scale is global, so the slowdown would otherwise outlive this manager.
void HintsManager::OnDestroy() { SetTimeScaleUnlessPaused(1); }

bool HintsManager::SetCurrentActiveHint(TutorialStateType type) {
    // Done before the search, so a failed search leaves no current hint.
    RestoreActiveHint();
    const auto hint = std::ranges::find(hints, type, [](const auto& each) { return each->TutorialStateType(); });
    if (hint == hints.end()) {
        Log::Error("No hint found for TutorialStateType: {}", EnumName(type));
        return false;
    }
    currentHint = *hint;
    currentHint->TrySetHoleButtonsParent(false);
    return true;
}

void HintsManager::RestoreActiveHint() {
    if (const Ref<TutorialHint> hint = std::exchange(currentHint, {})) hint->TrySetHoleButtonsParent(true);
}

void HintsManager::ShowHint(TutorialStateType type) {
    if (!currentHint && !SetCurrentActiveHint(type)) return;
    Zelq::OrderedViewsManager::AddView(currentHint);
    // Before showing, which may close the hint at once.
    SetTimeScaleUnlessPaused(hintTimeScale);
    currentHint->Show();
}

void HintsManager::ReachShownHintGoal() {
    if (currentHint && currentHint->IsShown()) CloseHint(*currentHint);
}

void HintsManager::CloseHint(TutorialHint& hint) {
    // Another hint's event must not end the current one. With no current hint, any hint may close.
    if (currentHint && currentHint != Ref<TutorialHint>(hint)) return;
    Zelq::OrderedViewsManager::RemoveView(&hint);
    hint.Hide();
    SetTimeScaleUnlessPaused(1);
    // Raised last, so listeners find the hint already hidden and can choose the next one.
    OnHintClosed.Raise(hint.TutorialStateType());
}

// Resuming sets the time scale to 1.
void HintsManager::FollowPause(bool paused) {
    if (!paused && currentHint && currentHint->IsShown()) Time::SetScale(hintTimeScale);
}

}  // namespace dentwell
