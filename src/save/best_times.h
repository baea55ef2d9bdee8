#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/scenes/scenes.h"

namespace dentwell {

/// The few best times of one course.
struct BestTimes {
    static constexpr int MaxSavedRecordsCount = 5;

    std::vector<float> TimeList;  // seconds, fastest first

    /// The row that the time took, or nothing when it is too slow for the list. A tie goes below the older time.
    std::optional<int> TryAddNewRecord(float time);
    std::optional<float> GetBestTime() const;
    bool operator==(const BestTimes&) const = default;
};

/// A skill-test, wipe-out or Dead End Run level.
struct SkillLevelRecord : BestTimes {
    SkillLevelRecord() = default;
    explicit SkillLevelRecord(Zelq::Scenes level) : Level(level) {}
    SkillLevelRecord(Zelq::Scenes level, float time) : BestTimes{{time}}, Level(level) {}

    Zelq::Scenes Level{};

    bool operator==(const SkillLevelRecord&) const = default;
};

/// One race of a sandbox.
struct RaceRecord : BestTimes {
    RaceRecord() = default;
    RaceRecord(Zelq::Scenes level, std::string raceId) : Level(level), RaceId(std::move(raceId)) {}
    RaceRecord(Zelq::Scenes level, std::string raceId, float time)
        : BestTimes{{time}}, Level(level), RaceId(std::move(raceId)) {}

    Zelq::Scenes Level{};
    std::string RaceId;

    /// Ask after the time has been added: true when it went to the top.
    bool IsNewBestTime(float time) const;
    bool operator==(const RaceRecord&) const = default;
};

}  // namespace dentwell
