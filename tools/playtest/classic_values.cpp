// What the older free rides show: `print rail` gives where each train on the lines is, by its z.
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

Node ReadTrains() {
    std::vector<Node> places;
    for (const auto& body : FindObjectsOfType<Rigidbody>()) {
        if (body->gameObject().Name() == "Train") places.emplace_back(body->Position().z);
    }
    return Node::List(std::move(places));
}

const Printable kTrains{"rail", &ReadTrains};

}  // namespace
}  // namespace dentwell::playtest
