#pragma once

#include <span>

#include "platform/core/callback.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class Button;
class Collider;
class Image;
class LevelRecordsPanel;
class MoneyDisplay;
class RaceHolder;
class RacePlaceController;
class RaceTimer;
class SandBoxRaceController;
class SkillLevelRewardPanel;
class Text;

/// The result of a race: the place, the distance, the time and the best times; a win is paid. Retry is on the left
/// and Continue on the right, and the one suggested is green.
class RaceWinPanel : public Component {
public:
    Event<> OnContinueClicked;
    Event<> OnRetryClicked;

    void Describe(Fields& fields) override;

    void Show(std::span<const float> timeList, int insertIndex, float raceTime, bool isNewRecord, int racePlace,
              float raceDistance);
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LeftClicked();
    void RightClicked();
    void SetButtons(bool won);

    Ref<LevelRecordsPanel> recordsPanel;
    Ref<SkillLevelRewardPanel> rewardPanel;
    Ref<MoneyDisplay> moneyDisplay;
    Ref<Text> completeText;
    Ref<Text> racePlaceText;
    Ref<Text> raceDistanceText;
    Ref<Text> raceTimeText;
    Ref<GameObject> totalLabel;
    Ref<Button> rightButton;
    Ref<Button> leftButton;
    Ref<Text> rightButtonText;
    Ref<Text> leftButtonText;
    Color greenColor{0.2f, 0.8f, 0.2f, 1};
    Color greyColor{0.5f, 0.5f, 0.5f, 1};
    Action leftButtonAction;
    Action rightButtonAction;
};

/// A small notice of a race by name; the race flow shows its results in `RaceWinPanel` instead.
class RaceLosePanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const std::string& raceName);
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> closeButton;
    Ref<Text> raceNameText;
};

/// Ends a race for the player at the win zone: fixes the place, offers the time to the race's best times, and shows
/// the panel. Bots that arrive are placed and stopped.
class SandBoxRaceFinishController : public Component {
public:
    Event<> OnCompleteRace;

    void Describe(Fields& fields) override;

    void Init(RaceHolder& raceHolder, RaceTimer& raceTimer, RacePlaceController& racePlaceController);
    /// From "GO!" the player may finish, once.
    void AllowFinish() { finishAllowed = true; }
    void CloseCompletePanel();
    void PlayerComplete(int place, float distance);

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayerFinished(Collider& car);
    void EnemyFinished(Collider& car);
    void Continue() { CloseCompletePanel(); }
    void Retry();
    void StopListening();

    Ref<SandBoxRaceController> sandBoxRaceController;
    Ref<RaceWinPanel> raceWinPanel;
    Ref<RaceHolder> raceHolder;
    Ref<RaceTimer> raceTimer;
    Ref<RacePlaceController> racePlaceController;
    // A second entry of the player into the zone must not record, pay and end the race again.
    bool finishAllowed = false;
};

}  // namespace dentwell
