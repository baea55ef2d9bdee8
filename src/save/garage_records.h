#pragma once

#include <string>
#include <vector>

#include "save/saved_enums.h"

// What the player owns. Nothing here writes the file: call `SaveManager::Save` after a change.
namespace dentwell {

/// One catalogue car: whether it is owned, and how it is fitted out.
struct CarData {
    /// No spoiler, skin or trail; as a colour, the car's own.
    static constexpr int kNone = -1;

    std::string uniqID;
    bool unlocked = false;
    int colorIndex = kNone;
    int InstalledWheelSizeIndex = 0;
    int InstalledRimIndex = 0;
    int InstalledSpoilerIndex = kNone;
    int InstalledSkinIndex = kNone;
    int InstalledCommonSkinIndex = kNone;
    int InstalledTrailIndex = kNone;
    std::vector<int> purchasedWheels;
    std::vector<int> purchasedSpoilers;
    std::vector<int> purchasedSkins;

    bool CheckWheelPurchased(int index) const;
    bool CheckSpoilerPurchased(int index) const;
    bool CheckSkinPurchased(int index) const;
    void PurchaseWheel(int index);
    void PurchaseSpoiler(int index);
    void PurchaseSkin(int index);
    bool operator==(const CarData&) const = default;
};

/// The skins and trails that fit every car. Other kinds of customization are never unlocked here.
struct CommonCustomizationUnlockData {
    std::vector<int> UnlockedCommonSkins;
    std::vector<int> UnlockedTrails;

    bool IsCustomizationUnlocked(CustomizationType type, int index) const;
    void UnlockCustomization(CustomizationType type, int index);
    bool operator==(const CommonCustomizationUnlockData&) const = default;
};

struct ConsumableItemData {
    ConsumableType Type = ConsumableType::None;
    bool IsPurchased = false;

    bool operator==(const ConsumableItemData&) const = default;
};

}  // namespace dentwell
