/*
 * Picks whom a pursuer goes after and judges which bodies may be chased. NextTarget prefers the
 * player unless that is the current target or can't be chased, and otherwise asks the level's
 * registry for another car.
 */
#include "vehicle/drivers/pursuit_targets.h"

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell::Vorn {
namespace {

constexpr float kNearestChance = 0.75f;

Ref<Rigidbody> AnotherCar(const CarController& pursuer) {
    const Ref<IPursuitTargets> targets = InstanceOf<IPursuitTargets>();
    if (!targets) return {};
    // A draw of 0.6 takes the nearest car and one of 0.9 a random one, so about one pick in four
    // is random.
    const Ref<CarController> other = Random().Value() > kNearestChance
                                         ? targets->RandomTarget(pursuer)
                                         : targets->NearestTarget(pursuer, pursuer.transform().Position());
    return other ? other->RB() : nullptr;
}

}  // namespace

Ref<Rigidbody> PlayerBody() {
    const Ref<GameController> level = GameController::Instance();
    if (level && level->PlayerCar1()) return level->PlayerCar1()->RB();
    const Ref<GameObject> tagged = FindWithTag("Player");
    return tagged ? tagged->GetComponent<Rigidbody>() : nullptr;
}

bool CanBeChased(Ref<Rigidbody> target, const CarController& pursuer) {
    if (!target || target == pursuer.RB() || !target->gameObject().ActiveInHierarchy()) return false;
    const auto car = target->GetComponent<CarController>();
    // A body without a CarController, or a car without an engine part, has nothing that can die
    // and stays fair game.
    return !car || !car->EngineDamageableObject || !car->EngineDamageableObject->IsDead();
}

Ref<Rigidbody> NextTarget(Ref<Rigidbody> current, const CarController& pursuer) {
    const Ref<Rigidbody> player = PlayerBody();
    return current != player && CanBeChased(player, pursuer) ? player : AnotherCar(pursuer);
}

}  // namespace dentwell::Vorn
