/*
 * Stores the quality level as an index, applies it and announces it. `Start` picks the index from
 * the device's memory on the first launch and `ChangeQuality` steps it. Both save first and then
 * call `ApplyQualityLevel`, which reads the saved value back, sets the engine's level and raises
 * the event.
 */
#include "player/settings/quality_level_manager.h"

#include <algorithm>
#include <array>

#include "platform/device/device.h"
#include "platform/prelude.h"
#include "platform/render/quality.h"
#include "platform/storage/preferences.h"

namespace dentwell {
namespace {

constexpr int kLevelsOnWeakDevices = 3;

struct QualityEvents {
    Event<int> changed;
};

// The inner `max` keeps the upper bound at 0 when there are no levels, since `std::clamp` requires
// bounds in order.
int ClampToLevels(int index) { return std::clamp(index, 0, std::max(0, Quality::Count() - 1)); }

/// Switches its object on or off at each change of quality.
class QualityLevelActivator : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("activateIfQualityIsLower", activateIfQualityIsLower);
        fields.Optional("minLevelToActivate", minLevelToActivate);
    }

private:
    // Subscribes on waking and not on enabling, because `Follow` may switch off its own object and
    // must still hear the change that brings it back.
    void Awake() override { QualityLevelManager::OnQualityChange().Add(this, &QualityLevelActivator::Follow); }
    // With a minimum of 2 and the flag off, levels 0 and 1 hide the object and 2 upwards show it.
    // The flag reverses this.
    void Follow(int index) { gameObject().SetActive((index < minLevelToActivate) == activateIfQualityIsLower); }

    bool activateIfQualityIsLower = false;
    int minLevelToActivate = 2;
};

const Registered<QualityLevelManager, QualityLevelActivator> kTypes;

}  // namespace

Event<int>& QualityLevelManager::OnQualityChange() { return RunState<QualityEvents>().changed; }

int QualityLevelManager::GetSavedIndex() { return ClampToLevels(Preferences::GetInt(QualityKey, Quality::Level())); }

void QualityLevelManager::SaveIndex(int value) { Preferences::SetInt(QualityKey, ClampToLevels(value)); }

int QualityLevelManager::GetRecommendedQualityIndex() {
    constexpr std::array thresholds{VeryLowThreshold, LowThreshold, MediumThreshold, HighThreshold};
    // The number of thresholds reached is the level: 6000 MB reaches 4500 and 5500, which gives 2.
    return static_cast<int>(std::ranges::count_if(thresholds, [](int needed) { return Device().memoryMb >= needed; }));
}

void QualityLevelManager::ApplyQualityLevel() {
    const int index = GetSavedIndex();
    Quality::SetLevel(index);
    OnQualityChange().Raise(index);
}

void QualityLevelManager::ChangeQuality() {
    const int count = Device().memoryMb <= VeryLowThreshold ? kLevelsOnWeakDevices : Quality::Count();
    // With three levels on offer the index runs 0, 1, 2 and back to 0.
    SaveIndex((GetSavedIndex() + 1) % count);
    ApplyQualityLevel();
}

void QualityLevelManager::Start() {
    if (Preferences::GetInt(FirstLaunchQualityKey) == 0) {
        Preferences::SetInt(FirstLaunchQualityKey, 1);
        SaveIndex(GetRecommendedQualityIndex());
    }
    ApplyQualityLevel();
}

}  // namespace dentwell
