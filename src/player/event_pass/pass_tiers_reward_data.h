#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "player/catalogue/customization_data.h"

namespace dentwell {

/// One tier of an event's pass. Its main reward is a car or, without one, the trail.
struct PassTierReward {
    int TierIndex = 0;
    Asset<Sprite> TierBGSprite;
    Color TierTextColor;
    Color ProgressBarColor;
    int PointsToUnlock = 0;
    Asset<Sprite> CarIcon;
    std::string CarUniqID;
    int CurrencyRewardAmount = 0;
    /// Both are authored as their indices in the catalogues.
    std::optional<TrailCustomizationItem> Trail;
    std::vector<SkinCustomizationItem> Skins;

    void Describe(Fields& fields);

private:
    friend struct PassTiersRewardData;

    std::optional<int> trailIndex;
    std::vector<int> skinIndices;
};

struct PassTiersRewardData : Resource {
    Asset<SkinsCustomizationData> SkinsData;
    Asset<TrailsCustomizationData> TrailsData;
    /// Numbered from 0, with rising thresholds: the save only counts the claims.
    std::vector<PassTierReward> PassTierRewards;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

}  // namespace dentwell
