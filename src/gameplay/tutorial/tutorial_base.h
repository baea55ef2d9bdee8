#pragma once

#include <memory>
#include <string>

#include "framework/pause/pause_manager.h"
#include "platform/core/clock.h"
#include "player/hints/tutorial_hint.h"

namespace dentwell {

class CanvasGroup;
class HintsManager;
class PopUpPanel;

enum class ControlButtonType { None, Accelerometr, Brake };

/// What the player holds, as the car reads it: the on-screen control, or keys or a pad's axis pushed the same way.
/// Touch plays as it always has; a player on keys or a pad gets through the same steps.
namespace DrivingControls {
/// `Screen` asks only of the on-screen controls, which a finger or a key presses, and a hint's holes with them.
enum class Means { Screen, Any };
bool Accelerator(Means means);
bool Brake(Means means);
bool Left(Means means);
bool Right(Means means);
bool HandBrake(Means means);
}  // namespace DrivingControls

/// One step of a tutorial: it decides when it is done, and its hint shows what to press.
class StateBase {
public:
    virtual ~StateBase() = default;
    virtual void HintClosedHandle(TutorialStateType) {}
    virtual void EnterState() = 0;
    virtual void ExitState() = 0;
    virtual void ShowHint() = 0;
    virtual void SetActiveHint() = 0;
    virtual void RestoreActiveHint() = 0;
    /// For the log.
    virtual std::string Name() const = 0;
};

/// Owns the current step of a tutorial and moves between steps, reporting each to analytics.
class TutorialBase : public Component {
public:
    static constexpr std::string_view TutorialStepMessage = "TutorialStep_";

    void Describe(Fields& fields) override;

    virtual std::string GetStepAnalyticsMessage() const { return std::string(TutorialStepMessage); }
    virtual void StartTutorial(TutorialStateType firstStepType) { TransitionToState(firstStepType); }
    /// The only way steps change. `None` ends the tutorial.
    void TransitionToState(TutorialStateType type);
    void ShowWinPanel();
    void SetCurrentActiveHint(TutorialStateType type);
    void RestoreActiveHint();
    void ShowHint(TutorialStateType type);
    void HintCLoseHandle(TutorialStateType type);
    void ReachShownHintGoal();
    void SendAnalytics(std::string_view text) const;

    /// The step shown now; `None` before the first and after the last.
    TutorialStateType CurrentStep() const { return currentStepType; }
    int StepIndex() const { return currentStepIndex; }

protected:
    virtual std::unique_ptr<StateBase> GetTutorialState(TutorialStateType type) = 0;
    void OnEnable() override;
    void OnDisable() override;

    Ref<HintsManager> hintsManager;
    Ref<PopUpPanel> winPanel;

private:
    std::unique_ptr<StateBase> currentState;
    TutorialStateType currentStepType = TutorialStateType::None;
    int currentStepIndex = 0;
};

/// A step that hands its hints to its tutorial.
template <class T>
class TutorialStateBase : public StateBase {
public:
    TutorialStateBase(TutorialStateType stateType, TutorialStateType nextStateType, T& context)
        : stateType(stateType), context(&context), nextStateType(nextStateType) {}

    void ShowHint() override { context->ShowHint(stateType); }
    void SetActiveHint() override { context->SetCurrentActiveHint(stateType); }
    void RestoreActiveHint() override { context->RestoreActiveHint(); }

protected:
    void Next() { context->TransitionToState(nextStateType); }

    TutorialStateType stateType;
    Ref<T> context;
    TutorialStateType nextStateType;
};

/// Counts the time that some buttons are held, from the closing of the step's first hint; letting go brings the hint
/// back, unless the game is paused. The count is a total: letting go does not reset it.
template <class T>
class HoldState : public TutorialStateBase<T> {
public:
    using TutorialStateBase<T>::TutorialStateBase;

    void HintClosedHandle(TutorialStateType type) override {
        if (type != this->stateType || std::exchange(holdStarted, true)) return;
        hold = this->context->StartRoutine(Hold());
    }

