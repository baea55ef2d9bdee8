#pragma once

#include "modes/race/chest_search/chest.h"

namespace dentwell {

class AppearingText;
class CarModel;
class CheckPointsManager;
class ChestSearchLosePanel;
class ChestSearchWinPanel;
class ChestSpawner;
class ConsumableItem;
class ConsumableItemsPanel;
class MoneyDisplay;
class PopUpText;
class ScaledPanel;
class ScreenFade;
class TimerDisplay;

/// A hunt for three waves of chests against the clock: each wave is toured, then collected, then paid a bonus with
/// more time for the next; the legendary wave wins. A time-out may be bought off once with a video, a wreck as often
/// as the player likes, and a video carries the car back to the last check point.
class SearchLevelController : public Component {
public:
    static constexpr int extraReward = 300;              // money per wave number
    static constexpr float extraTime = 180;              // seconds that the first time-out's video gives
    static constexpr float CarYPositionToRespawn = -10;  // metres
    static constexpr std::string_view waveTextKey = "wave";
    static constexpr std::string_view completeTextKey = "completed";
    static constexpr std::string_view rewardTextKey = "reward";
    static constexpr std::string_view timeTextKey = "time";
    static constexpr ChestRank LastWaveType = ChestRank::Legendary;
    static constexpr int kUnlockedCarPack = 3;

    void Describe(Fields& fields) override;

    void MoveCarToCheckpointClick(Transform& target);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    Routine StartAfterDelay();
    void StopCar();
    void PauseTimer();
    void ResumeTimer();
    void ResumeGame();
    void NextWave();
    void OnWaveSpawned();
    void CollectChest(Chest& chest);
    void WaveComplete(ChestRank rank);
    void ShowWaveBonus();
    void GameWon();
    void TimeEnd();
    void TimeAdded();
    void CarCrashed();
    void CarRestored();
    void ConsumableUsed(ConsumableItem& item);
    void CarryRewarded();
    Routine CarryToCheckpoint();
    bool IsOver() const { return _isWon || _isFinallyLost; }
    static std::string GetLocalizedString(std::string_view key);

    float timeForWave = 15;  // seconds: the first wave's, and the time unit that each wave adds
    Ref<ChestSpawner> spawner;
    Ref<CarModel> carModelLoader;
    Ref<GameObject> mobileInputUI;
    Ref<MoneyDisplay> moneyDisplay;
    Ref<PopUpText> collectedMoneyText;
    Ref<TimerDisplay> timer;
    Ref<GameObject> clockPlate;  // hidden with the time while the clock is paused
    Ref<ScreenFade> screenFade;
    Ref<AppearingText> extraRewardText;
    Ref<ChestSearchWinPanel> winPanel;
    Ref<ChestSearchLosePanel> losePanel;
    Ref<ConsumableItemsPanel> consumableItemsPanel;
    Ref<ScaledPanel> carPackRewardPanel;
    Ref<CheckPointsManager> checkPointsManager;
    ChestRank startFromRank = ChestRank::None;

    ChestRank _completedWaveRank = ChestRank::None;
    bool _extraTimeUsed = false;
    bool _isSpawned = false;
    Ref<Transform> _spawnPoint;
    Ref<Transform> _atCheckPointPosition;
    RoutineHandle carrying;
    // Once over, a wreck's repair must not resume the level, nor a chest touched as the clock ran out end a wave.
    bool _isWon = false;
    bool _isFinallyLost = false;
    bool _isTimeUp = false;  // the time-out's offer is open
    ChestRank _waveCompletedAtTimeUp = ChestRank::None;
};

}  // namespace dentwell
