#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "save/saved_enums.h"

// How far the player has come. Nothing here writes the file: call `SaveManager::Save` after a change.
namespace dentwell {

/// What the menu still has to show for one family of levels.
struct SkillLevelProgressData {
    SkillLevelType LevelType = SkillLevelType::None;
    int UnlockedLevelIndex = 0;
    bool NewLevelUnlocked = false;
    bool RewardPanelShown = false;

    bool operator==(const SkillLevelProgressData&) const = default;
};

struct DriftPointProgressData {
    std::vector<std::string> UnlockedCars;
    int CurrentDriftPoints = 0;
    int NewEarnedPoints = 0;
    int DriftPointsToUnlockNextCar = 0;
    int TotalDriftPoints = 0;
    int LastAnalyticsSendDriftPoints = 0;

    bool operator==(const DriftPointProgressData&) const = default;
};

/// Where a wipe-out run resumes.
struct CheckpointData {
    static constexpr int kNoCheckpoint = -1;

    int CurrentCheckpointIndex = 0;
    int LivesUsed = 0;
    float TimeSpentBeforeCheckpoint = 0;  // seconds

    bool operator==(const CheckpointData&) const = default;
};

struct ThematicEventData {
    ThematicEventType EventType = ThematicEventType::None;
    std::vector<std::string> UnlockedCars;
    int ClaimedPassTiers = -1;  // the index of the last claimed tier
    int PointsCollected = 0;

    void AddUnlockedCar(std::string_view uniqID);
    bool IsCarUnlocked(std::string_view uniqID) const;
    void AddPoints(int points) { PointsCollected += points; }
    void ClaimPassTier() { ++ClaimedPassTiers; }
    bool operator==(const ThematicEventData&) const = default;
};

struct ThematicEventsData {
    std::deque<ThematicEventData> Events;

    /// Adds the event's record when it has none yet. Null for `None`.
    ThematicEventData* GetEventData(ThematicEventType type);
    bool operator==(const ThematicEventsData&) const = default;
};

}  // namespace dentwell
