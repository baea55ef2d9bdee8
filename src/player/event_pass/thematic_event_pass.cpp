/*
 * Runs an event's pass, from building its rows to paying out their rewards. Init makes a row for
 * each tier, compares the saved points with its threshold and counts what can be claimed. A
 * claimed row raises its event into UnlockRewards, which first claims any earlier tier still open,
 * then records the claim, grants the rewards and saves. The rows, the save's count of claims and
 * claimAvailableCount have to move together, or the badge and the next claim go wrong.
 */
#include "player/event_pass/thematic_event_pass.h"

#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "player/event_pass/event_pass_tier.h"
#include "player/hud/money_display.h"
#include "player/widgets/panels.h"
#include "save/save_manager.h"
#include "services/analytics/analytics_sender.h"

namespace dentwell {

const Registered<ThematicEventPass> kTypes;

std::string_view ThematicEventPass::GetTierClaimAnalyticsEventName(ThematicEventType type) {
    return type == ThematicEventType::Halloween2025 ? AnalyticsSender::HalloweenPassTierEvent : "";
}

void ThematicEventPass::Describe(Fields& fields) {
    fields.Required("tiersRewardData", tiersRewardData);
    fields.Required("tierTemplate", tierTemplate);
    fields.Required("tiersParent", tiersParent);
    fields.Required("passPanel", passPanel);
    fields.Required("openPassPanelButton", openPassPanelButton);
    fields.Required("moneyDisplay", moneyDisplay);
    fields.Required("claimAvailableDisplay", claimAvailableDisplay);
    fields.Required("eventType", eventType);
}

void ThematicEventPass::OnEnable() {
    // What the scene has bound to the button, such as the event's welcome, runs before the button opens the pass.
    openPassPanelButton->onClick.Raise();
    openPassPanelButton->onClick.Add(this, &ThematicEventPass::Open);
}

void ThematicEventPass::OnDisable() {
    if (openPassPanelButton) openPassPanelButton->onClick.RemoveAll(this);
}

void ThematicEventPass::Open() { passPanel->Show(); }

void ThematicEventPass::Init() {
    const Ref<SaveManager> save = SaveManager::instance();
    if (!save) return Log::Error("SaveManager instance is null");
    // Read once for all the rows: points earned later do not change rows that are already built.
    const int points = save->GetEventPassPoints(eventType);
    for (const PassTierReward& reward : tiersRewardData->PassTierRewards) {
        const bool isClaimed = save->IsEventPassTierClaimed(eventType, reward.TierIndex);
        const bool canBeClaimed = !isClaimed && points >= reward.PointsToUnlock;
        const Ref<EventPassTier> row = Instantiate(tierTemplate, tiersParent)->GetComponent<EventPassTier>();
        row->gameObject().SetName(fmt::format("Tier{}", reward.TierIndex));
        row->Init(reward, isClaimed, canBeClaimed, points);
        // Only now, so that a row which begins claimed pays nothing again.
        row->OnTierClaimed.Add(this, &ThematicEventPass::UnlockRewards);
        // A row's position must equal its TierIndex, since UnlockRewards looks rows up by that
        // number. The check in PassTiersRewardData::OnLoaded guarantees it.
        tiers.push_back(row);
        if (canBeClaimed) ++claimAvailableCount;
    }
    TryShowClaimDisplay();
}

void ThematicEventPass::TryShowClaimDisplay() { claimAvailableDisplay->SetAlpha(claimAvailableCount > 0 ? 1 : 0); }

// Calls itself through the rows' events. If tiers 0 to 2 are open and tier 2 is clicked, the loop
// claims row 0, whose event comes back here and pays it, then row 1 in the same way, and only then
// is tier 2 paid.
void ThematicEventPass::UnlockRewards(const PassTierReward& tier) {
    SaveManager& save = *SaveManager::instance();
    // The save only counts claims, so the earlier tiers must go first.
    for (int earlier = 0; earlier < tier.TierIndex; ++earlier) {
        if (!save.IsEventPassTierClaimed(eventType, earlier)) tiers.at(earlier)->ClaimRewards();
    }
    // Keeps a tier that the save already counts as claimed from being paid twice.
    if (!save.IsEventPassTierClaimed(eventType, tier.TierIndex)) {
        // Counted before the money is paid, since paying writes the save.
        save.ClaimEventPassTier(eventType);
        Grant(tier);
        if (const auto sender = AnalyticsSender::instance()) {
            sender->Send(GetTierClaimAnalyticsEventName(eventType), std::to_string(tier.TierIndex), false);
        }
    }
    save.Save();
    // Runs once per call, nested ones included. In the example of three open tiers the calls for 0
    // and 1 take the count from 3 to 1, and the outer call takes it to 0, which hides the badge.
    --claimAvailableCount;
    TryShowClaimDisplay();
}

void ThematicEventPass::Grant(const PassTierReward& tier) {
    SaveManager& save = *SaveManager::instance();
    ThematicEventData* record = save.ThematicEventsData.GetEventData(eventType);
    if (!record) return;
    if (!tier.CarUniqID.empty()) record->AddUnlockedCar(tier.CarUniqID);
    auto& unlocked = save.CommonCustomizationUnlockData;
    for (const SkinCustomizationItem& skin : tier.Skins)
        unlocked.UnlockCustomization(CustomizationType::CommonSkin, skin.Index);
    if (tier.Trail) unlocked.UnlockCustomization(CustomizationType::Trail, tier.Trail->Index);
    // Comes last because paying writes the save, and the unlocks above should be in it by then.
    moneyDisplay->AddMoney(tier.CurrencyRewardAmount);
}

}  // namespace dentwell
