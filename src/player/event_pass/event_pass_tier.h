/*
 * Declares a row of the event pass and the reward pictures inside it. The owner calls Init once,
 * then subscribes to OnTierClaimed, and the row reports each claim through that event, whether it
 * came from a click or from a call to ClaimRewards.
 */
#pragma once

#include "platform/core/event.h"
#include "platform/scene/instantiate.h"
#include "player/event_pass/pass_tiers_reward_data.h"

namespace dentwell {

class Button;
class Image;
class Slider;
class Text;

/// A reward's picture under a padlock.
class RewardItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Asset<Sprite> icon);
    void Unlock();

private:
    Ref<Image> iconImage;
    Ref<Image> lockImage;
};

/// One tier on the pass: locked, claimable or claimed.
class EventPassTier : public Component {
public:
    Event<const PassTierReward&> OnTierClaimed;

    void Describe(Fields& fields) override;

    // A claimed row ignores canBeClaimed, because ClaimRewards hides the button.
    void Init(const PassTierReward& tierReward, bool isClaimed, bool canBeClaimed, int totalEventPointsCollected);
    void ClaimRewards();
    void UnlockAllRewards();

private:
    void OnEnable() override;
    void OnDisable() override;
    void AddRewardItems();
    void WriteTexts();

    Template rewardItemTemplate;
    Ref<Transform> contentParent;
    Ref<Button> claimButton;
    Ref<Image> claimCheckmark;
    Ref<Image> lockMaskImage;
    Ref<Image> backImage;
    Ref<Image> progressBarBackImage;
    Ref<Image> progressBarFillImage;
    Ref<Text> currencyText;
    Ref<Text> skinsText;
    Ref<Text> mainRewardText;
    Ref<Text> eventPointsCostText;
    Ref<Slider> progressBar;
    // Part of the row from the start, unlike the skins' pictures, which are made from the
    // template.
    Ref<RewardItem> mainReward;

    std::vector<Ref<RewardItem>> rewardItems;
    // A copy, so the row does not depend on the lifetime of Init's argument.
    PassTierReward tier;
};

}  // namespace dentwell
