#include "gameplay/world/traffic.h"
#include "platform/prelude.h"
#include "platform/sound/audio_source.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

Node Vector(Vec3 v) { return Node::List({v.x, v.y, v.z}); }

/// How many of the town's cars drive now, and whether the traffic is there at all.
Node ReadTraffic() {
    const Ref<TrafficManager> manager = FindObjectOfType<TrafficManager>();
    if (!manager) throw Error("this scene has no traffic");
    int on = 0;
    int shown = 0;
    std::vector<Node> driving;
    for (const Ref<TrafficCar>& car : manager->TrafficCars()) {
        if (!car) continue;
        if (car->IsActive()) {
            ++on;
            driving.push_back(
                Node::Map({{"name", car->gameObject().Name()}, {"position", Vector(car->transform().Position())}}));
        }
        if (car->gameObject().ActiveInHierarchy()) ++shown;
    }
    return Node::Map({{"cars", static_cast<int>(manager->TrafficCars().size())},
                      {"on", on},
                      {"shown", shown},
                      {"driving", Node::List(std::move(driving))}});
}

/// Every object tagged as a train, by name: where it is, and whether its horn sounds.
Node ReadTrains() {
    std::vector<Node::Entry> trains;
    for (const Ref<GameObject>& train : FindAllWithTag("Train")) {
        const Ref<AudioSource> horn = train->GetComponent<AudioSource>();
        trains.emplace_back(train->Name(), Node::Map({{"position", Vector(train->transform().Position())},
                                                      {"horn", horn && horn->IsPlaying()}}));
    }
    return Node::Map(std::move(trains));
}

const Printable kTraffic{"traffic", &ReadTraffic};
const Printable kTrains{"trains", &ReadTrains};

}  // namespace
}  // namespace dentwell::playtest
