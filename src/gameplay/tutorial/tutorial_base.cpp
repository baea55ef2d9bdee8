/*
 * Moves a tutorial from step to step and reads the controls that its steps wait for.
 * TransitionToState exits the old step, asks the subclass for the new one, reports it and enters
 * it. Closed hints travel from the hints manager through HintCLoseHandle to the current step,
 * which may answer by asking for the next transition. The hold steps read the driving controls
 * through one helper, which joins on-screen buttons with input axes.
 */
#include "gameplay/tutorial/tutorial_base.h"

#include "platform/input/input.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "player/hints/hints_manager.h"
#include "player/widgets/panels.h"
#include "services/analytics/analytics_sender.h"
#include "vehicle/rig/mobile_ui.h"

namespace dentwell {
namespace DrivingControls {
namespace {

// How far a stick or trigger must go to count as a held button.
constexpr float kHeldPush = 0.5f;

bool Held(bool onScreen, std::string_view axis, float direction, Means means) {
    // The direction turns the wanted side positive. An axis at -0.7 gives 0.7 for the brake, which
    // counts as held, and -0.7 for the accelerator, which does not. With Means::Screen the axis is
    // ignored, which lets a hold step tell a pushed stick from a pressed button.
    return onScreen || (means == Means::Any && Input::GetAxisPushed(axis) * direction >= kHeldPush);
}

}  // namespace

bool Accelerator(Means means) { return Held(Vorn::MobileUI::AccelerometrButtonPressed(), "Vertical", 1, means); }
bool Brake(Means means) { return Held(Vorn::MobileUI::BrakeButtonPressed(), "Vertical", -1, means); }
bool Left(Means means) { return Held(Vorn::MobileUI::LeftButtonPressed(), "Horizontal", -1, means); }
bool Right(Means means) { return Held(Vorn::MobileUI::RightButtonPressed(), "Horizontal", 1, means); }
bool HandBrake(Means means) {
    // The hand brake is a plain button, so no threshold applies to it.
    return Vorn::MobileUI::HandBrakeButtonPressed() || (means == Means::Any && Input::GetButton("HandBrake"));
}

}  // namespace DrivingControls

void TutorialBase::Describe(Fields& fields) {
    fields.Required("hintsManager", hintsManager);
    fields.Optional("winPanel", winPanel);
}

void TutorialBase::OnEnable() { hintsManager->OnHintClosed.Add(this, &TutorialBase::HintCLoseHandle); }

void TutorialBase::OnDisable() {
    if (hintsManager) hintsManager->OnHintClosed.RemoveAll(this);
}

void TutorialBase::TransitionToState(TutorialStateType type) {
    if (currentState) {
        Log::Info("<color=green>Tutorial: Exiting state {}</color>", currentState->Name());
        // The step may be what called: keep it alive until its exit is done.
        const std::unique_ptr<StateBase> leaving = std::move(currentState);
        // The current step is already empty here, so a hint closed during the exit reaches no step
        // and cannot start a second transition from the one being left.
        leaving->ExitState();
        currentStepType = TutorialStateType::None;
    }
    // The old step has been exited by now, so None leaves the tutorial idle, with CurrentStep also
    // at None.
    if (type == TutorialStateType::None) return Log::Info("<color=red>Tutorial: next step type is None</color>");
    currentState = GetTutorialState(type);
    // A failed lookup ends in the same idle state; the step number and analytics stay untouched.
    if (!currentState) return Log::Error("Tutorial state for {} not found.", EnumName(type));
    // The type, the number and the report are all settled before EnterState, so anything it calls
    // sees the new step as current.
    currentStepType = type;
    Log::Info("<color=green>Tutorial: Entering state {}</color>", currentState->Name());
    ++currentStepIndex;
    SendAnalytics(fmt::format("{}{}", GetStepAnalyticsMessage(), currentStepIndex));
    currentState->EnterState();
}

void TutorialBase::ShowWinPanel() {
    if (winPanel) winPanel->Show();
}

void TutorialBase::SetCurrentActiveHint(TutorialStateType type) { hintsManager->SetCurrentActiveHint(type); }
void TutorialBase::RestoreActiveHint() { hintsManager->RestoreActiveHint(); }
void TutorialBase::ShowHint(TutorialStateType type) { hintsManager->ShowHint(type); }
void TutorialBase::ReachShownHintGoal() { hintsManager->ReachShownHintGoal(); }

void TutorialBase::HintCLoseHandle(TutorialStateType type) {
    // The type is that of the hint that closed, not always that of the current step; the steps
    // that react compare it with their own.
    if (currentState) currentState->HintClosedHandle(type);
}

void TutorialBase::SendAnalytics(std::string_view text) const {
    // Without a sender the message is dropped, and the tutorial goes on.
    if (const auto sender = AnalyticsSender::instance()) sender->SendGlobal(text);
}

bool StartDriveState::ButtonsHeld(DrivingControls::Means means) const { return DrivingControls::Accelerator(means); }

WaitControlButtonHoldState::WaitControlButtonHoldState(TutorialStateType stateType, TutorialStateType nextStateType,
                                                       TutorialBase& context, float holdAccelerometerTargetDuration,
                                                       ControlButtonType controlButtonType,
                                                       Ref<CanvasGroup> additionalMessage)
    : HoldState(stateType, nextStateType, context),
      holdAccelerometerTargetDuration(holdAccelerometerTargetDuration),
      controlButtonType(controlButtonType),
      additionalMessage(additionalMessage) {}

void WaitControlButtonHoldState::EnterState() {
    HoldState::EnterState();
    // The message is optional and is shown through its alpha alone, which ExitState sets back to
    // 0.
    if (additionalMessage) additionalMessage->SetAlpha(1);
}

void WaitControlButtonHoldState::ExitState() {
    // The base exit stops the step's two routines, so the hint is not brought back after the step
    // is over.
    HoldState::ExitState();
    if (additionalMessage) additionalMessage->SetAlpha(0);
}

bool WaitControlButtonHoldState::ButtonsHeld(DrivingControls::Means means) const {
    // The hold step counts time while this is true, so only the chosen control moves the step
    // forward.
    switch (controlButtonType) {
        case ControlButtonType::Accelerometr:
            return DrivingControls::Accelerator(means);
        case ControlButtonType::Brake:
            return DrivingControls::Brake(means);
        case ControlButtonType::None:
            // With no control chosen nothing counts as held, so the hold time would never build
            // up.
            return false;
    }
    return false;
}

}  // namespace dentwell
