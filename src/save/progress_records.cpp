/*
 * Finds or adds the player's record for an event, and lists each unlocked car in it once.
 */
#include "save/progress_records.h"

#include "save/lists.h"

namespace dentwell {

void ThematicEventData::AddUnlockedCar(std::string_view uniqID) { saved::AddOnce(UnlockedCars, uniqID); }

bool ThematicEventData::IsCarUnlocked(std::string_view uniqID) const { return saved::Holds(UnlockedCars, uniqID); }

ThematicEventData* ThematicEventsData::GetEventData(ThematicEventType type) {
    if (type == ThematicEventType::None) return nullptr;
    const auto found = std::ranges::find(Events, type, &ThematicEventData::EventType);
    // Growing a deque at its end moves no record, so pointers handed out earlier stay good.
    return found != Events.end() ? &*found : &Events.emplace_back(ThematicEventData{.EventType = type});
}

}  // namespace dentwell
