#pragma once

#include "framework/scenes/scenes.h"
#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace dentwell {

class Button;
class LevelRecordsPanel;
class LoadLevel;
class MoneyDisplay;
class SkillLevelRewardPanel;
class Text;
class Timer;
struct SkillLevelRecord;

/// Records the time, pays the reward, and only then offers Restart and Next.
class SkillLevelWinPanel : public Component {
public:
    /// The level's best times in the save. One that has none gets an empty list, which is saved.
    static SkillLevelRecord& LoadRecords(Zelq::Scenes level);

    void Describe(Fields& fields) override;

    /// Calls back when the reward has been paid.
    void Show(std::string_view levelNumber, const Action& onComplete = {});
    void InitLastLevelPanel();
    void SetAdditionalMessage(std::string message);

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void CheckRecord(const Action& onComplete);
    void AllowPlayingOn(bool allow);

    Ref<LevelRecordsPanel> recordsPanel;
    Ref<SkillLevelRewardPanel> rewardPanel;
    Ref<Transform> panelsParentTransform;
    float showDuration = 0.8f;  // seconds
    Ref<Timer> timer;
    Ref<Text> spentTimeText;
    Ref<Text> levelNumberText;
    Ref<Text> additionalMessageText;
    Ref<Button> restartButton;
    Ref<Button> nextButton;
    Ref<Button> exitButton;
    Ref<MoneyDisplay> moneyDisplay;
    Ref<LoadLevel> levelLoader;
};

}  // namespace dentwell
