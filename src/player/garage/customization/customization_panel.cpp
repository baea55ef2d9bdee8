/*
 * Connects an open button, a scrolling list and a CustomizationButtonsManager into a panel for one
 * type of item. UpdateButtons gathers the items for a car and passes them to the manager; only if
 * that succeeds does hasItems let Show bring the panel up, so filling comes before showing. Picks
 * and money failures from the manager are raised again as the panel's own events. The wheels
 * version adds a slider that reports tyre sizes through the same selection event, without going
 * through the list or its prices.
 */
#include "player/garage/customization/customization_panel.h"

#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "player/car/car_customizer.h"
#include "player/catalogue/cars_data.h"
#include "player/catalogue/global_data.h"
#include "player/garage/customization/car_customization_manager.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

const Registered<CustomizationPanel, WheelsCustomizationPanel> kTypes;

/// A list only needs what all kinds of item have in common.
CustomizationButtonsManager::Items AsItems(const auto& items) { return {items.begin(), items.end()}; }

}  // namespace

void CustomizationPanel::Describe(Fields& fields) {
    fields.Required("customizationType", customizationType);
    fields.Required("openButton", openButton);
    fields.Required("closeButton", closeButton);
    fields.Required("panelCanvasGroup", panelCanvasGroup);
    fields.Required("buttonsScrollCanvasGroup", buttonsScrollCanvasGroup);
    fields.Required("carCustomizationManager", carCustomizationManager);
    fields.Required("customizationButtonsManager", customizationButtonsManager);
    fields.Required("carsData", carsData);
    // The placeholders are optional, as they only matter for items without a picture of their own.
    fields.Optional("defaultButtonSprite", placeholders.forSale);
    fields.Optional("selectedButtonSprite", placeholders.owned);
}

void CustomizationPanel::OnEnable() {
    openButton->onClick.Add(this, &CustomizationPanel::OpenButtonsScroll);
    closeButton->onClick.Add(this, &CustomizationPanel::CloseButtonsScroll);
    customizationButtonsManager->OnCustomizationSelect.Add(
        this, [this](CustomizationType type, int index) { OnCustomizationSelect.Raise(type, index); });
    customizationButtonsManager->OnNotEnoughMoney.Add(this, [this] { OnNotEnoughMoney.Raise(); });
}

// Whatever OnEnable added is removed here, so that enabling the panel again doesn't make each
// event arrive twice. The references are tested first because the objects may be gone by the time
// the panel is disabled.
void CustomizationPanel::OnDisable() {
    if (openButton) openButton->onClick.RemoveAll(this);
    if (closeButton) closeButton->onClick.RemoveAll(this);
    if (!customizationButtonsManager) return;
    customizationButtonsManager->OnCustomizationSelect.RemoveAll(this);
    customizationButtonsManager->OnNotEnoughMoney.RemoveAll(this);
}

// Each lookup is checked before the list is touched, and a failure ends in HideWithError, which
// empties it. Success only fills the list: a hidden panel stays hidden until Show.
void CustomizationPanel::UpdateButtons(const std::string& uniqID) {
    const Ref<CarCustomizer> customizer = GetCarCustomizer(uniqID);
    if (!customizer) return HideWithError("Car customizer not found for car with uniqID: " + uniqID);
    const CarData* saved = SaveManager::instance()->GetCar(uniqID);
    if (!saved) return HideWithError("Car data not found for car with uniqID: " + uniqID);
    const auto items = ItemsFor(uniqID);
    if (items.empty()) {
        return HideWithError(fmt::format("No customization items of type {} found for car with uniqID: {}",
                                         EnumName(customizationType), uniqID));
    }
    customizationButtonsManager->UpdateButtons(*saved, *customizer, items, placeholders, customizationType);
    // Common skins go in after the car's own, because the manager's UpdateButtons clears the list
    // first.
    if (customizationType == CustomizationType::Skin && carsData->CommonSkinsData()) {
        customizationButtonsManager->AddCommonButtons(AsItems(carsData->CommonSkinsData()->Skins), placeholders);
    }
    // This says that the catalogue has items for the car. The manager may still leave out those
    // that are neither owned nor for sale.
    hasItems = true;
}

