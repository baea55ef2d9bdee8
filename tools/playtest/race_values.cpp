/*
 * Gives `print race` the state of a race: the player's place, the racers that the place
 * controllers rank, and the start countdown. It is read afresh from the scene at each call, and
 * outside a driving scene PlayerCar throws, which Print handles as a reader's failure.
 */
#include "modes/race/race_kit/race_place_controller.h"
#include "modes/race/race_kit/race_start.h"
#include "modes/race/race_kit/racer.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player.h"
#include "player_car.h"

namespace dentwell::playtest {
namespace {

Node ReadRacer(const Racer& racer) {
    // A racer without a rigid body reports speed 0. Otherwise this is the length of the velocity,
    // so it is not negative in reverse.
    const Ref<Rigidbody> body = racer.GetComponent<Rigidbody>();
    const Vec3 at = racer.transform().Position();
    return Node::Map({{"name", racer.gameObject().Name()},
                      {"tag", racer.gameObject().Tag()},
                      {"active", racer.gameObject().ActiveInHierarchy()},
                      {"place", racer.PlaceInRace()},
                      {"progress", racer.DistanceAlongTrack},
                      {"position", Node::List({at.x, at.y, at.z})},
                      {"speed", body ? Length(body->Velocity()) : 0.0f},
                      {"finished", racer.IsFinished}});
}

/// The player's place, every ranked car, and the start countdown.
Node ReadRace() {
    const Ref<Racer> own = PlayerCar().GetComponent<Racer>();
    std::vector<Node> racers;
    for (const Ref<RacePlaceController>& race : FindObjectsOfType<RacePlaceController>()) {
        for (const Ref<Racer>& racer : race->Racers()) {
            if (racer) racers.push_back(ReadRacer(*racer));
        }
    }
    // The default keeps both keys present in a scene without a countdown.
    Node countdown = Node::Map({{"counting", false}, {"text", ""}});
    if (const Ref<RaceStartCountdown> shown = FindObjectOfType<RaceStartCountdown>()) {
        countdown = Node::Map({{"counting", shown->IsCounting()}, {"text", shown->Shown()}});
    }
    // Place 0 means that the player's car carries no Racer.
    return Node::Map({{"place", own ? own->PlaceInRace() : 0},
                      {"racers", Node::List(std::move(racers))},
                      {"countdown", std::move(countdown)}});
}

const Printable kRace{"race", &ReadRace};

}  // namespace
}  // namespace dentwell::playtest
