/*
 * Answers what the player owns by looking up indices in the saved lists, and records a purchase by
 * adding its index unless the list already holds it, so a repeated purchase changes nothing. The
 * index is neither checked against a catalogue nor paid for here.
 */
#include "save/garage_records.h"

#include "save/lists.h"

namespace dentwell {

using saved::AddOnce;
using saved::Holds;

bool CarData::CheckWheelPurchased(int index) const { return Holds(purchasedWheels, index); }
bool CarData::CheckSpoilerPurchased(int index) const { return Holds(purchasedSpoilers, index); }
bool CarData::CheckSkinPurchased(int index) const { return Holds(purchasedSkins, index); }
void CarData::PurchaseWheel(int index) { AddOnce(purchasedWheels, index); }
void CarData::PurchaseSpoiler(int index) { AddOnce(purchasedSpoilers, index); }
void CarData::PurchaseSkin(int index) { AddOnce(purchasedSkins, index); }

bool CommonCustomizationUnlockData::IsCustomizationUnlocked(CustomizationType type, int index) const {
    if (type == CustomizationType::Trail) return Holds(UnlockedTrails, index);
    // A type with no list here gives false: Spoiler 3 stays locked even where a car's
    // purchasedSpoilers holds 3.
    return type == CustomizationType::CommonSkin && Holds(UnlockedCommonSkins, index);
}

void CommonCustomizationUnlockData::UnlockCustomization(CustomizationType type, int index) {
    if (type == CustomizationType::Trail) AddOnce(UnlockedTrails, index);
    if (type == CustomizationType::CommonSkin) AddOnce(UnlockedCommonSkins, index);
}

}  // namespace dentwell
