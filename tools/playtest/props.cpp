/*
 * Counts the destructible props that have been broken and the boosters that have been taken, read
 * from the state of the scene's objects at the moment of printing.
 */
#include "gameplay/boosters/boosters.h"
#include "gameplay/demolition/destructible_object.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

Node CountProps() {
    const auto broken =
        std::ranges::count_if(FindObjectsOfType<DestructibleObject>(Inactive::Include),
                              [](const auto& prop) { return !prop->template GetComponent<Collider>()->IsEnabled(); });
    // Inactive objects are included because a taken pickup is recognised by being switched off
    // itself; an inactive parent alone does not count.
    const auto taken = std::ranges::count_if(FindObjectsOfType<BoosterBase>(Inactive::Include),
                                             [](const auto& pickup) { return !pickup->gameObject().ActiveSelf(); });
    return Node::Map({{"broken", static_cast<int>(broken)}, {"taken", static_cast<int>(taken)}});
}

const Printable kProps{"props", &CountProps};

}  // namespace
}  // namespace dentwell::playtest
