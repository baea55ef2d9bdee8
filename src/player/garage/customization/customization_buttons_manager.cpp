/*
 * Builds one list of item buttons from a pool and handles the clicks on them. UpdateButtons has to
 * come first, since it empties the list and stores the carID that later steps use to find the car
 * in the save; AddCommonButtons then appends to the same list. A click on a priced item checks the
 * money, records the purchase and takes the price off before the item is selected, while an owned
 * or free item is selected at once. The selection is announced through OnCustomizationSelect, and
 * fitting the item to the car is left to the listeners.
 */
#include "player/garage/customization/customization_buttons_manager.h"

#include "audio/click_sounds.h"
#include "audio/sound_names.h"
#include "platform/prelude.h"
#include "platform/ui/selectable.h"
#include "player/car/car_customizer.h"
#include "player/catalogue/customization_data.h"
#include "player/hud/money_display.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

using Type = CustomizationType;

constexpr std::size_t kMaxIdleButtons = 20;

const Registered<CustomizationButtonsManager> kTypes;

void Put(const CustomizationItemButton& button, Ref<Transform> parent, bool active) {
    button.transform().SetParent(parent, Keep::LocalPose);
    button.gameObject().SetActive(active);
}

}  // namespace

// The callbacks read buttonsContent and buttonsPoolParent when they run, not here: the fields are
// not filled in yet during construction. They also hold this, so the pool must not outlive the
// manager, which it can't as a member.
CustomizationButtonsManager::CustomizationButtonsManager()
    : buttonsPool({.create = [this] { return CreateButton(); },
                   .onTake = [this](ButtonRef& button) { Put(*button, buttonsContent, true); },
                   .onReturn = [this](ButtonRef& button) { Put(*button, buttonsPoolParent, false); },
                   .onDestroy = [](ButtonRef& button) { Destroy(button->gameObject()); },
                   .maxKept = kMaxIdleButtons}) {}

void CustomizationButtonsManager::Describe(Fields& fields) {
    fields.Required("buttonTemplate", buttonTemplate);
    fields.Required("buttonsContent", buttonsContent);
    fields.Required("buttonsPoolParent", buttonsPoolParent);
    fields.Required("moneyDisplay", moneyDisplay);
}

CustomizationButtonsManager::ButtonRef CustomizationButtonsManager::CreateButton() const {
    return Instantiate(buttonTemplate, buttonsPoolParent)->GetComponent<CustomizationItemButton>();
}

void CustomizationButtonsManager::UpdateButtons(const CarData& car, const CarCustomizer& customizer, Items items,
                                                const ItemPlaceholders& placeholders, Type type) {
    ReleaseButtons();
    carID = car.uniqID;
    // The list is a copy, so it can be cut to the rims the car really has: 12 items for a
    // customizer with 9 rims leave the first 9.
    if (type == Type::Wheel && std::ssize(items) > customizer.GetRimsCount()) items.resize(customizer.GetRimsCount());
    AddButtons(items, placeholders, type);
}

// Needs an earlier UpdateButtons, because it neither clears the list nor sets carID.
void CustomizationButtonsManager::AddCommonButtons(const Items& items, const ItemPlaceholders& placeholders) {
    AddButtons(items, placeholders, Type::CommonSkin);
}

void CustomizationButtonsManager::AddButtons(const Items& items, const ItemPlaceholders& placeholders, Type type) {
    const CarData* car = SaveManager::instance()->GetCar(carID);
    if (!car) return;
    for (const CustomizationItem& item : items) {
        const bool owned = CheckPurchase(*car, type, item.Index);
        // An item that is not for sale is still listed for a player who already owns it.
        if (!owned && !item.CanBePurchased) continue;
        const ButtonRef button = buttonsPool.Take();
        // A free item is the player's without a purchase, so it is marked when it is fitted.
        const bool owns = owned || item.Price == 0;
        button->Init(type, item, placeholders, owns);
        // The saved index is compared with item.Index and not with the place in the list, since
        // skipped items make the two differ.
        const bool worn = owns && item.Index == GetInstalledItemIndex(*car, type);
        button->ActivateSelectionFrame(worn);
        if (worn) selectedButton = button;
        button->OnClicked.Add(this, &CustomizationButtonsManager::ButtonClick);
        activeButtons.push_back(button);
    }
}

