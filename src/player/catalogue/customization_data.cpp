/*
 * Reads the wheels, skins, trails and colours that the garage offers from authored assets. Skins
 * and trails read the fields common to all items first and then their own. Only the trails are
 * searched here, and the search goes by `Index`.
 */
#include "player/catalogue/customization_data.h"

#include "platform/prelude.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

namespace dentwell {

const Registered<WheelsCustomizationData, SkinsCustomizationData, TrailsCustomizationData, CarColorsData> kTypes;

void CustomizationItem::Describe(Fields& fields) {
    fields.Required("Index", Index);
    fields.Optional("CanBePurchased", CanBePurchased);
    fields.Optional("Price", Price);
    fields.Optional("IconSprite", IconSprite);
}

void SkinCustomizationItem::Describe(Fields& fields) {
    // `Describe` is not virtual in the items, so the common fields must be read by naming the
    // base.
    CustomizationItem::Describe(fields);
    fields.Optional("SkinTexture", SkinTexture);
    fields.Optional("Tiling", Tiling);
}

void TrailCustomizationItem::Describe(Fields& fields) {
    CustomizationItem::Describe(fields);
    fields.Optional("TrailEffect", TrailEffect);
}

void WheelsCustomizationData::Describe(Fields& fields) { fields.Required("Wheels", Wheels); }

void SkinsCustomizationData::Describe(Fields& fields) { fields.Required("Skins", Skins); }

void TrailsCustomizationData::Describe(Fields& fields) { fields.Required("Trails", Trails); }

Template TrailsCustomizationData::GetTrailEffect(int index) const {
    // `Index` is not the position in the list: with items 4, 7 and 9, asking for 7 finds the
    // second.
    const auto found = std::ranges::find(Trails, index, &TrailCustomizationItem::Index);
    return found == Trails.end() ? Template() : found->TrailEffect;
}

void CarColorsData::Describe(Fields& fields) { fields.Required("availableColors", AvailableColors); }

}  // namespace dentwell
