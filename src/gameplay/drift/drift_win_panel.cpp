/*
 * Fills in the result of a race, pays the money through the money display and then makes the panel
 * visible. Showing and hiding work through the canvas group alone, and the panel starts hidden
 * because `Awake` calls `Hide`.
 */
#include "gameplay/drift/drift_win_panel.h"

#include "framework/localization/localization_manager.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "player/hud/money_display.h"

namespace dentwell {

const Registered<DriftWinPanel> kTypes;

void DriftWinPanel::Describe(Fields& fields) {
    fields.Required("scoreText", scoreText);
    fields.Required("moneyText", moneyText);
    fields.Required("x2BoostText", x2BoostText);
    fields.Required("raceResultText", raceResultText);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("moneyDisplay", moneyDisplay);
    fields.Required("localizedWinKey", localizedWinKey);
    fields.Required("localizedLoseKey", localizedLoseKey);
}

void DriftWinPanel::Show(int score, RaceResultType raceResult) {
    scoreText->SetText(fmt::format("{}", score));
    // A score of 300 pays 300 for a loss and 600 for a win. `Die` matches neither branch: the
    // panel opens with the score, but pays nothing and leaves the result text as it was.
    if (raceResult == RaceResultType::Lose) {
        raceResultText->SetText(Zelq::LocalizationManager::GetString(localizedLoseKey));
        moneyText->SetText(fmt::format("{}", score));
        moneyDisplay->AddMoney(score);
    } else if (raceResult == RaceResultType::Win) {
        raceResultText->SetText(Zelq::LocalizationManager::GetString(localizedWinKey));
        moneyText->SetText(fmt::format("{}", score * 2));
        x2BoostText->gameObject().SetActive(true);
        moneyDisplay->AddMoney(score * 2);
    }
    canvasGroup->SetBlocksRaycasts(true);
    canvasGroup->SetInteractable(true);
    canvasGroup->SetAlpha(1);
}

void DriftWinPanel::Hide() {
    // Alpha 0 only makes the group invisible; without this it would still catch taps meant for
    // what lies behind.
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetAlpha(0);
}

bool DriftWinPanel::IsShown() const { return canvasGroup->Alpha() > 0; }

}  // namespace dentwell
