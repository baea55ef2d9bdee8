#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "save/best_times.h"
#include "save/garage_records.h"
#include "save/progress_records.h"
#include "save/remote_config_saved_data.h"

namespace dentwell {

/// Everything in the save file, with a new player's values. Records lie in deques and are never removed, so a
/// pointer to one holds for the whole run.
struct PlayerData_Storage {
    std::string uniqIDCurrentCar;
    int money = 0;
    int targetFPS = 60;  // 0 when never chosen
    std::deque<CarData> cars;
    std::deque<SkillLevelRecord> SkillLevelRecords;
    std::deque<RaceRecord> RaceRecords;
    std::deque<ConsumableItemData> Consumables;
    /// Absent only when the file was written by a version without check points.
    std::optional<dentwell::CheckpointData> CheckpointData = dentwell::CheckpointData{};
    SkillLevelProgressData SkillTestProgress{SkillLevelType::SkillTest};
    SkillLevelProgressData WipeOutProgress{SkillLevelType::WipeOut};
    SkillLevelProgressData DriftProgress{SkillLevelType::DriftLevels};
    SkillLevelProgressData DeadEndRunProgress{SkillLevelType::DeadEndRun};
    std::vector<CarPack> UnlockedCarPackProducts;
    std::vector<DialogType> ShownDialogs;
    DriftPointProgressData DriftPointsProgressData;
    bool DriftTutorialCompleted = false;
    dentwell::RemoteConfigSavedData RemoteConfigSavedData;
    dentwell::ThematicEventsData ThematicEventsData;
    dentwell::CommonCustomizationUnlockData CommonCustomizationUnlockData;

    // Earlier versions used these. They are read and written back.
    int TotalScore = 0;
    bool roundFlag = false;
    int round = 0;
    bool isMoneyPack150Accrued = false;

    bool operator==(const PlayerData_Storage&) const = default;
};

}  // namespace dentwell
