/*
 * Runs the main menu's flow from the locations to a mode's list or the garage and on into a level.
 * Clicks arrive as events subscribed in OnEnable and end in a few switching methods that show one
 * screen and hide others. SelectLevel stores the chosen button in selectedLevel, which
 * SwitchToCarsPanel and LoadSelectedScene then read, so it has to run before them. The last choice
 * is also kept in run state, from which HomeCard picks the card to focus when the locations
 * return.
 */
#include "player/menu/level_selection.h"

#include <algorithm>

#include "framework/scenes/scene_loader_base.h"
#include "platform/core/run_state.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "platform/ui/text.h"
#include "player/consumables/consumable_items_panel.h"
#include "player/garage/car_lock_panels.h"
#include "player/garage/car_selection.h"
#include "player/garage/cars_panel.h"
#include "player/menu/level_button.h"
#include "player/menu/levels_panel.h"
#include "player/progression/drift_point_progress_controller.h"
#include "save/save_manager.h"
#include "services/analytics/analytics_sender.h"

namespace dentwell {
namespace {

using Zelq::Scenes;

const Registered<LevelSelection> kTypes;

/// What the player last chose in the menu, which outlives the menu's scene while a level is played.
struct LastChoice {
    Scenes scene = Scenes::None;
    SkillLevelType mode = SkillLevelType::None;
};

LastChoice& Last() { return RunState<LastChoice>(); }

// Does nothing when there is no analytics sender, so callers need not check for one.
void Report(const std::string& text) {
    if (const auto sender = AnalyticsSender::instance()) sender->SendGlobal(text);
}

bool IsDriftScene(Scenes scene) {
    return scene == Scenes::OceanCity || scene == Scenes::DriftTutorial || scene == Scenes::OceanCitySandbox;
}

}  // namespace

void LevelSelection::Describe(Fields& fields) {
    fields.Required("backButton", backButton);
    fields.Required("carsPanel", carsPanel);
    fields.Required("locationsPanel", locationsPanel);
    fields.Required("skillTestPanels", skillTestPanels);
    fields.Required("driftPointProgressController", driftPointProgressController);
    fields.Required("inGameAdsContainer", inGameAdsContainer);
    fields.Required("locationHeaderText", locationHeaderText);
    fields.Required("skillTestCategoryButtons", skillTestCategoryButtons);
    fields.Required("driftPointProgressButton", driftPointProgressButton);
    fields.Required("consumableItemsPanel", consumableItemsPanel);
    fields.Required("carForSkillTestPanel", carForSkillTestPanel);
    fields.Required("carForDriftPointsPanel", carForDriftPointsPanel);
    fields.Required("skillLevelButtons", skillLevelButtons);
    fields.Required("locationButtons", locationButtons);
    fields.Operation("PlayButtonClick", this, &LevelSelection::PlayButtonClick);
}

void LevelSelection::OnEnable() {
    carsPanel->CarSelection()->OnPlayButtonClick.Add(this, &LevelSelection::LoadSelectedScene);
    backButton->onClick.Add(this, &LevelSelection::BackButtonClick);
    driftPointProgressButton->onClick.Add(this, &LevelSelection::SelectDriftPointProgress);
    carForSkillTestPanel->OnLaunchSkillTestClick.Add(this, &LevelSelection::LaunchSkillTestClick);
    carForDriftPointsPanel->OnCarForSkillTestButtonClick.Add(this, &LevelSelection::LaunchDriftFreeRide);
    for (const auto& mode : skillTestCategoryButtons) mode->OnClick.Add(this, &LevelSelection::SelectSkillTestCategory);
    // Numbered levels and plain locations share one listener; SelectLevel tells them apart by a
    // cast.
    for (const auto* list : {&skillLevelButtons, &locationButtons}) {
        for (const auto& level : *list) level->OnClick.Add(this, &LevelSelection::SelectLocation);
    }
}

// Mirrors OnEnable, so that enabling again does not add a second set of listeners. Each reference
// is tested before use, because a part of the menu may already be gone by then.
void LevelSelection::OnDisable() {
    if (carsPanel && carsPanel->CarSelection()) carsPanel->CarSelection()->OnPlayButtonClick.RemoveAll(this);
    if (backButton) backButton->onClick.RemoveAll(this);
    if (driftPointProgressButton) driftPointProgressButton->onClick.RemoveAll(this);
    if (carForSkillTestPanel) carForSkillTestPanel->OnLaunchSkillTestClick.RemoveAll(this);
    if (carForDriftPointsPanel) carForDriftPointsPanel->OnCarForSkillTestButtonClick.RemoveAll(this);
    for (const auto& mode : skillTestCategoryButtons) {
        if (mode) mode->OnClick.RemoveAll(this);
    }
    for (const auto* list : {&skillLevelButtons, &locationButtons}) {
        for (const auto& level : *list) {
            if (level) level->OnClick.RemoveAll(this);
        }
    }
}

void LevelSelection::Start() {
    // The locations come first, because this step hides every mode panel and would close one
    // opened before it.
    SwitchToLocationsPanel();
    OpenNewUnlock();
    if (SaveManager::instance()->DriftPointsProgressData.NewEarnedPoints > 0) SelectDriftPointProgress();
}

void LevelSelection::OpenNewUnlock() {
    using enum SkillLevelType;
    // The order is the priority, and only the first match opens. If WipeOut and DeadEndRun both
    // have a new unlock, WipeOut opens and DeadEndRun is left for a later start of the menu.
    for (const SkillLevelType type : {SkillTest, WipeOut, DriftLevels, DeadEndRun}) {
        if (!SaveManager::instance()->CheckNewSkillLevelUnlocked(type)) continue;
        // Locked before the panel is opened: ShowModePanel releases the button when it finds no
        // panel, and locking it afterwards would undo that.
        backButton->SetInteractable(false);  // until the list has shown the unlock
        return SelectSkillTestCategory(type);
    }
}

void LevelSelection::SwitchToLocationsPanel() {
    carsPanel->Hide();
    consumableItemsPanel->Hide();
    for (const Ref<LevelsPanel>& panel : skillTestPanels) panel->Hide();
    inGameAdsContainer->SetActive(false);
    // This is the first screen, so there is nothing to go back to; ShowModePanel and
    // SwitchToCarsPanel bring the button back.
    backButton->gameObject().SetActive(false);
    locationsPanel->Show();
    Focus::StartOn(HomeCard());
}

// Tries the drift card first, then the card of the last mode, then that of the last scene. After a
// WipeOut level both a mode and a scene are remembered, and the mode's card wins, since the level
// was reached through its list. Returns null when no card matches.
Ref<Button> LevelSelection::HomeCard() const {
    const LastChoice& last = Last();
    // The drift city's ways in are on the drift cars' screen.
    const bool drift = last.mode == SkillLevelType::DriftLevels || last.mode == SkillLevelType::DriftPointsProgress ||
                       last.scene == Scenes::OceanCity || last.scene == Scenes::DriftTutorial;
    if (drift) return driftPointProgressButton;
    for (const Ref<SkillTestCategoryButton>& mode : skillTestCategoryButtons) {
        if (mode->LevelType() == last.mode) return mode->Control();
    }
    for (const Ref<LevelButton>& location : locationButtons) {
        if (location->TargetScene() == last.scene) return location->Control();
    }
    return nullptr;
}

// Going through the locations first closes the garage and the consumables before the mode's list
// opens.
void LevelSelection::LaunchSkillTestClick(SkillLevelType type) {
    SwitchToLocationsPanel();
    SelectSkillTestCategory(type);
}

void LevelSelection::LaunchDriftFreeRide() {
    SwitchToLocationsPanel();
    SelectDriftPointProgress();
}

void LevelSelection::SelectSkillTestCategory(SkillLevelType type) {
    // The assignment replaces the whole record, so the scene falls back to None and an earlier
    // level no longer steers HomeCard.
    Last() = {.mode = type};
    Report("MenuCategorySelect_" + EnumName(type));
    if (!ShowModePanel(type)) Log::Error("{} Panel not found in Skill Test Panels list", EnumName(type));
}

void LevelSelection::SelectDriftPointProgress() {
    Last() = {.mode = SkillLevelType::DriftPointsProgress};
    Report("MenuCategorySelect_DriftPointProgress");
    if (!ShowModePanel(SkillLevelType::DriftPointsProgress)) {
        Log::Error("Drift Points Progress Panel not found in Skill Test Panels list");
    }
    // Called after the panel has been shown, and also when no panel was found.
    driftPointProgressController->InitializeDriftPointProgress();
}

// Leaves the locations panel as it is; of the switching methods, only SwitchToCarsPanel hides that
// one. The shared location heading goes off here because each LevelsPanel shows a heading of its
// own.
bool LevelSelection::ShowModePanel(SkillLevelType type) {
    locationHeaderText->gameObject().SetActive(false);
    backButton->gameObject().SetActive(true);
    const auto panel =
        std::ranges::find(skillTestPanels, type, [](const Ref<LevelsPanel>& each) { return each->SkillLevelType(); });
    if (panel == skillTestPanels.end()) {
        backButton->SetInteractable(true);  // no list will release it
        return false;
    }
    (*panel)->Show();
    return true;
}

void LevelSelection::SelectLocation(LevelButton& level) {
    // Selection has to come first, since SwitchToCarsPanel reads the scene and the consumables
    // flag from selectedLevel.
    SelectLevel(level);
    SwitchToCarsPanel();
}

void LevelSelection::SelectLevel(LevelButton& level) {
    // Choosing the level already selected changes no cars and sends no second report. The
    // selection outlives a return to the locations, so this is also the case when the player goes
    // back and picks the same level.
    if (selectedLevel == Ref<LevelButton>(level)) return;
    if (selectedLevel) selectedLevel->ResetSelection();
    CarSelection& cars = *carsPanel->CarSelection();
    // Showing goes before hiding, so that a restriction made for the level chosen earlier does not
    // carry over and the one for this level's mode has the last word.
    cars.ShowCarsForSkillTest();
    if (const auto* numbered = dynamic_cast<SkillLevelButton*>(&level)) cars.HideCarForSkillTest(numbered->LevelType());
    if (level.TargetScene() == Scenes::OceanCity) cars.SelectDefaultCar();
    selectedLevel = level;
    const auto* numbered = dynamic_cast<SkillLevelButton*>(&level);
    // A plain location is stored with mode None, so HomeCard looks for it by scene. A numbered
    // level keeps its mode as well, which leads back to the mode's card.
    Last() = {.scene = level.TargetScene(), .mode = numbered ? numbered->LevelType() : SkillLevelType::None};
    Report("MenuLevelSelect_" + EnumName(level.TargetScene()));
}

void LevelSelection::SwitchToCarsPanel() {
    CarSelection& cars = *carsPanel->CarSelection();
    cars.SetupDefaultCarSelection();
    // The buttons depend on the chosen scene, so they are set again on each visit to the garage,
    // before the panel is shown.
    cars.ActivateButtonsDriftMode(IsDriftScene(selectedLevel->TargetScene()));
    inGameAdsContainer->SetActive(true);
    locationsPanel->Hide();
    backButton->gameObject().SetActive(true);
    carsPanel->Show();
    // Only levels flagged for it show the consumables; SwitchToLocationsPanel hides them again on
    // the way back.
    if (selectedLevel->ShowConsumablePanel()) consumableItemsPanel->Show();
}

// Needs a selected level. The loader takes the scene by its name rather than by its number.
void LevelSelection::LoadSelectedScene() {
    Zelq::SceneLoaderBase::SwitchViaEmpty(EnumName(selectedLevel->TargetScene()));
}

}  // namespace dentwell
