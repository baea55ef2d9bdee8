/*
 * Shows a money notice on one shared text. ShowReward stops the running sequence, puts the text
 * back to its resting state, fills it and starts a new sequence, whose end returns it to that
 * state. Awake must run before ShowReward, because it records the resting position that both Reset
 * and the rise are measured from.
 */
#include "gameplay/tricks/trick_reward_notification.h"

#include "platform/prelude.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {

const Registered<TrickRewardNotification> kTypes;

void TrickRewardNotification::Describe(Fields& fields) {
    fields.Required("rewardText", rewardText);
    fields.Optional("showDuration", showDuration);
    fields.Optional("moveDistance", moveDistance);
}

void TrickRewardNotification::Awake() {
    startPosition = RectTransform::Of(*rewardText).AnchoredPosition();
    Reset();
}

void TrickRewardNotification::Reset() {
    // Zero scale is what hides the text at rest, so alpha can already be back at 1 for the next
    // notice after the last one faded out.
    rewardText->transform().SetLocalScale(Vec3(0));
    RectTransform::Of(*rewardText).SetAnchoredPosition(startPosition);
    rewardText->SetAlpha(1);
}

namespace {

std::string NoticeText(std::string_view amount, std::string_view trickType) {
    return fmt::format("+ {}${}{}", amount, trickType.empty() ? "" : "\n", trickType);
}

}  // namespace

void TrickRewardNotification::PrepareFor(std::span<const std::string_view> trickTypes) {
    // All ten digits stand in for the amount, so whatever sum is paid later uses letters already
    // prepared.
    for (const std::string_view trickType : trickTypes) rewardText->PrepareLetters(NoticeText("0123456789", trickType));
}

void TrickRewardNotification::ShowReward(int amount, std::string_view trickType) {
    // The old sequence drives the same text, so it has to stop before Reset, or it would go on
    // moving and fading the new notice.
    sequence.Kill();
    Reset();
    rewardText->SetText(NoticeText(std::to_string(amount), trickType));
    RectTransform& rect = RectTransform::Of(*rewardText);
    // With the default 1.5 s, the growth takes 0.75 s, the rise joined to it 1.5 s, and the pause
    // and the fade 0.375 s each.
    sequence = Tween::Sequence(*this)
                   .Append(TweenScale(rect.transform(), 1, showDuration / 2).SetEase(Ease::OutBack))
                   .Join(TweenAnchoredPosition(rect, Axis::Y, startPosition.y + moveDistance, showDuration))
                   .AppendInterval(showDuration / 4)
                   .Append(TweenAlpha(*rewardText, 0, showDuration / 4))
                   .OnComplete({this, &TrickRewardNotification::Reset});
}

}  // namespace dentwell
