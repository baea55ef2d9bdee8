/*
 * Declares the component that owns an event's rows of rewards and the panel they stand in. Its
 * rows are built once, on Awake, and from then on change only through claims; Open merely shows
 * the panel.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/content/asset.h"
#include "platform/scene/instantiate.h"
#include "save/saved_enums.h"

namespace dentwell {

class Button;
class CanvasGroup;
class EventPassTier;
class MoneyDisplay;
class PopUpPanel;
struct PassTierReward;
struct PassTiersRewardData;

/// A seasonal event's tiers of rewards. What can be claimed is settled as it wakes.
class ThematicEventPass : public Component {
public:
    static std::string_view GetTierClaimAnalyticsEventName(ThematicEventType type);

    void Describe(Fields& fields) override;
    void Open();

private:
    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void TryShowClaimDisplay();
    // Listens to each row's OnTierClaimed and may re-enter itself for earlier tiers.
    void UnlockRewards(const PassTierReward& tier);
    void Grant(const PassTierReward& tier);

    Asset<PassTiersRewardData> tiersRewardData;
    Template tierTemplate;
    Ref<Transform> tiersParent;
    Ref<PopUpPanel> passPanel;
    Ref<Button> openPassPanelButton;
    Ref<MoneyDisplay> moneyDisplay;
    Ref<CanvasGroup> claimAvailableDisplay;
    ThematicEventType eventType = ThematicEventType::None;

    std::vector<Ref<EventPassTier>> tiers;  // by tier index
    // Rows that have enough points but are not yet claimed. The badge shows while it is above 0,
    // so each claim must lower it by exactly one.
    int claimAvailableCount = 0;
};

}  // namespace dentwell
