#pragma once

#include <span>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Text;

/// A notice of money earned, which grows, rises and fades. A new one replaces the last.
class TrickRewardNotification : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowReward(int amount, std::string_view trickType);
    /// Has the letters of every notice of these tricks drawn now, at the level's start, rather than in the frame of
    /// the first payout.
    void PrepareFor(std::span<const std::string_view> trickTypes);

private:
    void Awake() override;
    void Reset();

    Ref<Text> rewardText;
    float showDuration = 1.5f;  // seconds
    float moveDistance = 50;    // canvas units
    Tween sequence;
    Vec2 startPosition;
};

}  // namespace dentwell
