/*
 * Declares the single point through which the garage's customization panels are filled, shown and
 * hidden, and from which their picks and money failures are heard.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "player/garage/customization/customization_select.h"

namespace dentwell {

class CanvasGroup;
class ColorsPanel;
class CustomizationPanel;

/// Speaks for all the customization panels, and lets only one of them be open.
class CustomizationPanelsManager : public Component {
public:
    // Carries item picks and colour picks alike; a colour arrives as CustomizationType::Color with
    // its palette index.
    CustomizationSelectHandler OnCustomizationSelect;
    Event<> OnNotEnoughMoney;

    void Describe(Fields& fields) override;

    Ref<CustomizationPanel> GetCustomizationPanel(CustomizationType type) const;
    void UpdateButtons(CustomizationType type, const std::string& uniqID);
    void ShowPanel(CustomizationType type);
    void HidePanel(CustomizationType type);
    void HideAllPanels();
    void SetColorsPanelActive(bool active);
    void SetCarSelectionButtonActive(bool active);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Forward(CustomizationType type, int index) { OnCustomizationSelect.Raise(type, index); }
    void SetListOpen(bool open);
    void AllowOpeningLists(bool allow);

    Ref<ColorsPanel> carColorsPanel;
    Ref<CanvasGroup> carSelectionButtonsCanvasGroup;
    // Should hold one panel per type, since a lookup by type stops at the first match.
    std::vector<Ref<CustomizationPanel>> customizationPanels;
    // Panels that ShowPanel has brought up and HidePanel has not yet taken away.
    std::vector<Ref<CustomizationPanel>> activePanels;
};

}  // namespace dentwell
