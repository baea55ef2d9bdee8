#pragma once

#include <set>
#include <vector>

#include "framework/views/ordered_views_manager.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class CanvasGroup;
class FadeClickHandler;
class Image;
class TutorialUIPointer;

/// Names both a tutorial's step and the hint that it shows.
enum class TutorialStateType {
    None,
    StartDrive,
    WaitDriftLeft,
    WaitDriftRight,
    PointsCounterDialog,
    MultiplierDialog,
    TargetPointsDialog,
    EarnDriftPoints,
    Finish,
    ForwardTiltDialog,
    BackTiltDialog,
    AcceleratorHoldWait,
    BrakeHoldWait,
};

/// A dimmed screen with holes over real controls.
class TutorialHint : public Component, public Zelq::IOrderedView {
public:
    /// All its pointers are pressed at once, the backdrop was tapped, or its time is up. It does not hide itself.
    Event<TutorialHint&> OnHintTargetClicked;

    void Describe(Fields& fields) override;
    void OnVisibilityChanged(bool) override {}

    dentwell::TutorialStateType TutorialStateType() const { return tutorialStateType; }
    bool IsShown() const { return isShown; }
    /// Holes that are already held reach the goal inside this call.
    void Show();
    void Hide();
    /// With `blockTouches`: false lifts the hole buttons onto the blocker and switches it on, true undoes that.
    void TrySetHoleButtonsParent(bool defaultParent);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Press(TutorialUIPointer& pointer);
    void Release(TutorialUIPointer& pointer) { clickedPointers.erase(&pointer); }
    void ReachGoal();
    Routine AutoClose();

    dentwell::TutorialStateType tutorialStateType = dentwell::TutorialStateType::None;
    std::vector<Ref<TutorialUIPointer>> tutorialUIPointers;
    Ref<CanvasGroup> canvasGroup;
    bool closeOnFadeClick = false;
    Ref<FadeClickHandler> fadeClickHandler;
    float autoCloseTime = 4;  // real seconds; 0 is never
    bool blockTouches = false;
    Ref<Image> touchBlocker;

    std::set<const TutorialUIPointer*> clickedPointers;
    bool isShown = false;
    RoutineHandle autoClose;
};

}  // namespace dentwell
