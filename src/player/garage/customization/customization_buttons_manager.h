#pragma once

#include <string>
#include <vector>

#include "platform/core/object_pool.h"
#include "platform/scene/instantiate.h"
#include "player/garage/customization/customization_item_button.h"
#include "player/garage/customization/customization_select.h"

namespace dentwell {

class CarCustomizer;
class MoneyDisplay;
class Selectable;
struct CarData;

/// One panel's list of items: a tap chooses an item, after buying it if it has a price.
class CustomizationButtonsManager : public Component {
public:
    using Items = std::vector<CustomizationItem>;

    CustomizationSelectHandler OnCustomizationSelect;
    Event<> OnNotEnoughMoney;

    CustomizationButtonsManager();
    void Describe(Fields& fields) override;

    /// Starts the list afresh, for that car.
    void UpdateButtons(const CarData& car, const CarCustomizer& customizer, Items items,
                       const ItemPlaceholders& placeholders, CustomizationType type);
    /// Appends the skins that fit every car.
    void AddCommonButtons(const Items& items, const ItemPlaceholders& placeholders);
    void ReleaseButtons();
    /// Where the keys start in the list: on what the car wears, else on the first item that costs nothing, else on the
    /// first item.
    Ref<Selectable> StartOfList() const;

    static bool CheckPurchase(const CarData& car, CustomizationType type, int index);
    /// -1 for a type that is not installed.
    static int GetInstalledItemIndex(const CarData& car, CustomizationType type);

private:
    using ButtonRef = Ref<CustomizationItemButton>;

    ButtonRef CreateButton() const;
    void AddButtons(const Items& items, const ItemPlaceholders& placeholders, CustomizationType type);
    void ButtonClick(CustomizationItemButton& button);
    void RecordPurchase(CustomizationType type, int index) const;
    void SelectButton(CustomizationItemButton& button);

    Template buttonTemplate;
    Ref<Transform> buttonsContent;
    Ref<Transform> buttonsPoolParent;
    Ref<MoneyDisplay> moneyDisplay;

    std::string carID;
    ObjectPool<ButtonRef> buttonsPool;
    std::vector<ButtonRef> activeButtons;
    ButtonRef selectedButton;
};

}  // namespace dentwell
