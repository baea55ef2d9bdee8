/*
 * Ties the shared timed run to the skill test scenes: the active scene's build index serves as the
 * level number, and a win on the newest unlocked level opens the next one in both the preferences
 * and the save.
 */
#include "modes/race/skill_test/lose_panel.h"
#include "modes/race/skill_test/skill_level_controller_base.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

/// A skill test's number is its scene's place in the build.
class SkillTestLevelController : public SkillLevelControllerBase {
    static int LevelNumber() { return SceneManager::ActiveScene().BuildIndex(); }

    void Start() override {
        SkillLevelControllerBase::Start();
        losePanel->ChangeRestartButtonText(RestartButtonTextType::RESTART);
    }

    void SetLevelNumberText() override { currentLevelNumber = std::to_string(LevelNumber()); }

    void UnlockLevel() override {
        // Replaying an older level changes nothing. With 4 levels unlocked, a win on level 3
        // returns here, while a win on level 4 goes on and stores 5.
        if (LevelNumber() < SaveManager::GetUnlockedSkillLevelsCount(SkillLevelType::SkillTest)) return;
        const int unlocked = LevelNumber() + 1;
        Preferences::SetInt(SaveManager::SkillTestLevelsKey, unlocked);
        SaveManager& save = *SaveManager::instance();
        save.SkillTestProgress.UnlockedLevelIndex = unlocked;
        save.SkillTestProgress.NewLevelUnlocked = true;
        save.Save();
    }
};

const Registered<SkillTestLevelController> kTypes;

}  // namespace
}  // namespace dentwell