// Init sets the price of an owned item to 0, so the search below finds bought items as well as
// free ones.
Ref<Selectable> CustomizationButtonsManager::StartOfList() const {
    // With nothing worn, on the first item that costs nothing, so that Enter pressed again never buys.
    const auto free = std::ranges::find_if(activeButtons, [](const ButtonRef& button) { return button->Price() <= 0; });
    const ButtonRef start = selectedButton                ? selectedButton
                            : free != activeButtons.end() ? *free
                            : activeButtons.empty()       ? nullptr
                                                          : activeButtons.front();
    return start ? start->GetComponent<Selectable>() : nullptr;
}

void CustomizationButtonsManager::ReleaseButtons() {
    for (const ButtonRef& button : std::exchange(activeButtons, {})) {
        // Without this a reused button would carry two handlers after AddButtons adds its own, and
        // one click would be handled twice.
        button->OnClicked.RemoveAll(this);
        button->Deselect();
        buttonsPool.Return(button);
    }
    // A reference left here could point at a button that the pool hands out again for another
    // item, and SelectButton would then ignore a click on it as already selected.
    selectedButton = nullptr;
}

// Rims, skins and spoilers are looked up on the car, the other types in unlock data shared by the
// whole save. A common skin bought while one car is shown is therefore owned for every car.
bool CustomizationButtonsManager::CheckPurchase(const CarData& car, Type type, int index) {
    switch (type) {
        case Type::Wheel:
            return car.CheckWheelPurchased(index);
        case Type::Skin:
            return car.CheckSkinPurchased(index);
        case Type::Spoiler:
            return car.CheckSpoilerPurchased(index);
        default:
            return SaveManager::instance()->CommonCustomizationUnlockData.IsCustomizationUnlocked(type, index);
    }
}

// Skin and CommonSkin have separate indices although both can stand in one list, so an item is
// identified by its type and index together.
int CustomizationButtonsManager::GetInstalledItemIndex(const CarData& car, Type type) {
    switch (type) {
        case Type::Wheel:
            return car.InstalledRimIndex;
        case Type::RimSize:
            return car.InstalledWheelSizeIndex;
        case Type::Skin:
            return car.InstalledSkinIndex;
        case Type::CommonSkin:
            return car.InstalledCommonSkinIndex;
        case Type::Spoiler:
            return car.InstalledSpoilerIndex;
        case Type::Trail:
            return car.InstalledTrailIndex;
        default:
            return CarData::kNone;
    }
}

void CustomizationButtonsManager::ButtonClick(CustomizationItemButton& button) {
    if (button.Price() > 0) {
        // Having exactly the price is enough: with 500 money an item at 500 is bought, one at 501
        // is refused. A refusal returns before SelectButton, so the previous choice stays framed.
        if (SaveManager::instance()->money < button.Price()) {
            PlayInterfaceSound(SoundNames::UiError);
            return OnNotEnoughMoney.Raise();
        }
        // In this order one write holds both the item and its price.
        RecordPurchase(button.Type(), button.Index());
        moneyDisplay->DecreaseMoney(button.Price());
        // This sets the button's price to 0, so the next click on it skips the purchase and goes
        // straight to the selection.
        button.Buy();
    }
    SelectButton(button);
}

void CustomizationButtonsManager::RecordPurchase(Type type, int index) const {
    SaveManager& save = *SaveManager::instance();
    CarData* car = save.GetCar(carID);
    if (!car) return;
    if (type == Type::Wheel) {
        car->PurchaseWheel(index);
    } else if (type == Type::Skin) {
        car->PurchaseSkin(index);
    } else {
        save.CommonCustomizationUnlockData.UnlockCustomization(type, index);
    }
}

void CustomizationButtonsManager::SelectButton(CustomizationItemButton& button) {
    // Clicking the item that is already chosen raises no event, so listeners hear only of changes.
    if (selectedButton.Get() == &button) return;
    if (selectedButton) selectedButton->Deselect();
    selectedButton = button;
    button.Select();
    OnCustomizationSelect.Raise(button.Type(), button.Index());
}

}  // namespace dentwell