    void EnterState() override {
        this->SetActiveHint();
        this->ShowHint();
        heldWatch = this->context->StartRoutine(CloseHintWhileHeld());
    }

    void ExitState() override {
        hold.Stop();
        heldWatch.Stop();
        this->RestoreActiveHint();
    }

protected:
    virtual bool ButtonsHeld(DrivingControls::Means means) const = 0;
    virtual float TargetSeconds() const = 0;
    /// What the hint asks for besides the held buttons, at the moment that it closes; nothing more by default.
    virtual bool HintAlsoHeld() const { return true; }

    // The transition ends this step, and the routine with it; nothing of the step is touched after it.
    Routine Hold() {
        held = 0;
        while (true) {
            if (held >= TargetSeconds()) {
                this->Next();
                co_return;
            }
            if (ButtonsHeld(DrivingControls::Means::Any)) {
                held += Time::Delta();
            } else if (!Zelq::PauseManager::IsPaused()) {
                // Over the pause panel the hint would hide it; it comes back once the game goes on.
                this->ShowHint();
            }
            co_await NextFrame();
        }
    }

    // A hole takes a finger or a key, and closes the hint itself; a pad's stick or trigger never presses it. So
    // holding what the hint asks with an axis among the means closes it.
    Routine CloseHintWhileHeld() {
        while (true) {
            if (ButtonsHeld(DrivingControls::Means::Any) && !ButtonsHeld(DrivingControls::Means::Screen) &&
                HintAlsoHeld()) {
                this->context->ReachShownHintGoal();
            }
            co_await NextFrame();
        }
    }

    RoutineHandle hold;
    RoutineHandle heldWatch;
    bool holdStarted = false;
    float held = 0;  // seconds of game time
};

/// Hold the accelerator for 5 s in all.
class StartDriveState : public HoldState<TutorialBase> {
public:
    static constexpr float HoldAccelerometerTargetDuration = 5;  // seconds
    using HoldState::HoldState;
    std::string Name() const override { return "StartDriveState"; }

private:
    bool ButtonsHeld(DrivingControls::Means means) const override;
    float TargetSeconds() const override { return HoldAccelerometerTargetDuration; }
};

/// Done when its own hint is closed.
class CharacterDialogState : public TutorialStateBase<TutorialBase> {
public:
    using TutorialStateBase::TutorialStateBase;
    std::string Name() const override { return "CharacterDialogState"; }
    void HintClosedHandle(TutorialStateType type) override {
        if (type == stateType) Next();
    }
    void EnterState() override {
        SetActiveHint();
        ShowHint();
    }
    void ExitState() override { RestoreActiveHint(); }
};

/// The end: the tutorial's win panel, never left.
class FinishState : public TutorialStateBase<TutorialBase> {
public:
    explicit FinishState(TutorialBase& context)
        : TutorialStateBase(TutorialStateType::Finish, TutorialStateType::None, context) {}
    std::string Name() const override { return "FinishState"; }
    void EnterState() override { context->ShowWinPanel(); }
    void ExitState() override {}
};

/// Hold one control for a while, with a message beside the hint.
class WaitControlButtonHoldState : public HoldState<TutorialBase> {
public:
    WaitControlButtonHoldState(TutorialStateType stateType, TutorialStateType nextStateType, TutorialBase& context,
                               float holdAccelerometerTargetDuration, ControlButtonType controlButtonType,
                               Ref<CanvasGroup> additionalMessage);
    std::string Name() const override { return "WaitControlButtonHoldState"; }
    void EnterState() override;
    void ExitState() override;

private:
    bool ButtonsHeld(DrivingControls::Means means) const override;
    float TargetSeconds() const override { return holdAccelerometerTargetDuration; }

    float holdAccelerometerTargetDuration;
    ControlButtonType controlButtonType;
    Ref<CanvasGroup> additionalMessage;
};

}  // namespace dentwell
