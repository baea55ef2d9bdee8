/*
 * Shows how far the player is from earning a car, either by levels completed or by drift points.
 * Each panel listens to its button only while enabled, and Show fills in the progress before
 * making the panel visible. Clicks are passed on as events, so the panels start no mode
 * themselves.
 */
#include "player/garage/car_lock_panels.h"

#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/progression/drift_unlockable_cars_data.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

const Registered<CarForSkillTestPanel, CarForDriftPointsPanel> kTypes;

// The newest unlocked level is still to be beaten, so it is not counted: with 4 levels unlocked, 3
// are completed.
int CompletedLevels(SkillLevelType type) { return SaveManager::GetUnlockedSkillLevelsCount(type) - 1; }

}  // namespace

void CarForSkillTestPanel::Describe(Fields& fields) {
    fields.Required("completedLevelsText", completedLevelsText);
    fields.Required("carForSkillTestButton", carForSkillTestButton);
    fields.Required("icon", icon);
    fields.Required("skillIcon", skillIcon);
    fields.Required("wipeoutIcon", wipeoutIcon);
}

void CarForSkillTestPanel::OnEnable() { carForSkillTestButton->onClick.Add(this, &CarForSkillTestPanel::Launch); }

void CarForSkillTestPanel::OnDisable() {
    if (carForSkillTestButton) carForSkillTestButton->onClick.RemoveAll(this);
}

void CarForSkillTestPanel::Show(int levelsToUnlock, SkillLevelType type) {
    skillLevelType = type;
    completedLevelsText->SetText(fmt::format("{}/{}", CompletedLevels(type), levelsToUnlock));
    // Every type other than SkillTest gets the wipeout icon.
    icon->SetSprite(type == SkillLevelType::SkillTest ? skillIcon : wipeoutIcon);
    SetShown(true);
}

bool CarForSkillTestPanel::CheckCarUnlock(int levelsToUnlock, SkillLevelType type) {
    // Uses the same count as the text in Show, so the two agree: a car that needs 5 levels shows
    // 4/5 with 5 levels unlocked and is earned once a sixth is.
    return CompletedLevels(type) >= levelsToUnlock;
}

void CarForSkillTestPanel::SetShown(bool shown) {
    gameObject().SetActive(shown);
    // Switched separately, so the button follows the panel even if it is not placed beneath it.
    carForSkillTestButton->gameObject().SetActive(shown);
}

void CarForDriftPointsPanel::Describe(Fields& fields) {
    fields.Required("progressText", progressText);
    fields.Required("carForDriftButton", carForDriftButton);
    fields.Required("driftUnlockableCarsData", driftUnlockableCarsData);
}

void CarForDriftPointsPanel::OnEnable() { carForDriftButton->onClick.Add(this, &CarForDriftPointsPanel::Launch); }

void CarForDriftPointsPanel::OnDisable() {
    if (carForDriftButton) carForDriftButton->onClick.RemoveAll(this);
}

void CarForDriftPointsPanel::Show(int driftPoints, std::string_view uniqID) {
    // Only the threshold is looked up by the car's ID; the player's points come from the caller.
    progressText->SetText(fmt::format("{}/{}", driftPoints, driftUnlockableCarsData->GetDriftPointsToUnlock(uniqID)));
    SetShown(true);
}

void CarForDriftPointsPanel::SetShown(bool shown) {
    gameObject().SetActive(shown);
    carForDriftButton->gameObject().SetActive(shown);
}

}  // namespace dentwell
