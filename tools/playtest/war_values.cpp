// What a war or a derby shows of its bots: `print bots` counts the awake cars tagged "Enemy", the live ones and those
// that have fallen below the level's ground, and gives each one's health by name; `print crashes` gives what the
// level's rams have paid so far: `{collisions, money}`.
#include "gameplay/crash_rewards/level_collision_manager.h"
#include "platform/prelude.h"
#include "player.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell::playtest {
namespace {

constexpr float kFallen = -10;  // metres

Node ReadBots() {
    std::vector<Node::Entry> bots;
    int alive = 0;
    int fallen = 0;
    for (const auto& car : FindObjectsOfType<Vorn::CarController>()) {
        if (car->gameObject().Tag() != "Enemy") continue;
        const float health = car->CarHealth() ? car->CarHealth()->GetCurrentHealth() : 1;
        alive += car->CarHealth() && !car->CarHealth()->IsAlive() ? 0 : 1;
        fallen += car->transform().Position().y < kFallen ? 1 : 0;
        bots.emplace_back(car->gameObject().Name(), health);
    }
    return Node::Map({{"count", static_cast<int>(bots.size())},
                      {"alive", alive},
                      {"fallen", fallen},
                      {"health", Node::Map(std::move(bots))}});
}

Node ReadCrashes() {
    const Ref<LevelCollisionManager> level = FindObjectOfType<LevelCollisionManager>();
    if (!level) return Node();
    const LevelCollisionStatistics& paid = level->GetStatistics();
    return Node::Map({{"collisions", paid.TotalCollisionsCount}, {"money", paid.TotalMoneyAmount}});
}

const Printable kBots{"bots", &ReadBots};
const Printable kCrashes{"crashes", &ReadCrashes};

}  // namespace
}  // namespace dentwell::playtest
