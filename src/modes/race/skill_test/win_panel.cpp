/*
 * Settles a finished run with a saved time and a payout. Show scales the panel in, slides out both
 * blocks, lets CheckRecord enter the time in the level's list and then pays, each step started by
 * the callback of the one before. The order matters because the payout reads the total only after
 * a record may have raised it. Restart and Next are locked in Start and released once the money is
 * added.
 */
#include "modes/race/skill_test/win_panel.h"

#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader.h"
#include "gameplay/level/load_level.h"
#include "gameplay/level/timer.h"
#include "modes/race/skill_test/result_blocks.h"
#include "platform/core/text.h"
#include "platform/prelude.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/hud/money_display.h"
#include "save/save_manager.h"

namespace dentwell {

using Zelq::LocalizationManager::GetString;
using Zelq::SceneLoader::GetCurrentScene;

const Registered<SkillLevelWinPanel> kTypes;

// The result refers to the entry inside the save, so a change to it needs only a Save to be kept.
// Adding another level may move the entries, so fetch it anew rather than hold on to it.
SkillLevelRecord& SkillLevelWinPanel::LoadRecords(Zelq::Scenes level) {
    SaveManager& save = *SaveManager::instance();
    const auto found = std::ranges::find(save.SkillLevelRecords, level, &SkillLevelRecord::Level);
    if (found != save.SkillLevelRecords.end()) return *found;
    SkillLevelRecord& added = save.SkillLevelRecords.emplace_back(level);
    save.Save();
    return added;
}

void SkillLevelWinPanel::Describe(Fields& fields) {
    fields.Required("recordsPanel", recordsPanel);
    fields.Required("rewardPanel", rewardPanel);
    fields.Required("panelsParentTransform", panelsParentTransform);
    fields.Optional("showDuration", showDuration);
    fields.Required("timer", timer);
    fields.Required("spentTimeText", spentTimeText);
    fields.Required("levelNumberText", levelNumberText);
    fields.Required("additionalMessageText", additionalMessageText);
    fields.Required("restartButton", restartButton);
    fields.Required("nextButton", nextButton);
    fields.Required("exitButton", exitButton);
    fields.Required("moneyDisplay", moneyDisplay);
    fields.Required("levelLoader", levelLoader);
}

void SkillLevelWinPanel::OnEnable() {
    restartButton->onClick.Add(&*levelLoader, &LoadLevel::Restart);
    nextButton->onClick.Add(&*levelLoader, &LoadLevel::NextLevel);
    exitButton->onClick.Add(&*levelLoader, &LoadLevel::MainMenu);
}

void SkillLevelWinPanel::Start() {
    recordsPanel->FillRecordsTexts(LoadRecords(GetCurrentScene()).TimeList);
    AllowPlayingOn(false);
}

void SkillLevelWinPanel::OnDisable() {
    for (const auto& button : {restartButton, nextButton, exitButton}) {
        // The loader, not this panel, was registered as the receiver, so the handlers are removed
        // under the loader.
        if (button && levelLoader) button->onClick.RemoveAll(levelLoader.Get());
    }
}

void SkillLevelWinPanel::Show(std::string_view levelNumber, const Action& onComplete) {
    levelNumberText->SetText(fmt::format("{} {}", GetString("level"), levelNumber));
    gameObject().SetActive(true);
    // The steps are built last to first, since each captures the next. They copy onComplete,
    // because Show returns before the tweens end and the caller's reference may be gone by then.
    const Action pay(this, [this, onComplete] {
        moneyDisplay->AddMoney(rewardPanel->TotalReward());
        AllowPlayingOn(true);
        onComplete();
    });
    const Action unfold(this, [this, pay] {
        recordsPanel->Show();
        rewardPanel->Show();
        CheckRecord(pay);
    });
    TweenScale(*panelsParentTransform, 1, showDuration).SetEase(Ease::OutBack).OnComplete(unfold);
}

void SkillLevelWinPanel::InitLastLevelPanel() {
    nextButton->gameObject().SetActive(false);
    exitButton->gameObject().SetActive(true);
}

void SkillLevelWinPanel::SetAdditionalMessage(std::string message) {
    additionalMessageText->SetText(std::move(message));
    additionalMessageText->gameObject().SetActive(true);
}

void SkillLevelWinPanel::CheckRecord(const Action& onComplete) {
    const float time = timer->TimeSpent();
    spentTimeText->SetText(fmt::format("{} - {}", GetString("time"), MinutesAndSeconds(time)));
    SkillLevelRecord& record = LoadRecords(GetCurrentScene());
    const std::optional<int> row = record.TryAddNewRecord(time);
    // No row means that the time did not enter the list, so the reward is paid without the bonus:
    // 50 instead of 100 with the default amounts.
    if (!row) return onComplete();
    // Saved before the marker's one-second animation, so that leaving during it does not lose the
    // time.
    SaveManager::instance()->Save();
    const Action addBonus(this, [this, onComplete] {
        rewardPanel->ShowAdditionalReward();
        onComplete();
    });
    recordsPanel->UpdateRecordsText(record.TimeList, *row, addBonus);
}

void SkillLevelWinPanel::AllowPlayingOn(bool allow) {
    restartButton->SetInteractable(allow);
    nextButton->SetInteractable(allow);
}

}  // namespace dentwell
