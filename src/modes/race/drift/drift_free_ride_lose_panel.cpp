/*
 * Fills and shows the panel for a lost free ride and passes on presses of its double button,
 * deciding nothing itself. The caller sets the texts and buttons, then calls Show. A press is
 * raised again as OnDoublePointsButtonClicked, which the drift level controller listens to, but
 * just while this component is enabled.
 */
#include "modes/race/drift/drift_free_ride_lose_panel.h"

#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/widgets/panels.h"

namespace dentwell {

const Registered<DriftFreeRideLosePanel> kTypes;

void DriftFreeRideLosePanel::Describe(Fields& fields) {
    fields.Required("simplePanel", simplePanel);
    fields.Required("titletext", titletext);
    fields.Required("needPointsText", needPointsText);
    fields.Required("collectedPointsText", collectedPointsText);
    fields.Required("totalPointsText", totalPointsText);
    fields.Required("doublePointsButton", doublePointsButton);
    fields.Required("collectCarButton", collectCarButton);
    fields.Required("restartButton", restartButton);
}

void DriftFreeRideLosePanel::OnEnable() {
    doublePointsButton->onClick.Add(this, &DriftFreeRideLosePanel::DoubleClicked);
}

void DriftFreeRideLosePanel::OnDisable() {
    // The button is tested because it may already be gone when the scene is torn down.
    if (doublePointsButton) doublePointsButton->onClick.RemoveAll(this);
}

void DriftFreeRideLosePanel::SetTitleText(std::string text) { titletext->SetText(std::move(text)); }

void DriftFreeRideLosePanel::SetPointsText(int needPoints, int collectedPoints, int totalPoints) {
    needPointsText->SetText(fmt::format("{}", needPoints));
    collectedPointsText->SetText(fmt::format("{}", collectedPoints));
    totalPointsText->SetText(fmt::format("{}", totalPoints));
}

void DriftFreeRideLosePanel::Show() { simplePanel->Show(); }
void DriftFreeRideLosePanel::Hide() { simplePanel->Hide(); }
// No method here brings the button back, so one call settles it for this panel.
void DriftFreeRideLosePanel::HideDoubleButton() { doublePointsButton->gameObject().SetActive(false); }

void DriftFreeRideLosePanel::ShowCollectCarButton() {
    // Presses of these two buttons are not listened for here.
    restartButton->gameObject().SetActive(false);
    collectCarButton->gameObject().SetActive(true);
}

}  // namespace dentwell
