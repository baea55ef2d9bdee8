#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

int CountOut(DestructibleType type) {
    return static_cast<int>(std::ranges::count_if(FindObjectsOfType<DestructibleObject>(), [type](const auto& prop) {
        return prop->DestructibleType() == type && prop->template GetComponent<Collider>()->IsEnabled();
    }));
}

/// A Halloween night as its player sees it: the pumpkins of this night and those whole and out, good and rotten,
/// the event's total, and whether the night is over.
Node ReadEvent() {
    Node value = Node::Map({{"total", HalloweenPointsCollected()},
                            {"good", CountOut(DestructibleType::Target)},
                            {"rotten", CountOut(DestructibleType::Forbidden)}});
    if (const auto counter = FindObjectOfType<HalloweenPointsDisplay>())
        value = value.With("count", counter->Collected());
    if (const auto panel = FindObjectOfType<HalloweenLoserPanel>(Inactive::Include)) {
        value = value.With("over", panel->IsShown());
    }
    return value;
}

const Printable kEvent{"event", &ReadEvent};

}  // namespace
}  // namespace dentwell::playtest