CustomizationButtonsManager::Items CustomizationPanel::ItemsFor(const std::string& uniqID) const {
    if (customizationType == CustomizationType::Wheel) return AsItems(carsData->GetWheelCustomizationItems(uniqID));
    if (customizationType == CustomizationType::Skin) return AsItems(carsData->GetSkinCustomizationItems(uniqID));
    // Trails are the same for every car, so uniqID plays no part. Other types, or missing trail
    // data, give an empty list, which UpdateButtons treats as an error.
    const auto trails = customizationType == CustomizationType::Trail ? GlobalTrails() : nullptr;
    if (!trails) return {};
    return AsItems(trails->Trails);
}

Ref<CarCustomizer> CustomizationPanel::GetCarCustomizer(const std::string& uniqID) const {
    return carCustomizationManager->GetCarCustomizer(uniqID);
}

void CustomizationPanel::HideWithError(const std::string& message) {
    Log::Error("{}", message);
    // The list may still hold the previous car's items, and a click on one of them would act on
    // that car.
    customizationButtonsManager->ReleaseButtons();
    hasItems = false;
    Hide();
}

void CustomizationPanel::Show() {
    if (!hasItems) return;
    panelCanvasGroup->SetShown(true);
    openButton->gameObject().SetActive(true);
    SetOpenButtonInteractable(true);
}

void CustomizationPanel::Hide() {
    panelCanvasGroup->SetShown(false);
    openButton->gameObject().SetActive(false);
    // Runs even if the list was never opened, so OnButtonsScrollClosed can arrive without an
    // OnButtonsScrollOpen before it, and listeners must cope with that.
    CloseButtonsScroll();
}

void CustomizationPanel::OpenButtonsScroll() {
    buttonsScrollCanvasGroup->SetShown(true);
    SetOpenButtonInteractable(false);
    Focus::StartOn(customizationButtonsManager->StartOfList());
    OnButtonsScrollOpen.Raise(*this);
}

void CustomizationPanel::CloseButtonsScroll() {
    buttonsScrollCanvasGroup->SetShown(false);
    SetOpenButtonInteractable(true);
    OnButtonsScrollClosed.Raise(*this);
}

void CustomizationPanel::SetOpenButtonInteractable(bool interactable) { openButton->SetInteractable(interactable); }

void WheelsCustomizationPanel::Describe(Fields& fields) {
    CustomizationPanel::Describe(fields);
    fields.Required("rimSizeSlider", rimSizeSlider);
}

void WheelsCustomizationPanel::OnEnable() {
    CustomizationPanel::OnEnable();
    // SizeChanged cuts the slider's value to a whole number and sends it as the size index, so 2.0
    // selects size 2.
    rimSizeSlider->onValueChanged.Add(this, &WheelsCustomizationPanel::SizeChanged);
}

void WheelsCustomizationPanel::OnDisable() {
    CustomizationPanel::OnDisable();
    if (rimSizeSlider) rimSizeSlider->onValueChanged.RemoveAll(this);
}

void WheelsCustomizationPanel::UpdateButtons(const std::string& uniqID) {
    CustomizationPanel::UpdateButtons(uniqID);
    // HasItems is true here only if the base class has just found both the customizer and the
    // saved car, which is why the lines below use them unchecked.
    if (!HasItems()) return;
    // Sizes are counted from 0, so a car with 4 tyre sizes gets a maximum of 3. The range is set
    // before the value, so that the value is placed within this car's range and not the last
    // one's.
    rimSizeSlider->SetMaxValue(static_cast<float>(GetCarCustomizer(uniqID)->GetTireSizesCount() - 1));
    rimSizeSlider->SetValue(static_cast<float>(SaveManager::instance()->GetCar(uniqID)->InstalledWheelSizeIndex));
}

}  // namespace dentwell
