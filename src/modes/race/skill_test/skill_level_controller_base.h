#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class Button;
class CarModel;
class ConsumableItem;
class ConsumableItemsPanel;
class FinishCutScene;
class FinishTrigger;
class SkillLevelLosePanel;
class SkillLevelStartScreen;
class SkillLevelWinPanel;
class SlowMotionTrigger;
class StartCutScene;
class Text;
class Timer;

/// One run over a timed course: the opening, the drive, and then either the win or a loss to the clock, a wreck or a
/// fall, whichever comes first.
class SkillLevelControllerBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Finish();
    virtual void Lose();
    /// Also starts the clock.
    void ShowInputPanel();
    void HideInputPanel();
    void ConsumableUsed(ConsumableItem& item);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    virtual void UnlockLevel() = 0;
    /// Sets `currentLevelNumber`.
    virtual void SetLevelNumberText() = 0;

    Ref<Timer> timer;
    Ref<SkillLevelLosePanel> losePanel;
    Ref<CarModel> carModel;
    std::string currentLevelNumber;
    bool isLost = false;
    bool isWon = false;

private:
    void Awake() override;
    void PlayOpening(Transform& car);
    void ShowWinPanel();
    void OnDeath();
    Routine LoseAfterDelay();
    void SlowMotionTriggerEnter() { isFellOutOfPlatform = true; }
    void FinishInstantlyClick();

    Ref<FinishTrigger> finishTrigger;
    Ref<SlowMotionTrigger> slowMotionTrigger;
    Ref<SkillLevelWinPanel> winPanel;
    Ref<GameObject> inputPanel;
    Ref<SkillLevelStartScreen> startScreen;
    Ref<Text> levelNumberText;
    Ref<Button> finishInstantlyButton;
    Ref<ConsumableItemsPanel> consumableItemsPanel;
    Ref<FinishCutScene> finishCutScene;
    Ref<StartCutScene> startCutScene;
    bool isLastLevel = false;
    float timeBeforeLosePanelShow = 2;  // seconds after a wreck
    float consumableUseTime = 60;       // seconds that the time boost adds
    bool isFellOutOfPlatform = false;
};

}  // namespace dentwell
