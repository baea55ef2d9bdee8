#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/hosts/service_registry.h"
#include "platform/core/run_state.h"
#include "platform/scene/component.h"
#include "platform/storage/files.h"
#include "save/player_data.h"

namespace dentwell {

/// The one store of the player's progress. Callers change its fields and records directly and then call `Save`;
/// an operation writes the file only where it says so.
class SaveManager : public Component, public IService, public PlayerData_Storage {
public:
    // The preferences that count each family's unlocked levels.
    static constexpr std::string_view SkillTestLevelsKey = "levels";
    static constexpr std::string_view WipeOutLevelsKey = "WipeOutLevels";
    static constexpr std::string_view DriftLevelsKey = "DriftLevels";
    static constexpr std::string_view DeadEndRunLevelKey = "DeadEndRunLevels";
    static constexpr std::string_view LaunchedDriftLevelIndexKey = "LaunchedDriftLevelIndex";
    static constexpr bool IsCarPumpEnabled = false;

    /// Empty until the first scene has woken.
    static Ref<SaveManager> instance() { return InstanceOf<SaveManager>(); }
    static std::filesystem::path File();

    void Describe(Fields& fields) override;
    /// Others read the save as they wake.
    int ExecutionOrder() const override { return -900; }

    /// Replaces the file whole, on a thread of its own, so that a frame that saves does not wait for the disk. A
    /// failure is logged and leaves the last good file, and the first of a run of them tells the player on screen that
    /// progress is not being kept.
    void Save();
    /// Waits until the last save is on the disk or has failed, and reports it.
    void FinishWriting();

    /// Null for an id that is not saved.
    CarData* GetCar(std::string_view uniqID);
    bool Exist(std::string_view uniqID) const;
    void BuyCar(std::string_view uniqID);
    bool CheckCarBought(std::string_view uniqID) const;
    /// Adds a record for each catalogue id that has none.
    void UpdateCarsData(std::span<const std::string> ids);
    /// Saves.
    void UnlockCarPack(CarPack pack);
    bool GetCarPackUnlockStatus(CarPack pack) const;

    /// Saves.
    void ResetCheckpointData();

    /// Null for what is no family of levels.
    SkillLevelProgressData* ProgressOf(SkillLevelType type);
    /// Empty for what is no family of levels.
    static std::string_view UnlockedLevelsKey(SkillLevelType type);
    static int GetUnlockedSkillLevelsCount(SkillLevelType type);
    bool CheckNewSkillLevelUnlocked(SkillLevelType type);
    /// Saves.
    void SkillLevelProgressShown(SkillLevelType type);
    bool WasSkillRewardPanelShown(SkillLevelType type);
    static void SaveLaunchedDriftLevelIndex(int index);
    static int GetLaunchedDriftLevelIndex();

    void MarkDialogAsShown(DialogType type) { ShownDialogs.push_back(type); }
    bool WasDialogShown(DialogType type) const;

    RaceRecord& GetOrCreateRaceRecord(Zelq::Scenes level, std::string_view raceId);
    /// The row that the time took, or nothing. Saves when it took one.
    std::optional<int> TryAddRaceRecord(Zelq::Scenes level, std::string_view raceId, float time);
    std::vector<float> GetRaceTimes(Zelq::Scenes level, std::string_view raceId);
    std::optional<float> GetBestRaceTime(Zelq::Scenes level, std::string_view raceId);

    int GetEventPassPoints(ThematicEventType type);
    bool IsEventPassTierClaimed(ThematicEventType type, int tierIndex);
    void ClaimEventPassTier(ThematicEventType type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override {
        Report(writer.TakeOutcomes());
        ShowWaitingNotice();
    }
    void OnDestroy() override;

    void Load();
    bool SetAsideDamagedFile();
    void TellNotKept();
    void ShowWaitingNotice();
    void Report(const std::vector<std::optional<std::string>>& outcomes);
    void TryResetCheckpoint();
    RaceRecord* FindRaceRecord(Zelq::Scenes level, std::string_view raceId);

    bool damagedFileInTheWay = false;
    bool toldNotKept = false;    // since the last save that was written
    bool noticeWaiting = false;  // for the texts
    bool unwritten = false;      // the last save failed, and the file is older than what the game holds
    Files::Writer writer{File()};
};

}  // namespace dentwell
