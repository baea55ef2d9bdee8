/*
 * Fills in and opens the closing panel of the war, and handles its two ways out. ShowWinPanel is
 * called from outside with the final numbers; after that the buttons, wired while the component is
 * enabled, lead either to the same scene again or to the main menu.
 */
#include "modes/events/war/war_win_panel.h"

#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/widgets/panels.h"

namespace dentwell {
namespace {

const Registered<WarWinPanel> kTypes;

// Joins a localized label and a number, so a count of 5 with the English fallback reads "Enemies
// destroyed: 5".
std::string Line(std::string_view key, std::string_view fallback, int value) {
    return fmt::format("{}: {}", Zelq::LocalizationManager::GetString(key, fallback), value);
}

}  // namespace

void WarWinPanel::Describe(Fields& fields) {
    fields.Required("popUpPanel", popUpPanel);
    fields.Required("destroyedEnemiesText", destroyedEnemiesText);
    fields.Required("totalCollisionsText", totalCollisionsText);
    fields.Required("totalMoneyAmountText", totalMoneyAmountText);
    fields.Required("restart", restart);
    fields.Required("menu", menu);
}

void WarWinPanel::OnEnable() {
    restart->onClick.Add(this, &WarWinPanel::Restart);
    menu->onClick.Add(this, &WarWinPanel::GoToMenu);
}

void WarWinPanel::OnDisable() {
    if (restart) restart->onClick.Remove(this, &WarWinPanel::Restart);
    if (menu) menu->onClick.Remove(this, &WarWinPanel::GoToMenu);
}

// The texts are set before the panel opens, so it does not appear with old numbers.
void WarWinPanel::ShowWinPanel(int destroyedEnemiesCount, int totalCollisionsCount, int totalMoneyAmount) {
    destroyedEnemiesText->SetText(Line(EnemiesDestroyedTextKey, "Enemies destroyed", destroyedEnemiesCount));
    totalCollisionsText->SetText(Line(TotalCollisionsTextKey, "Total collisions", totalCollisionsCount));
    totalMoneyAmountText->SetText(Line(TotalMoneyEarnedTextKey, "Total money earned", totalMoneyAmount));
    popUpPanel->Show();
}

// Switches to the scene that is already current, so the level starts over by loading and no state
// is reset by hand.
void WarWinPanel::Restart() { Zelq::SceneLoader::SwitchToScene(Zelq::SceneLoader::GetCurrentScene()); }

void WarWinPanel::GoToMenu() { Zelq::SceneLoader::SwitchToScene(Zelq::Scenes::MainMenu); }

}  // namespace dentwell
