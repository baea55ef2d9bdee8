/*
 * Runs a timed level that can resume from a saved gate. Passing a gate writes its index and the
 * time spent to the save, and a loss shows how many tries are left. After a restart, Start reads
 * the record, puts the car at the gate and charges one try. The record in the SaveManager is what
 * ties one run to the next, and winning clears it.
 */
#include "framework/localization/localization_manager.h"
#include "gameplay/level/checkpoint.h"
#include "gameplay/level/load_level.h"
#include "gameplay/level/timer.h"
#include "modes/race/skill_test/lose_panel.h"
#include "modes/race/skill_test/skill_level_controller_base.h"
#include "platform/prelude.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "player/car/car_model.h"
#include "save/save_manager.h"
#include "services/ads/ads_manager.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell {
namespace {

namespace Texts = Zelq::LocalizationManager;

/// A timed obstacle course whose gates save where the run stands, so that a loss can go on from the last one a few
/// times before it must start over.
class WipeOutLevelController : public SkillLevelControllerBase {
public:
    static constexpr std::string_view noTryLeftTextKey = "noTriesLeft";
    static constexpr std::string_view triesLeftTextKey = "triesLeft";

    void Describe(Fields& fields) override {
        SkillLevelControllerBase::Describe(fields);
        fields.Required("loadLevel", loadLevel);
        fields.Required("levelIndex", levelIndex);
        fields.Optional("availableLivesCount", availableLivesCount);
        fields.Optional("checkpoints", checkpoints);
    }

    void Finish() override {
        // Taken before the base call, which may itself set `isWon`, so that the record is cleared
        // by the call that wins.
        const bool wasOver = isWon || isLost;
        SkillLevelControllerBase::Finish();
        // Rolling through the finish after a loss must keep the check point that the continue resumes from.
        if (!wasOver && isWon) Save().ResetCheckpointData();
    }

    void Lose() override {
        if (isWon) return;
        isLost = true;
        timer->Stop();
        HideInputPanel();
        // LoseMessage also sets up the restart button, and as an argument it runs before the panel
        // is shown.
        losePanel->Show(LoseMessage());
    }

private:
    static SaveManager& Save() { return *SaveManager::instance(); }

    void OnEnable() override {
        SkillLevelControllerBase::OnEnable();
        for (const auto& checkpoint : checkpoints) {
            checkpoint->OnActivate.Add(this, &WipeOutLevelController::OnCheckPointEnter);
        }
        losePanel->OnAdsRestartButtonClick.Add(this, &WipeOutLevelController::AdsRestartButtonClick);
    }

    void OnDisable() override {
        SkillLevelControllerBase::OnDisable();
        for (const auto& checkpoint : checkpoints) {
            if (checkpoint) checkpoint->OnActivate.RemoveAll(this);
        }
        if (losePanel) losePanel->OnAdsRestartButtonClick.RemoveAll(this);
    }

    void Start() override {
        SkillLevelControllerBase::Start();
        Vorn::CarController& car = *carModel->CurrentCarController();
        for (const auto& wheel : car.GetComponentsInChildren<Vorn::Wheel>(Inactive::Include)) wheel->StopEmitFX = true;
        ResumeFromCheckpoint(car);
    }

    void ResumeFromCheckpoint(Vorn::CarController& car) {
        losePanel->ChangeRestartButtonText(RestartButtonTextType::RESTART);
        auto& record = Save().CheckpointData;
        if (!record || record->CurrentCheckpointIndex < 0 || checkpoints.empty()) return;
        // Matched by the gate's own index, not by its place in the list. If no gate matches, the
        // record is left as it is and the car stays where the level put it.
        const auto match = std::ranges::find_if(
            checkpoints, [&](const Ref<Checkpoint>& gate) { return gate->Index() == record->CurrentCheckpointIndex; });
        if (match == checkpoints.end()) return;
        // With 3 lives, resumes raise the count from 0 to 1, 2 and 3; the next start finds 3 >= 3,
        // clears the record and begins afresh.
        if (record->LivesUsed >= availableLivesCount) return Save().ResetCheckpointData();
        currentCheckpoint = *match;
        // Off before the car is dropped at this gate, so that the resume does not count as passing
        // it again.
        currentCheckpoint->DisableCollider();
        PlaceCarAt(car, currentCheckpoint->transform());
        timer->AddTimeSpentBeforeCheckPoint(record->TimeSpentBeforeCheckpoint);
        record->LivesUsed += 1;
        Save().Save();
    }

