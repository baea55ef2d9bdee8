#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/bombs.h"
#include "modes/events/halloween/boss.h"
#include "modes/events/halloween/collect_level_controller.h"
#include "modes/events/halloween/halloween_enemies.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "modes/events/halloween/pinata.h"
#include "modes/events/halloween/pinata_level.h"
#include "platform/core/enum_names.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "player.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell::playtest {
namespace {

int CountOut(DestructibleType type) {
    return static_cast<int>(std::ranges::count_if(FindObjectsOfType<DestructibleObject>(), [type](const auto& prop) {
        return prop->DestructibleType() == type && prop->template GetComponent<Collider>()->IsEnabled();
    }));
}

/// The bombs out: those that burst on a car, those whose fire burns on the ground, whether the player is in one, and
/// how strongly the screen warns of the fire.
Node ReadBombs() {
    int struck = 0;
    int burning = 0;
    bool playerIn = false;
    float alert = 0;
    for (const auto& bomb : FindObjectsOfType<BombWithDamageZone>()) {
        if (bomb->IsBurning()) {
            ++burning;
        } else if (bomb->HasBurst()) {
            ++struck;
        }
        playerIn = playerIn || bomb->IsPlayerIn();
        if (bomb->AlertImage()) alert = bomb->AlertImage()->GetColor().a;
    }
    return Node::Map({{"struck", struck}, {"burning", burning}, {"playerIn", playerIn}, {"alert", alert}});
}

/// The enemy cars of the night: those wrecked and still out, those taken away to be repaired, and how many came back.
Node ReadEnemies(const std::vector<Ref<HalloweenEnemy>>& enemies) {
    int dead = 0;
    int away = 0;
    for (const auto& enemy : enemies) {
        if (!enemy->Car().gameObject().ActiveInHierarchy()) {
            ++away;
        } else if (!enemy->Car().CarHealth()->IsAlive()) {
            ++dead;
        }
    }
    const auto spawner = FindObjectOfType<HalloweenPinataEnemySpawner>();
    return Node::Map({{"dead", dead}, {"away", away}, {"back", spawner ? spawner->Returned() : 0}});
}

/// A Halloween night as its player sees it: the pumpkins of this night and those whole and out, good and rotten,
/// the event's total, whether the night is over, and the lives, the pinata, the boss, the good and rotten pumpkins
/// broken and the bombs where the night has them, the lives lost to a wreck and the enemy cars; on the boss night, how
/// far the truck is from the car and the seconds since the night began.
Node ReadEvent() {
    Node value = Node::Map({{"total", HalloweenPointsCollected()},
                            {"good", CountOut(DestructibleType::Target)},
                            {"rotten", CountOut(DestructibleType::Forbidden)}});
    if (const auto counter = FindObjectOfType<HalloweenPointsDisplay>())
        value = value.With("count", counter->Collected());
    if (const auto panel = FindObjectOfType<HalloweenLoserPanel>(Inactive::Include)) {
        value = value.With("over", panel->IsShown());
    }
    if (const auto hunt = FindObjectOfType<HalloweenCollectLevelController>()) {
        value = value.With("broken", Node::Map({{"good", hunt->TargetsHit()}, {"rotten", hunt->ForbiddenHits()}}));
    }
    if (FindObjectOfType<BombWithDamageZone>(Inactive::Include)) value = value.With("bombs", ReadBombs());
    if (const auto lives = FindObjectOfType<LivesManager>()) value = value.With("lives", lives->Lives());
    if (const auto night = FindObjectOfType<PinataLevelController>()) value = value.With("wrecks", night->Wrecks());
    if (const auto enemies = FindObjectsOfType<HalloweenEnemy>(Inactive::Include); !enemies.empty())
        value = value.With("enemies", ReadEnemies(enemies));
    if (const auto pinata = FindObjectOfType<PumpkinPinata>(Inactive::Include)) {
        value = value.With("pinata", Node::Map({{"hits", pinata->Hits()}, {"hanging", pinata->IsHanging()}}));
    }
    if (const auto boss = FindObjectOfType<BossController>()) {
        Node truck = Node::Map({{"active", boss->IsActive()}, {"state", std::string(EnumName(boss->State()))}});
        if (const auto rig = Vorn::GameController::Instance(); rig && rig->PlayerCar1()) {
            const Vec3 car = rig->PlayerCar1()->transform().Position();
            truck = truck.With("distance", Distance(boss->BossCar().transform().Position(), car));
        }
        value = value.With("boss", truck);
        value = value.With("night", Time::SinceSceneLoad());
    }
    return value;
}

const Printable kEvent{"event", &ReadEvent};

}  // namespace
}  // namespace dentwell::playtest
