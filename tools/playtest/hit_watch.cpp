// `watch hits` starts a record of every blow that the player's car takes from here on, as its damage sees them: the
// other object's name and tag, the speed between the two, and the game time. `print hits` gives the record, with the
// count of those at or above 10 m/s on a car tagged "Enemy" as `rams`, the hits that a war weighs for its pay.
#include "gameplay/crash_rewards/car_collision_handler.h"
#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "player.h"
#include "player_car.h"
#include "vehicle/damage/vehicle_damage_controller.h"

namespace dentwell::playtest {
namespace {

struct Hit {
    std::string other;
    std::string tag;
    float speed = 0;
    float time = 0;
};

struct Record {
    Ref<Vorn::VehicleDamageController> damage;
    std::vector<Hit> hits;
};

Record& TheRecord() {
    static Record record;
    return record;
}

Node WatchHits(Player&, const Arguments&) {
    Record& record = TheRecord();
    if (record.damage) record.damage->OnCollisionDetect.RemoveAll(&record);
    record.hits.clear();
    record.damage = PlayerCar().DamageController();
    if (!record.damage) throw Error("the player's car takes no damage here");
    record.damage->OnCollisionDetect.Add(&record, [](const Collision& collision) {
        TheRecord().hits.push_back({collision.gameObject().Name(), std::string(collision.gameObject().Tag()),
                                    Length(collision.relativeVelocity), Time::Now()});
    });
    return {};
}

Node ReadHits() {
    std::vector<Node> hits;
    int rams = 0;
    for (const Hit& hit : TheRecord().hits) {
        const bool ram =
            hit.tag == CarCollisionHandler::EnemyTag && hit.speed >= CarCollisionHandler::MinCollisionSpeed;
        rams += ram ? 1 : 0;
        hits.push_back(Node::Map({{"other", hit.other}, {"tag", hit.tag}, {"speed", hit.speed}, {"time", hit.time}}));
    }
    return Node::Map({{"rams", rams}, {"list", Node::List(std::move(hits))}});
}

const Step kWatchHits{"watch hits", &WatchHits};
const Printable kHits{"hits", &ReadHits};

}  // namespace
}  // namespace dentwell::playtest
