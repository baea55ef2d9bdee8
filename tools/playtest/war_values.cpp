// What a war or a derby shows of its bots: `print bots` lists the awake cars tagged "Enemy" by name.
#include "platform/prelude.h"
#include "player.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell::playtest {
namespace {

Node ReadBots() {
    std::vector<Node::Entry> bots;
    int alive = 0;
    for (const auto& car : FindObjectsOfType<Vorn::CarController>()) {
        if (car->gameObject().Tag() != "Enemy") continue;
        const float health = car->CarHealth() ? car->CarHealth()->GetCurrentHealth() : 1;
        alive += car->CarHealth() && !car->CarHealth()->IsAlive() ? 0 : 1;
        bots.emplace_back(car->gameObject().Name(), health);
    }
    return Node::Map(
        {{"count", static_cast<int>(bots.size())}, {"alive", alive}, {"health", Node::Map(std::move(bots))}});
}

const Printable kBots{"bots", &ReadBots};

}  // namespace
}  // namespace dentwell::playtest
