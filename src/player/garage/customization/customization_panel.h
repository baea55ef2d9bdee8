#pragma once

#include <string>

#include "platform/scene/component.h"
#include "player/garage/customization/customization_buttons_manager.h"

namespace dentwell {

class Button;
class CanvasGroup;
class CarCustomizationManager;
class CarsData;
class Slider;

/// A button that opens the list of one type's items.
class CustomizationPanel : public Component {
public:
    CustomizationSelectHandler OnCustomizationSelect;
    Event<> OnNotEnoughMoney;
    Event<CustomizationPanel&> OnButtonsScrollOpen;
    Event<CustomizationPanel&> OnButtonsScrollClosed;

    void Describe(Fields& fields) override;
    CustomizationType Type() const { return customizationType; }

    /// Fills the list for a car. With nothing to list it logs why, and stays hidden until it is filled again.
    virtual void UpdateButtons(const std::string& uniqID);
    bool HasItems() const { return hasItems; }
    void Show();
    void Hide();
    void OpenButtonsScroll();
    void CloseButtonsScroll();
    void SetOpenButtonInteractable(bool interactable);

protected:
    void OnEnable() override;
    void OnDisable() override;
    Ref<CarCustomizer> GetCarCustomizer(const std::string& uniqID) const;

private:
    CustomizationButtonsManager::Items ItemsFor(const std::string& uniqID) const;
    void HideWithError(const std::string& message);

    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<CanvasGroup> panelCanvasGroup;
    Ref<CanvasGroup> buttonsScrollCanvasGroup;
    Ref<CarCustomizationManager> carCustomizationManager;
    Ref<CustomizationButtonsManager> customizationButtonsManager;
    Asset<CarsData> carsData;
    ItemPlaceholders placeholders;
    CustomizationType customizationType = CustomizationType::None;
    bool hasItems = false;
};

/// The rims, and a slider for the tyres.
class WheelsCustomizationPanel : public CustomizationPanel {
public:
    void Describe(Fields& fields) override;
    void UpdateButtons(const std::string& uniqID) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SizeChanged(float value) { OnCustomizationSelect.Raise(CustomizationType::RimSize, static_cast<int>(value)); }

    Ref<Slider> rimSizeSlider;
};

}  // namespace dentwell
