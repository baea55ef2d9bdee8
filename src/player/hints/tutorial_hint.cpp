/*
 * Gathers three ways to finish a hint into ReachGoal: pressing its pointers, tapping the backdrop
 * and running out of time. A set holds the pointers that count as pressed, and the goal is reached
 * when it is as large as the list of pointers. The hint just raises its event; the listener has to
 * call Hide.
 */
#include "player/hints/tutorial_hint.h"

#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "player/hints/tutorial_ui_pointer.h"
#include "player/widgets/panels.h"

namespace dentwell {

const Registered<TutorialHint> kTypes;

void TutorialHint::Describe(Fields& fields) {
    fields.Optional("tutorialStateType", tutorialStateType);
    fields.Optional("tutorialUIPointers", tutorialUIPointers);
    fields.Required("canvasGroup", canvasGroup);
    fields.Optional("closeOnFadeClick", closeOnFadeClick);
    fields.Optional("fadeClickHandler", fadeClickHandler);
    fields.Optional("autoCloseTime", autoCloseTime);
    fields.Optional("blockTouches", blockTouches);
    fields.Optional("touchBlocker", touchBlocker);
}

void TutorialHint::OnEnable() {
    for (const Ref<TutorialUIPointer>& pointer : tutorialUIPointers) {
        pointer->OnPointerClicked.Add(this, &TutorialHint::Press);
        pointer->OnPointerDown.Add(this, &TutorialHint::Press);
        // Held pointers drop out of the set on release. Clicked ones raise no release and stay
        // counted until the next Show or Hide.
        pointer->OnPointerUp.Add(this, &TutorialHint::Release);
    }
    if (closeOnFadeClick) {
        fadeClickHandler->SetInteractable(true);
        fadeClickHandler->OnClick.Add(this, &TutorialHint::ReachGoal);
    }
}

void TutorialHint::OnDisable() {
    for (const Ref<TutorialUIPointer>& pointer : tutorialUIPointers) {
        if (!pointer) continue;
        pointer->OnPointerClicked.RemoveAll(this);
        pointer->OnPointerDown.RemoveAll(this);
        pointer->OnPointerUp.RemoveAll(this);
    }
    if (fadeClickHandler) fadeClickHandler->OnClick.RemoveAll(this);
    // A hint that is disabled while showing would otherwise stay among the ordered views.
    Zelq::OrderedViewsManager::RemoveView(this);
}

void TutorialHint::Show() {
    clickedPointers.clear();
    // Must be set before the pointers are updated, since Press ignores everything while the hint
    // is not shown.
    isShown = true;
    canvasGroup->SetShown(true);
    // A timer left from an earlier showing would close this one too soon.
    autoClose.Stop();
    if (autoCloseTime > 0) autoClose = StartRoutine(AutoClose());
    // Last, since held holes may close the hint.
    for (const Ref<TutorialUIPointer>& pointer : tutorialUIPointers) pointer->UpdatePosition();
}

void TutorialHint::Hide() {
    isShown = false;
    clickedPointers.clear();
    autoClose.Stop();
    canvasGroup->SetShown(false);
    for (const Ref<TutorialUIPointer>& pointer : tutorialUIPointers) pointer->HideHoleMask();
}

void TutorialHint::TrySetHoleButtonsParent(bool defaultParent) {
    if (!blockTouches || !touchBlocker) return;
    for (const Ref<TutorialUIPointer>& pointer : tutorialUIPointers) {
        if (defaultParent) {
            pointer->ResetFadeHoldButtonParent();
        } else {
            pointer->SetFadeHoldButtonParent(touchBlocker->transform());
        }
    }
    touchBlocker->SetEnabled(!defaultParent);
}

void TutorialHint::Press(TutorialUIPointer& pointer) {
    // A repeated press inserts nothing and so cannot raise the goal twice. With two held pointers,
    // pressing one, letting go and pressing the other leaves the size at 1, short of 2.
    if (isShown && clickedPointers.insert(&pointer).second && clickedPointers.size() == tutorialUIPointers.size()) {
        ReachGoal();
    }
}

void TutorialHint::ReachGoal() {
    if (isShown) OnHintTargetClicked.Raise(*this);
}

Routine TutorialHint::AutoClose() {
    // Real time, because the game is slowed while a hint shows: at a scale of 0.05, 4 game seconds
    // would last 80.
    co_await RealSeconds(autoCloseTime);
    // Keep this last: the listener may call Hide, which stops this very routine.
    ReachGoal();
}

}  // namespace dentwell
