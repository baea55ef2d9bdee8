// The two blocks that slide out of a win panel.
#pragma once

#include <span>

#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace dentwell {

class MovePanel;
class Text;

/// The best times, fastest on top.
class LevelRecordsPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::span<const float> times) { FillRecordsTexts(times); }
    void FillRecordsTexts(std::span<const float> times);
    /// Grows the marker on that row before it calls back; with no such row it calls back at once.
    void UpdateRecordsText(std::span<const float> times, int insertIndex, const Action& onComplete);
    void Show();
    void Hide();

private:
    Ref<MovePanel> movePanel;
    Ref<Transform> newRecordText;
    std::vector<Ref<Text>> recordTexts;
};

/// What a win pays.
class SkillLevelRewardPanel : public Component {
public:
    void Describe(Fields& fields) override;

    int TotalReward() const { return totalReward; }
    /// Adds the bonus for a time that entered the list.
    void ShowAdditionalReward();
    void Show();
    void Hide();

private:
    void Awake() override;
    void DropBonus();
    void SetTotal(int total);

    Ref<MovePanel> movePanel;
    Ref<Text> levelRewardText;
    Ref<Text> newRecordRewardText;
    Ref<Text> totalRewardText;
    int amount = 50;
    int additionalAmount = 50;
    int totalReward = 0;
};

}  // namespace dentwell