    static void PlaceCarAt(Vorn::CarController& car, const Transform& gate) {
        constexpr float kDropHeight = 2;  // metres above the gate's base
        GameObject& body = car.gameObject();
        body.SetActive(false);
        // The height is along the world's up, but the car takes the gate's rotation, so a gate
        // must face the way the run goes on.
        car.transform().SetWorldPose({gate.Position() + kUp * kDropHeight, gate.Rotation()});
        body.SetActive(true);
    }

    void OnCheckPointEnter(int index) {
        // A gate passed once the run is over would save a resume point with the time already gone.
        if (isWon || isLost) return;
        auto& record = Save().CheckpointData;
        // An older save without the record finds no check point, and keeps it that way.
        if (!record) return;
        // The last gate entered wins, and `LivesUsed` is left alone: a new gate gives no tries
        // back.
        record->CurrentCheckpointIndex = index;
        record->TimeSpentBeforeCheckpoint = timer->TimeSpent();
        Save().Save();
        Log::Info("CheckPoint entered TimeSpentBeforeCheckpoint = {}", record->TimeSpentBeforeCheckpoint);
    }

    std::string LoseMessage() {
        const auto& record = Save().CheckpointData;
        if (!record || record->CurrentCheckpointIndex < 0) return {};
        // After two resumes with 3 lives the message ends in 1; after the third, 3 < 3 fails and
        // the ad is offered instead.
        if (record->LivesUsed < availableLivesCount) {
            losePanel->ChangeRestartButtonText(RestartButtonTextType::CONTINUE);
            return Texts::GetString(triesLeftTextKey) + " - " + std::to_string(availableLivesCount - record->LivesUsed);
        }
        losePanel->ActivateRestartForADButton();
        return Texts::GetString(noTryLeftTextKey);
    }

    void AdsRestartButtonClick() {
        AdsManager::ShowRewardedAd({this, &WipeOutLevelController::RestartOnCheckpointForRewarded});
    }

    // With 3 lives this sets 2, which passes the check on resume and becomes 3 again, so one ad
    // buys one resume.
    void RestartOnCheckpointForRewarded() {
        // The resumed start adds the last one and saves.
        if (auto& record = Save().CheckpointData) record->LivesUsed = availableLivesCount - 1;
        loadLevel->Restart();
    }

    void SetLevelNumberText() override { currentLevelNumber = std::to_string(levelIndex); }

    void UnlockLevel() override {
        // With 4 levels unlocked, a call from level 2 changes nothing, while one from level 4
        // stores 5.
        if (levelIndex < SaveManager::GetUnlockedSkillLevelsCount(SkillLevelType::WipeOut)) return;
        const int unlocked = levelIndex + 1;
        Preferences::SetInt(SaveManager::WipeOutLevelsKey, unlocked);
        Save().WipeOutProgress.UnlockedLevelIndex = unlocked;
        Save().WipeOutProgress.NewLevelUnlocked = true;
        Save().Save();
    }

    Ref<LoadLevel> loadLevel;
    int levelIndex = 1;
    int availableLivesCount = 3;
    std::vector<Ref<Checkpoint>> checkpoints;
    Ref<Checkpoint> currentCheckpoint;
};

const Registered<WipeOutLevelController> kTypes;

}  // namespace
}  // namespace dentwell
