/*
 * Binds the cars and their prices to content fields and finds a price by car id, searching in list
 * order.
 */
#include "player/progression/drift_unlockable_cars_data.h"

#include <algorithm>

#include "platform/prelude.h"
#include "platform/ui/sprite.h"

namespace dentwell {

const Registered<DriftUnlockableCarsData> kTypes;

void DriftUnlockableCarInfo::Describe(Fields& fields) {
    fields.Required("UniqID", UniqID);
    fields.Required("CarImage", CarImage);
    fields.Required("DriftPointsPrice", DriftPointsPrice);
}

void DriftUnlockableCarsData::Describe(Fields& fields) { fields.Required("DriftCars", DriftCars); }

int DriftUnlockableCarsData::GetDriftPointsToUnlock(std::string_view carUniqID) const {
    const auto car = std::ranges::find(DriftCars, carUniqID, &DriftUnlockableCarInfo::UniqID);
    // The 0 for an unknown id looks the same as a listed car with a price of 0.
    return car == DriftCars.end() ? 0 : car->DriftPointsPrice;
}

}  // namespace dentwell
