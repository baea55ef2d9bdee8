/*
 * Shows one boost with its icon, its price and a button to buy or to use it. `Init` must come
 * before `SetPurchased`, which reads the display mode that `Init` stores. Clicks are only passed
 * on as events, and the listening panel deals with money and the save. `WouldHelp` is independent
 * of the buttons and judges a boost by the car's present state.
 */
#include "player/consumables/consumable_item.h"

#include "framework/localization/language_text_key.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

constexpr float kUnownedAlpha = 0.25f;

const Registered<ConsumableItem> kTypes;

}  // namespace

void ConsumableItem::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Optional("price", price);
    fields.Required("buyButton", buyButton);
    fields.Required("useButton", useButton);
    fields.Required("icon", icon);
    fields.Required("purchasedIcon", purchasedIcon);
    fields.Required("priceText", priceText);
}

// Dimming starts from this colour each time, so repeated calls with `false` do not fade the icon
// further.
void ConsumableItem::Awake() { enabledIconColor = icon->GetColor(); }

void ConsumableItem::OnEnable() {
    buyButton->onClick.Add(this, &ConsumableItem::BuyClick);
    useButton->onClick.Add(this, &ConsumableItem::UseClick);
}

void ConsumableItem::OnDisable() {
    if (buyButton) buyButton->onClick.RemoveAll(this);
    if (useButton) useButton->onClick.RemoveAll(this);
}

Ref<Selectable> ConsumableItem::ShownButton() const {
    for (const Ref<Button>& button : {useButton, buyButton}) {
        if (button && button->gameObject().ActiveInHierarchy()) return button.As<Selectable>();
    }
    return {};
}

void ConsumableItem::Init(ConsumableDisplayMode mode) {
    displayMode = mode;
    if (mode == ConsumableDisplayMode::Buy) return OfferForSale();
    buyButton->gameObject().SetActive(false);
    useButton->gameObject().SetActive(true);
}

void ConsumableItem::SetPurchased(bool owned) {
    icon->SetColor(owned ? enabledIconColor : enabledIconColor.WithAlpha(kUnownedAlpha));
    purchasedIcon->gameObject().SetActive(owned);
    if (!owned) return OfferForSale();
    useButton->SetInteractable(true);
    // In `Buy` mode an owned boost shows neither button, and `ShownButton` is then empty.
    useButton->gameObject().SetActive(displayMode == ConsumableDisplayMode::Use);
    buyButton->gameObject().SetActive(false);
    priceText->SetKey("consumables.purchased");
}

void ConsumableItem::OfferForSale() {
    priceText->SetKey("consumables.price", price);
    useButton->gameObject().SetActive(false);
    buyButton->gameObject().SetActive(true);
}

bool WouldHelp(ConsumableType type, const Vorn::CarController& car) {
    switch (type) {
        case ConsumableType::Health:
            return !IsWhole(car);
        case ConsumableType::Nitro:
            // With a full tank of 100, 40 left gives true and 100 gives false.
            return car.BoostAmount() < car.Engine.BoostAmount;
        default:
            // A type without a rule of its own always counts as helpful.
            return true;
    }
}

}  // namespace dentwell
