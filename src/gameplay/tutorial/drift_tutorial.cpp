/*
 * Holds two tutorials built on TutorialBase, each of which supplies its steps through
 * GetTutorialState and names the successor of each step as it creates it. The drift lesson opens
 * by itself after a short fade, goes through a drive, two slides and two dialogs, and ends on a
 * win panel whose button saves the completion and loads the city. The air control lesson waits for
 * the player to enter a trigger and then asks for two holds. Both bind their events in OnEnable
 * and remove them in OnDisable.
 */
#include "framework/scenes/scene_loader.h"
#include "gameplay/drift/drift_score_system.h"
#include "gameplay/level/player_detect_trigger.h"
#include "gameplay/tutorial/tutorial_base.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "save/save_manager.h"
#include "vehicle/rig/camera_controller.h"
#include "vehicle/rig/game_controller.h"
#include "vehicle/rig/initialize_player.h"
#include "vehicle/rig/mobile_ui.h"

namespace dentwell {
namespace {

using enum TutorialStateType;

class DriftTutorial;

/// Hold one steering button and the accelerator together for 2.2 s in all.
class WaitDriftState : public HoldState<DriftTutorial> {
public:
    static constexpr float HoldButtonsTargetDuration = 2.2f;  // seconds
    using HoldState::HoldState;
    std::string Name() const override { return "WaitDriftState"; }

private:
    bool ButtonsHeld(DrivingControls::Means means) const override {
        // Any step type other than WaitDriftLeft is read as a slide to the right, so this class
        // fits only the two slide steps. The accelerator must be held in the same frame as the
        // steering; either one alone adds no time.
        const bool steers = stateType == WaitDriftLeft ? DrivingControls::Left(means) : DrivingControls::Right(means);
        return steers && DrivingControls::Accelerator(means);
    }
    float TargetSeconds() const override { return HoldButtonsTargetDuration; }
    // Its prompt asks for the hand brake too, which swings out the tail of a car that drives all four wheels: on a
    // pad's stick and trigger the prompt waits for it as the holes do.
    bool HintAlsoHeld() const override { return DrivingControls::HandBrake(DrivingControls::Means::Any); }
};

/// The lesson ends with its running slide banked, so that the drift counter over the win panel shows what the slides
/// earned rather than nothing: a player who slides on into the last step would otherwise never see it banked.
class LessonEndState : public FinishState {
public:
    LessonEndState(TutorialBase& context, DriftScoreSystem& scores) : FinishState(context), scores(scores) {}

    void EnterState() override {
        // The race is finished before the base class opens the win panel, so the slide's points
        // are counted by the time the panel appears.
        scores->FinishRace();
        FinishState::EnterState();
    }

private:
    Ref<DriftScoreSystem> scores;
};

/// The first slides, guided and slowed down, in a yard of their own. Its win panel's button drives on into the city.
class DriftTutorial : public TutorialBase {
public:
    static constexpr std::string_view DriftTutorialStarted = "DriftTutorialStarted";
    static constexpr std::string_view DriftTutorialCompleteFailed = "DriftTutorialCompleteFailed";
    static constexpr std::string_view DriftTutorialCompleteSuccessful = "DriftTutorialCompleteSuccessful";
    static constexpr std::string_view DriftTutorialStepMessage = "DriftTutorialStep_";

    void Describe(Fields& fields) override {
        TutorialBase::Describe(fields);
        fields.Required("driftScoreSystem", driftScoreSystem);
        fields.Required("currentPointsText", currentPointsText);
        fields.Required("switchToDriftButton", switchToDriftButton);
        fields.Required("startFadeImage", startFadeImage);
        fields.Optional("cameraPresetIndex", cameraPresetIndex);
    }

    // TutorialBase appends the running step number, so the first step is reported as
    // "DriftTutorialStep_1" and the last of the six as "DriftTutorialStep_6".
    std::string GetStepAnalyticsMessage() const override { return std::string(DriftTutorialStepMessage); }

    using TutorialBase::StartTutorial;
    /// Announces the tutorial, then begins at its first step.
    void StartTutorial() {
        // Sent ahead of the transition, which reports a step of its own, so that the start comes
        // first in analytics.
        SendAnalytics(DriftTutorialStarted);
        TransitionToState(StartDrive);
    }

private:
    std::unique_ptr<StateBase> GetTutorialState(TutorialStateType type) override {
        // In each case the first argument is the step itself and the second the one that follows
        // it. To insert a step, add its case and change the successor named by the step before it.
        switch (type) {
            case StartDrive:
                return std::make_unique<StartDriveState>(StartDrive, WaitDriftLeft, *this);
            case WaitDriftLeft:
                return std::make_unique<WaitDriftState>(WaitDriftLeft, WaitDriftRight, *this);
            case WaitDriftRight:
                return std::make_unique<WaitDriftState>(WaitDriftRight, PointsCounterDialog, *this);
            case PointsCounterDialog:
                return std::make_unique<CharacterDialogState>(PointsCounterDialog, MultiplierDialog, *this);
            case MultiplierDialog:
                return std::make_unique<CharacterDialogState>(MultiplierDialog, Finish, *this);
            case Finish:
                // The final step takes no types here, because FinishState sets its own and has
                // None as successor.
                return std::make_unique<LessonEndState>(*this, *driftScoreSystem);
            default:
                // TransitionToState logs a null step as an error and leaves the tutorial without a
                // current step.
                return nullptr;
        }
    }

    void OnEnable() override {
        // The base class binds the hint events; without this call no step would hear that its hint
        // was closed.
        TutorialBase::OnEnable();
        driftScoreSystem->OnCurrentScoreChanged.Add(this, &DriftTutorial::ShowPoints);
        switchToDriftButton->onClick.Add(this, &DriftTutorial::Complete);
    }

