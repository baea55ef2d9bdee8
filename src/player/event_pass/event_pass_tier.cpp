/*
 * Builds one row of the pass and keeps its look in step with its state. Init copies the tier,
 * makes a picture for each skin, fills the texts and the bar, then settles whether the row is
 * claimed, claimable or locked. A click on the button and a row that begins claimed both end in
 * ClaimRewards, which hides the padlocks, switches the marks and raises OnTierClaimed last. The
 * row pays nothing itself: that is left to the event's listeners.
 */
#include "player/event_pass/event_pass_tier.h"

#include "framework/localization/language_text_key.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

const Registered<RewardItem, EventPassTier> kTypes;

template <class... Values>
void InitText(Text& text, Color color, std::string key, const Values&... values) {
    // The component is added if the text has none, so a text needs no key of its own beforehand.
    text.gameObject().GetOrAddComponent<Zelq::LanguageTextKey>()->SetKey(std::move(key), values...);
    text.SetColor(color);
}

}  // namespace

void RewardItem::Describe(Fields& fields) {
    fields.Required("iconImage", iconImage);
    fields.Required("lockImage", lockImage);
}

void RewardItem::Init(Asset<Sprite> icon) { iconImage->SetSprite(std::move(icon)); }

void RewardItem::Unlock() { lockImage->gameObject().SetActive(false); }

void EventPassTier::Describe(Fields& fields) {
    fields.Required("rewardItemTemplate", rewardItemTemplate);
    fields.Required("contentParent", contentParent);
    fields.Required("claimButton", claimButton);
    fields.Required("claimCheckmark", claimCheckmark);
    fields.Required("lockMaskImage", lockMaskImage);
    fields.Required("backImage", backImage);
    fields.Required("progressBarBackImage", progressBarBackImage);
    fields.Required("progressBarFillImage", progressBarFillImage);
    fields.Required("currencyText", currencyText);
    fields.Required("skinsText", skinsText);
    fields.Required("mainRewardText", mainRewardText);
    fields.Required("eventPointsCostText", eventPointsCostText);
    fields.Required("progressBar", progressBar);
    fields.Required("mainReward", mainReward);
}

void EventPassTier::OnEnable() { claimButton->onClick.Add(this, &EventPassTier::ClaimRewards); }

void EventPassTier::OnDisable() {
    // The button may already be gone when the row is disabled.
    if (claimButton) claimButton->onClick.RemoveAll(this);
}

void EventPassTier::Init(const PassTierReward& tierReward, bool isClaimed, bool canBeClaimed,
                         int totalEventPointsCollected) {
    tier = tierReward;
    backImage->SetSprite(tier.TierBGSprite);
    AddRewardItems();
    WriteTexts();
    // A tier that costs nothing counts as full, which also avoids dividing by zero. With 250 of
    // 1000 points the share is 0.25; with 1500 it is 1.5, which Clamp01 cuts to 1. Without the
    // cast the division would drop the fraction.
    const float share =
        tier.PointsToUnlock > 0 ? static_cast<float>(totalEventPointsCollected) / tier.PointsToUnlock : 1;
    progressBar->SetValue(Clamp01(share));
    progressBarBackImage->SetColor(tier.ProgressBarColor);
    progressBarFillImage->SetColor(tier.ProgressBarColor);
    // This raises OnTierClaimed as well, so a listener that pays out must subscribe after Init.
    if (isClaimed) return ClaimRewards();
    // Locked and claimable rows both keep the mask; only the button tells them apart.
    lockMaskImage->gameObject().SetActive(true);
    claimCheckmark->gameObject().SetActive(false);
    claimButton->gameObject().SetActive(canBeClaimed);
}

void EventPassTier::AddRewardItems() {
    // Pictures are appended, never cleared, so a second Init on the same row would add them again.
    for (const SkinCustomizationItem& skin : tier.Skins) {
        rewardItems.push_back(Instantiate(rewardItemTemplate, contentParent)->GetComponent<RewardItem>());
        rewardItems.back()->Init(skin.IconSprite);
    }
    if (tier.CarUniqID.empty() && !tier.Trail) {
        mainReward->gameObject().SetActive(false);
        return Log::Error("There is neither a car nor a trail in tier reward data with index {}", tier.TierIndex);
    }
    // A car takes precedence over a trail. Trail holds a value whenever it is read here, since the
    // return above covers the tier with neither.
    mainReward->Init(tier.CarUniqID.empty() ? tier.Trail->IconSprite : tier.CarIcon);
    // Listed with the skins so that UnlockAllRewards reaches its padlock too.
    rewardItems.push_back(mainReward);
}

void EventPassTier::WriteTexts() {
    InitText(*currencyText, tier.TierTextColor, "pass.money", tier.CurrencyRewardAmount);
    InitText(*skinsText, tier.TierTextColor, "pass.skins", tier.Skins.size());
    InitText(*mainRewardText, tier.TierTextColor, tier.CarUniqID.empty() ? "pass.trail" : "pass.car");
    eventPointsCostText->SetText(std::to_string(tier.PointsToUnlock));
    eventPointsCostText->SetColor(kWhite);
}

void EventPassTier::ClaimRewards() {
    UnlockAllRewards();
    lockMaskImage->gameObject().SetActive(false);
    claimCheckmark->gameObject().SetActive(true);
    claimButton->gameObject().SetActive(false);
    OnTierClaimed.Raise(tier);
}

void EventPassTier::UnlockAllRewards() {
    for (const Ref<RewardItem>& item : rewardItems) item->Unlock();
}

}  // namespace dentwell
