/*
 * Loads the tiers of a pass and turns their authored indices into catalogue items. Describe reads
 * the raw fields first; OnLoaded then checks the numbering and copies each trail and skin into its
 * tier, so that readers of a tier need no catalogue.
 */
#include "player/event_pass/pass_tiers_reward_data.h"

#include <algorithm>

#include "platform/prelude.h"
#include "platform/ui/sprite.h"

namespace dentwell {
namespace {

const Registered<PassTiersRewardData> kTypes;

template <class Item>
const Item& ItemAt(const std::vector<Item>& catalogue, int index) {
    // Matches the item's own Index, not its position: an item with Index 7 is found wherever it
    // stands in the catalogue.
    const auto item = std::ranges::find(catalogue, index, &Item::Index);
    if (item == catalogue.end()) throw Error("a tier pays item {}, which its catalogue lacks", index);
    return *item;
}

}  // namespace

void PassTierReward::Describe(Fields& fields) {
    fields.Required("TierIndex", TierIndex);
    fields.Optional("TierBGSprite", TierBGSprite);
    fields.Optional("TierTextColor", TierTextColor);
    fields.Optional("ProgressBarColor", ProgressBarColor);
    fields.Required("PointsToUnlock", PointsToUnlock);
    fields.Optional("CarIcon", CarIcon);
    fields.Optional("CarUniqID", CarUniqID);
    fields.Optional("CurrencyRewardAmount", CurrencyRewardAmount);
    fields.Optional("Trail", trailIndex);
    fields.Optional("Skins", skinIndices);
}

void PassTiersRewardData::Describe(Fields& fields) {
    fields.Required("SkinsData", SkinsData);
    fields.Required("TrailsData", TrailsData);
    fields.Required("PassTierRewards", PassTierRewards);
}

void PassTiersRewardData::OnLoaded() {
    int expectedIndex = 0;
    for (PassTierReward& tier : PassTierRewards) {
        // Tiers must run 0, 1, 2 and so on. A list of 0, 2 throws at its second tier, where 1 was
        // expected.
        if (tier.TierIndex != expectedIndex++) throw Error("tier {} is out of order", tier.TierIndex);
        if (tier.trailIndex) tier.Trail = ItemAt(TrailsData->Trails, *tier.trailIndex);
        for (const int index : tier.skinIndices) tier.Skins.push_back(ItemAt(SkinsData->Skins, index));
    }
}

}  // namespace dentwell
