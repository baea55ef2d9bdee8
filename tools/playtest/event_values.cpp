#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "platform/prelude.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

/// A Halloween night as its player sees it: the pumpkins of this night, the event's total, and the end panel.
Node ReadEvent() {
    Node value = Node::Map({{"total", HalloweenPointsCollected()}});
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
