// What the older free rides show: `print rail` gives where each train on the lines is, by its z, and `print valley`
// counts what the valley's props have done.
#include <functional>

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

constexpr float kScattered = 14;  // metres

Node ReadTrains() {
    std::vector<Node> places;
    for (const auto& body : FindObjectsOfType<Rigidbody>()) {
        if (body->gameObject().Name() == "Train") places.emplace_back(body->Position().z);
    }
    return Node::List(std::move(places));
}

int CountNamed(std::string_view name, const std::function<bool(const Rigidbody&)>& holds) {
    return static_cast<int>(std::ranges::count_if(FindObjectsOfType<Rigidbody>(), [&](const Ref<Rigidbody>& body) {
        return body->gameObject().Name() == name && holds(*body);
    }));
}

Node ReadValley() {
    const auto any = [](const Rigidbody&) { return true; };
    const auto loose = [](const Rigidbody& body) { return !body.IsKinematic(); };
    // A block of a floating gate that has come down well away from the gate.
    const auto scattered = [](const Rigidbody& body) {
        for (Ref<Transform> up = body.transform().Parent(); up; up = up->Parent()) {
            if (up->gameObject().Name() == "GravityTower")
                return Distance(up->Position(), body.Position()) > kScattered;
        }
        return false;
    };
    const auto banners = std::ranges::count_if(
        FindObjectsOfType<Transform>(), [](const auto& place) { return place->gameObject().Name() == "PaperBanner"; });
    return Node::Map({{"banners", static_cast<int>(banners)},
                      {"logs", CountNamed("Log", any)},
                      {"planksFallen", CountNamed("Plank", loose)},
                      {"blocksScattered", CountNamed("Block", scattered) + CountNamed("Lintel", scattered)}});
}

const Printable kTrains{"rail", &ReadTrains};
const Printable kValley{"valley", &ReadValley};

}  // namespace
}  // namespace dentwell::playtest
