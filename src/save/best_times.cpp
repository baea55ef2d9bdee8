/*
 * Keeps times in order by inserting each at its row and cutting off the overflow.
 */
#include "save/best_times.h"

#include <algorithm>

#include "platform/core/log.h"

namespace dentwell {

namespace {
constexpr float kTieMargin = 0.01f;  // seconds
}

std::optional<int> BestTimes::TryAddNewRecord(float time) {
    // With 10.00 and 12.00 kept, 9.995 lands in row 1: it beats 10.00 by less than the margin.
    const auto slower = std::ranges::find_if(TimeList, [time](float kept) { return kept - time > kTieMargin; });
    if (slower == TimeList.end() && std::ssize(TimeList) >= MaxSavedRecordsCount) return std::nullopt;
    // Taken before the insertion, which invalidates the iterator.
    const auto insertIndex = static_cast<int>(slower - TimeList.begin());
    TimeList.insert(slower, time);
    if (std::ssize(TimeList) > MaxSavedRecordsCount) TimeList.erase(TimeList.begin() + MaxSavedRecordsCount);
    return insertIndex;
}

std::optional<float> BestTimes::GetBestTime() const {
    return TimeList.empty() ? std::nullopt : std::optional(TimeList.front());
}

bool RaceRecord::IsNewBestTime(float time) const {
    const std::optional<float> best = GetBestTime();
    Log::Info("Best Time: {0} New Time: {1} {0}", best ? fmt::format("{}", *best) : "", time);
    // Exact comparison works because the list stores the float unchanged.
    return !best || time == *best;
}

}  // namespace dentwell
