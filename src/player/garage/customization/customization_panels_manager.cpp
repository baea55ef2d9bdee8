/*
 * Joins the item panels and the colours panel into one source of events and keeps them from being
 * opened over each other. When a list opens, the car selection buttons are hidden and the open
 * buttons of the colours panel and the active panels are locked; closing it undoes this. The
 * colours panel locks only the item panels. Callers fill a panel with UpdateButtons before
 * ShowPanel, which ignores a panel without items.
 */
#include "player/garage/customization/customization_panels_manager.h"

#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "player/garage/customization/colors_panel.h"
#include "player/garage/customization/customization_panel.h"

namespace dentwell {

const Registered<CustomizationPanelsManager> kTypes;

void CustomizationPanelsManager::Describe(Fields& fields) {
    fields.Required("carColorsPanel", carColorsPanel);
    fields.Required("carSelectionButtonsCanvasGroup", carSelectionButtonsCanvasGroup);
    fields.Required("customizationPanels", customizationPanels);
    fields.Optional("OnNotEnoughMoney", OnNotEnoughMoney);
}

void CustomizationPanelsManager::OnEnable() {
    for (const Ref<CustomizationPanel>& panel : customizationPanels) {
        panel->OnCustomizationSelect.Add(this, &CustomizationPanelsManager::Forward);
        panel->OnNotEnoughMoney.Add(this, [this] { OnNotEnoughMoney.Raise(); });
        panel->OnButtonsScrollOpen.Add(this, [this] { SetListOpen(true); });
        panel->OnButtonsScrollClosed.Add(this, [this] { SetListOpen(false); });
    }
    carColorsPanel->OnColorSelect.Add(this, &CustomizationPanelsManager::Forward);
    // The event comes as the palette starts to slide in and again once it has left, so the lists
    // stay locked during both slides.
    carColorsPanel->OnPanelVisibilityChange.Add(this, [this](bool open) { AllowOpeningLists(!open); });
}

void CustomizationPanelsManager::OnDisable() {
    for (const Ref<CustomizationPanel>& panel : customizationPanels) {
        if (!panel) continue;
        panel->OnCustomizationSelect.RemoveAll(this);
        panel->OnNotEnoughMoney.RemoveAll(this);
        panel->OnButtonsScrollOpen.RemoveAll(this);
        panel->OnButtonsScrollClosed.RemoveAll(this);
    }
    if (!carColorsPanel) return;
    carColorsPanel->OnColorSelect.RemoveAll(this);
    carColorsPanel->OnPanelVisibilityChange.RemoveAll(this);
}

// Gives the first panel of that type, or null if there is none, in which case UpdateButtons and
// ShowPanel do nothing.
Ref<CustomizationPanel> CustomizationPanelsManager::GetCustomizationPanel(CustomizationType type) const {
    const auto found = std::ranges::find(customizationPanels, type, [](const auto& panel) { return panel->Type(); });
    return found == customizationPanels.end() ? nullptr : *found;
}

void CustomizationPanelsManager::UpdateButtons(CustomizationType type, const std::string& uniqID) {
    if (const auto panel = GetCustomizationPanel(type)) panel->UpdateButtons(uniqID);
}

void CustomizationPanelsManager::ShowPanel(CustomizationType type) {
    const Ref<CustomizationPanel> panel = GetCustomizationPanel(type);
    if (!panel || !panel->HasItems()) return;
    panel->Show();
    activePanels.push_back(panel);
}

void CustomizationPanelsManager::HidePanel(CustomizationType type) {
    // Done before the lookup, so the car selection buttons come back even for a type that has no
    // panel.
    SetCarSelectionButtonActive(true);
    const Ref<CustomizationPanel> panel = GetCustomizationPanel(type);
    if (!panel) return;
    panel->Hide();
    // Hide raises the closed event, which runs SetListOpen(false) over activePanels, so the panel
    // leaves the list only afterwards. Showing a panel twice stores it twice, and this removes
    // both entries.
    std::erase(activePanels, panel);
}

void CustomizationPanelsManager::HideAllPanels() {
    SetColorsPanelActive(false);
    // Walks customizationPanels and not activePanels, because HidePanel erases from activePanels
    // and would upset a loop over it.
    for (const Ref<CustomizationPanel>& panel : customizationPanels) HidePanel(panel->Type());
}

void CustomizationPanelsManager::SetColorsPanelActive(bool active) { carColorsPanel->SetOffered(active); }

void CustomizationPanelsManager::SetCarSelectionButtonActive(bool active) {
    carSelectionButtonsCanvasGroup->SetShown(active);
}

void CustomizationPanelsManager::SetListOpen(bool open) {
    SetCarSelectionButtonActive(!open);
    carColorsPanel->SetOpenButtonInteractable(!open);
    AllowOpeningLists(!open);
}

void CustomizationPanelsManager::AllowOpeningLists(bool allow) {
    // Only panels that are shown are touched; Show itself enables the open button of one that
    // comes up later.
    for (const Ref<CustomizationPanel>& panel : activePanels) panel->SetOpenButtonInteractable(allow);
}

}  // namespace dentwell
