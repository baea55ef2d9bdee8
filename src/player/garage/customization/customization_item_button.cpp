/*
 * Shows one item as a picture with either a price or an owned look. Init copies what the button
 * needs from the item and ends in SetOwned, which Buy calls again after a purchase. An item
 * without a picture shows one of two placeholders, depending on ownership.
 */
#include "player/garage/customization/customization_item_button.h"

#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/catalogue/customization_data.h"

namespace dentwell {

const Registered<CustomizationItemButton> kTypes;

void CustomizationItemButton::Describe(Fields& fields) {
    ClickListener::Describe(fields);
    fields.Required("priceText", priceText);
    fields.Required("moneyIconImage", moneyIconImage);
    fields.Required("iconImage", iconImage);
    fields.Required("defaultImage", defaultImage);
    fields.Required("purchasedImage", purchasedImage);
    fields.Required("selectedFrameImage", selectedFrameImage);
}

// Buttons are reused for other items, so whatever depends on the item must be set here again, or
// the last one's would show.
void CustomizationItemButton::Init(CustomizationType itemType, const CustomizationItem& item,
                                   const ItemPlaceholders& placeholders, bool owned) {
    type = itemType;
    index = item.Index;
    price = item.Price;
    isIconAvailable = static_cast<bool>(item.IconSprite);
    gameObject().SetName(fmt::format("{}_{}", EnumName(type), index));
    priceText->SetText(std::to_string(item.Price));
    iconImage->SetSprite(item.IconSprite);
    iconImage->gameObject().SetActive(isIconAvailable);
    defaultImage->SetSprite(placeholders.forSale);
    purchasedImage->SetSprite(placeholders.owned);
    // Comes last, because it reads isIconAvailable and may overwrite the price set above.
    SetOwned(owned);
}

void CustomizationItemButton::SetOwned(bool owned) {
    if (owned) price = 0;
    priceText->gameObject().SetActive(!owned);
    moneyIconImage->gameObject().SetActive(!owned);
    // At most one of the three pictures shows: an item without an icon moves from defaultImage to
    // purchasedImage when bought, and one with an icon shows neither.
    defaultImage->gameObject().SetActive(!isIconAvailable && !owned);
    purchasedImage->gameObject().SetActive(!isIconAvailable && owned);
}

void CustomizationItemButton::ActivateSelectionFrame(bool active) {
    selectedFrameImage->gameObject().SetActive(active);
}

}  // namespace dentwell
