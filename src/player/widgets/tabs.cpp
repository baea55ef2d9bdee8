/*
 * Runs a group of tabs: a tap travels through the tab's event to the group, which resets the old
 * tab, opens the new one and announces its level type.
 */
#include "player/widgets/tabs.h"

#include "platform/prelude.h"
#include "platform/ui/image.h"

namespace dentwell {

const Registered<TabButton, TabGroup> kTypes;

void TabButton::Describe(Fields& fields) {
    fields.Required("tabImage", tabImage);
    fields.Required("tabContent", tabContent);
    fields.Optional("levelsType", levelsType);
}

// Captured before the group's Start can recolour the image, so that ResetTab has the authored
// colour to return to.
void TabButton::Awake() { defaultColor = tabImage->GetColor(); }

void TabButton::Show(Color color, bool withContent) {
    tabImage->SetColor(color);
    tabContent->SetActive(withContent);
}

void TabGroup::Describe(Fields& fields) {
    fields.Optional("selectedColor", selectedColor);
    fields.Required("tabButtons", tabButtons);
}

void TabGroup::OnEnable() {
    for (const Ref<TabButton>& tab : tabButtons) tab->OnClick.Add(this, &TabGroup::OnTabSelected);
}

void TabGroup::OnDisable() {
    for (const Ref<TabButton>& tab : tabButtons) {
        if (tab) tab->OnClick.RemoveAll(this);
    }
}

void TabGroup::OnTabSelected(TabButton& tab) {
    // Tapping the open tab changes nothing, so OnTabChange is not raised again.
    if (selectedTab == &tab) return;
    if (selectedTab) selectedTab->ResetTab();
    selectedTab = tab;
    tab.SelectTab(selectedColor);
    OnTabChange.Raise(tab.LevelsType());
}

}  // namespace dentwell
