#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/boss.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "modes/events/halloween/pinata.h"
#include "platform/core/enum_names.h"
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
/// the event's total, whether the night is over, and the lives, the pinata and the boss where the night has them.
Node ReadEvent() {
    Node value = Node::Map({{"total", HalloweenPointsCollected()},
                            {"good", CountOut(DestructibleType::Target)},
                            {"rotten", CountOut(DestructibleType::Forbidden)}});
    if (const auto counter = FindObjectOfType<HalloweenPointsDisplay>())
        value = value.With("count", counter->Collected());
    if (const auto panel = FindObjectOfType<HalloweenLoserPanel>(Inactive::Include)) {
        value = value.With("over", panel->IsShown());
    }
    if (const auto lives = FindObjectOfType<LivesManager>()) value = value.With("lives", lives->Lives());
    if (const auto pinata = FindObjectOfType<PumpkinPinata>(Inactive::Include)) {
        value = value.With("pinata", Node::Map({{"hits", pinata->Hits()}, {"hanging", pinata->IsHanging()}}));
    }
    if (const auto boss = FindObjectOfType<BossController>()) {
        value = value.With("boss",
                           Node::Map({{"active", boss->IsActive()}, {"state", std::string(EnumName(boss->State()))}}));
    }
    return value;
}

const Printable kEvent{"event", &ReadEvent};

}  // namespace
}  // namespace dentwell::playtest
