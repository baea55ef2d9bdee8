#pragma once

#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

/// Applies the player's quality level as its scene starts. On the first launch the device's memory chooses it.
class QualityLevelManager : public Component {
public:
    static constexpr std::string_view QualityKey = "QualityLevelIndex";
    static constexpr std::string_view FirstLaunchQualityKey = "FirstLaunchQualityLevel";
    // Megabytes of memory, below which a device begins at that level.
    static constexpr int VeryLowThreshold = 4500;
    static constexpr int LowThreshold = 5500;
    static constexpr int MediumThreshold = 6500;
    static constexpr int HighThreshold = 8500;

    /// With the index that has been applied.
    static Event<int>& OnQualityChange();

    static int QualityIndex() { return GetSavedIndex(); }
    static int GetSavedIndex();
    static void SaveIndex(int value);
    static int GetRecommendedQualityIndex();
    void ApplyQualityLevel();
    /// The next level, round and round. A device with little memory is offered only the lowest three.
    void ChangeQuality();

private:
    void Start() override;
};

}  // namespace dentwell
