// A treasure hunter on the gamepad alone: `hunt [S]` seeks the nearest chest that is out, a few seconds at a time so
// that each leg is planned afresh from wherever the car has got to, until the wave's chests are all taken.
#include "modes/race/chest_search/chest.h"
#include "platform/prelude.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

constexpr float kPatience = 240;  // seconds for a wave when the script gives no time
constexpr float kLeg = 3;         // seconds of one seek before the way is planned again
constexpr float kHideDelay = 0.6f;  // a touched chest stays out for half a second

bool AnyChestOut() {
    return std::ranges::any_of(FindObjectsOfType<Chest>(), [](const Ref<Chest>& chest) {
        return chest->gameObject().ActiveInHierarchy();
    });
}

Node Hunt(Player& player, const Arguments& words) {
    const float patience = words.Number(0, kPatience);
    if (!AnyChestOut()) throw Error("no chest is out");
    float spent = 0;
    int taken = 0;
    while (AnyChestOut()) {
        const Node leg = Perform(player, Arguments(fmt::format("seek tag Chest {}", kLeg)));
        if (spent >= patience) {
            throw Error("{} chests taken in {} s; stuck on the way to {}", taken, patience, leg["at"].ToJson());
        }
        spent += leg["seconds"].AsFloat();
        if (!leg["reached"].AsBool()) continue;
        ++taken;
        player.Run(kHideDelay);
        spent += kHideDelay;
    }
    return Node::Map({{"taken", taken}, {"seconds", spent}});
}

const Step kHunt{"hunt", &Hunt};

}  // namespace
}  // namespace dentwell::playtest
