#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"

namespace dentwell {

class Sprite;

/// Fields are authored under their own names.
struct DriftUnlockableCarInfo {
    std::string UniqID;
    Asset<Sprite> CarImage;
    int DriftPointsPrice = 0;

    void Describe(Fields& fields);
};

struct DriftUnlockableCarsData : Resource {
    /// In the order in which they unlock.
    std::vector<DriftUnlockableCarInfo> DriftCars;

    void Describe(Fields& fields) override;
    /// 0 for a car that is not on the list.
    int GetDriftPointsToUnlock(std::string_view carUniqID) const;
};

}  // namespace dentwell