    void OnDisable() override {
        TutorialBase::OnDisable();
        // The references are tested first, so that disabling still works when one of them is
        // empty.
        if (driftScoreSystem) driftScoreSystem->OnCurrentScoreChanged.RemoveAll(this);
        if (switchToDriftButton) switchToDriftButton->onClick.RemoveAll(this);
    }

    void Start() override { StartRoutine(Open()); }

    void OnDestroy() override {
        // Every way out except the win panel's button counts as a failure, even when the panel is
        // already showing.
        if (!isCompleted) SendAnalytics(DriftTutorialCompleteFailed);
        // The scene may close in the middle of the fade, while the tween still drives the image.
        fadeTween.Kill();
    }

    // The order matters to the player: a wait of half a second, then the camera, then the fade,
    // and only then the first step with its hint. Without a rig or camera controller the camera
    // setup is skipped and the lesson starts all the same.
    Routine Open() {
        co_await Seconds(0.5f);
        const auto controller = Vorn::GameController::Instance();
        const auto rig = controller ? controller->Player1().As<Vorn::PlayerController>() : nullptr;
        if (rig && rig->CameraController()) {
            // The preset is chosen first, because the next line changes whichever preset is
            // active.
            rig->CameraController()->SetCameraWithoutSave(cameraPresetIndex);
            rig->CameraController()->ActivePreset().AllowManualRotation = false;
        }
        fadeTween = TweenAlpha(*startFadeImage, 0, 0.15f).SetEase(Ease::Linear);
        // The routine looks at the tween once it has been started and goes on when it is no longer
        // active, so the first hint never appears under the fading image.
        co_await Until([this] { return !fadeTween.IsActive(); });
        startFadeImage->gameObject().SetActive(false);
        StartTutorial();
    }

    void ShowPoints(float score) {
        // The event brings only the running slide's score, so the points already collected are
        // added. With 300 collected and a slide at 45.7, the text reads 345, as the cast drops the
        // fraction.
        collectedPoints = static_cast<int>(static_cast<float>(driftScoreSystem->CollectedPointsOnSession()) + score);
        currentPointsText->SetText(fmt::format("{}", collectedPoints));
    }

    void Complete() {
        // Set before the scene switch, since OnDestroy would otherwise report this run as failed
        // too.
        isCompleted = true;
        SendAnalytics(DriftTutorialCompleteSuccessful);
        const auto save = SaveManager::instance();
        save->DriftTutorialCompleted = true;
        // The flag is saved before the city is loaded, so completion does not depend on anything
        // that happens after the switch.
        save->Save();
        Zelq::SceneLoader::SwitchToScene(Zelq::Scenes::OceanCity);
    }

    Ref<DriftScoreSystem> driftScoreSystem;
    Ref<Text> currentPointsText;
    Ref<Button> switchToDriftButton;
    Ref<Image> startFadeImage;
    int cameraPresetIndex = 1;
    Tween fadeTween;
    bool isCompleted = false;
    int collectedPoints = 0;
};

/// Teaches the car's tilt in the air before a big jump: throttle tips the nose down, the brake lifts it. It runs
/// once per installation.
class AirControlTutorial : public TutorialBase {
public:
    static constexpr std::string_view TutorialShownKey = "TutorialShownKey";

    void Describe(Fields& fields) override {
        TutorialBase::Describe(fields);
        fields.Optional("holdControlButtonTargetDuration", holdControlButtonTargetDuration);
        fields.Required("startTrogger", startTrogger);
        fields.Required("forwardTiltMessage", forwardTiltMessage);
        fields.Required("backTiltMessage", backTiltMessage);
    }

private:
    std::unique_ptr<StateBase> GetTutorialState(TutorialStateType type) override {
        if (type == AcceleratorHoldWait) {
            // The throttle step comes first and is paired with the forward tilt message; the brake
            // step below gets the other one.
            return std::make_unique<WaitControlButtonHoldState>(AcceleratorHoldWait, BrakeHoldWait, *this,
                                                                holdControlButtonTargetDuration,
                                                                ControlButtonType::Accelerometr, forwardTiltMessage);
        }
        if (type == BrakeHoldWait) {
            // None as the successor ends the tutorial after the brake step, with no win panel.
            return std::make_unique<WaitControlButtonHoldState>(
                BrakeHoldWait, None, *this, holdControlButtonTargetDuration, ControlButtonType::Brake, backTiltMessage);
        }
        return nullptr;
    }

    void OnEnable() override {
        TutorialBase::OnEnable();
        startTrogger->OnPlayerDetected.Add(this, &AirControlTutorial::PlayerEntered);
    }

    void OnDisable() override {
        TutorialBase::OnDisable();
        if (startTrogger) startTrogger->OnPlayerDetected.RemoveAll(this);
    }

    void PlayerEntered(Collider&) {
        // The trigger can be entered many times, but once the key holds 1 the tutorial does not
        // start again.
        if (Preferences::GetInt(TutorialShownKey) == 1) return;
        // The key is written at the start, not at the end, so a player who leaves halfway is not
        // shown the lesson again.
        Preferences::SetInt(TutorialShownKey, 1);
        Preferences::Save();
        StartTutorial(AcceleratorHoldWait);
    }

    // Applies to each hold in turn: the defaults ask for 2 s of throttle and then 2 s of brake, 4
    // s in all.
    float holdControlButtonTargetDuration = 2;  // seconds
    Ref<PlayerDetectTrigger> startTrogger;
    Ref<CanvasGroup> forwardTiltMessage;
    Ref<CanvasGroup> backTiltMessage;
};

const Registered<DriftTutorial, AirControlTutorial> kTypes;

}  // namespace
}  // namespace dentwell
