/*
 * Lays out a mode's row of numbered levels and plays the animation of a new unlock. On enabling,
 * CheckNewLevelUnlock asks the save for progress. It then either shows the final state at once or
 * shows the state before the unlock and starts AnimateUnlock, which scrolls on and updates the
 * buttons. Touch is blocked while that routine runs, and both its end and OnDisable release it.
 */
#include "player/menu/level_list.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "platform/ui/scroll_rect.h"
#include "player/menu/level_button.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

constexpr float kSecondsBeforeUnlock = 0.5f;

struct TestSwitch {
    bool unlockLevels = false;
};

class DriftLevelButtonsManager : public LevelList {
public:
    DriftLevelButtonsManager() : LevelList(SkillLevelType::DriftLevels) {}
};

const Registered<DriftLevelButtonsManager> kTypes;

}  // namespace

bool& LevelList::unlockLevelsForTest() { return RunState<TestSwitch>().unlockLevels; }

void LevelList::Describe(Fields& fields) {
    fields.Required("buttons", buttons);
    fields.Required("scrollRect", scrollRect);
    fields.Required("touchBlocker", touchBlocker);
    fields.Required("backButton", backButton);
}

void LevelList::OnLoaded() {
    // MoveScrollRectToIndex and ScrollToNextLevel divide by LevelCount() - 1, which would be zero
    // for a single button.
    if (buttons.size() < 2) throw Error("a list of levels needs at least two buttons");
}

// Stopping the routine skips the AllowTouch at its end, so it is called here; otherwise a list
// closed midway would leave the blocker on and the back button locked.
void LevelList::OnDisable() {
    animation.Stop();
    if (touchBlocker && scrollRect && backButton) AllowTouch();
}

void LevelList::CheckNewLevelUnlock() {
    SaveManager& save = *SaveManager::instance();
    // The level to play next counts as unlocked, hence the 1 taken off: 4 unlocked means 3
    // completed. The clamp keeps the result usable as a count for this row.
    const int completed = std::clamp(SaveManager::GetUnlockedSkillLevelsCount(levelType) - 1, 0, LevelCount());
    if (!save.CheckNewSkillLevelUnlocked(levelType)) {
        ShowRewardProgress(completed);
        return UnlockLevels(completed);
    }
    // The save is told before the animation starts, so closing the list midway does not skip this
    // call.
    save.SkillLevelProgressShown(levelType);
    const int before = std::max(completed - 1, 0);
    ShowRewardProgress(before);
    // With 3 of 10 completed, the row is first laid out for 2, and the animation then completes
    // level 3 and opens level 4. When the whole row is completed there is no next level to scroll
    // to, so it is laid out in full at once.
    UnlockLevels(completed < LevelCount() ? before : completed);
    ShowProgressUpdate(completed);
}

void LevelList::UnlockLevels(int unlockedLevels) {
    if (unlockLevelsForTest()) unlockedLevels = LevelCount();
    for (int i = 0; i < LevelCount(); ++i) {
        buttons[i]->Init(i + 1);
        buttons[i]->SetCompleted(i < unlockedLevels);
        // For an argument of 2, indices 0 and 1 are completed, index 2 can be played and the rest
        // are locked.
        buttons[i]->SetInteractable(i <= unlockedLevels);
    }
    const bool hasCurrent = unlockedLevels >= 0 && unlockedLevels < LevelCount();
    // Has to follow the loop, since SetCompleted hides every start button.
    if (hasCurrent) SetAsCurrent(unlockedLevels);
    MoveScrollRectToIndex(hasCurrent ? unlockedLevels : 0);
}

void LevelList::MoveScrollRectToIndex(int index) {
    scrollRect->SetHorizontalNormalizedPosition(Clamp01(static_cast<float>(index) / (LevelCount() - 1)));
}

void LevelList::BlockTouch() {
    touchBlocker->SetActive(true);
    scrollRect->horizontal = false;
}

void LevelList::AllowTouch() {
    touchBlocker->SetActive(false);
    scrollRect->horizontal = true;
    backButton->SetInteractable(true);
}

void LevelList::ShowProgressUpdate(int completedLevels) { animation = StartRoutine(AnimateUnlock(completedLevels)); }

Routine LevelList::AnimateUnlock(int completedLevels) {
    BlockTouch();
    co_await Seconds(kSecondsBeforeUnlock);
    co_await AnimateRewardProgress(completedLevels);
    if (completedLevels < LevelCount()) {
        co_await ScrollToNextLevel(completedLevels);
    } else {
        buttons.back()->SetCompleted(true);
        buttons.back()->SetInteractable(true);
        AllLevelsCompleted();
    }
    AllowTouch();
}

Routine LevelList::ScrollToNextLevel(int completedLevels) {
    Zelq::AudioController::PlaySound("ui_scroll");
    // One move from a level to the next is 1 / (LevelCount() - 1) of the scroll range, shared out
    // over the animation. With 7 levels each step is 0.02 / (6 * 0.3), about 0.011, and some 15
    // steps add up to about 1/6.
    const float step = progressAnimationStep / ((LevelCount() - 1) * progressAnimationTime);
    for (float time = progressAnimationTime; time > 0; time -= progressAnimationStep) {
        scrollRect->SetHorizontalNormalizedPosition(scrollRect->HorizontalNormalizedPosition() + step);
        co_await Seconds(progressAnimationStep);
    }
    // With nothing completed there is no button before index 0, and UnlockLevels has already made
    // the first level current.
    if (completedLevels == 0) co_return;
    buttons[completedLevels - 1]->SetCompleted(true);
    buttons[completedLevels]->SetInteractable(true);
    SetAsCurrent(completedLevels);
}

// The keys start on the level to play next, which is the one just played until it is won.
void LevelList::SetAsCurrent(int index) {
    buttons[index]->SetAsCurrent();
    Focus::StartOn(buttons[index]->Control());
}

}  // namespace dentwell
