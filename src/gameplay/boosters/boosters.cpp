/*
 * Runs the pick-ups: a touching car gets the effect, the sound plays and the object switches
 * itself off. BoosterBase owns that sequence, and the derived types supply the effect through
 * UseBooster. Money takes a longer way, since MoneyBooster raises an event that
 * MoneyBootersManager turns into a payment. A used pick-up stays off until ActivateBooster is
 * called, directly or by a delayed routine.
 */
#include "gameplay/boosters/boosters.h"

#include "framework/events/coroutine_handler.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/sound/audio_source.h"
#include "player/hud/money_display.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

class HealBooster : public BoosterBase {
    void UseBooster(Vorn::CarController& car) override {
        if (car.DamageController()) car.DamageController()->Recover();
    }
};

class NitroBooster : public BoosterBase {
    void Describe(Fields& fields) override {
        // The base's fields must be described too, or the sound source would go unread.
        BoosterBase::Describe(fields);
        fields.Optional("nitroFillAmount", nitroFillAmount);
    }

    void UseBooster(Vorn::CarController& car) override { car.FillBoostAmount(nitroFillAmount); }

    float nitroFillAmount = 0.5f;  // of a full tank
};

/// Pays the player for the listed money pick-ups; without a list, for all that the level has as it wakes.
class MoneyBootersManager : public Component {
    void Describe(Fields& fields) override {
        fields.Required("moneyDisplay", moneyDisplay);
        fields.Optional("moneyBoosters", moneyBoosters);
    }

    void Awake() override {
        // Inactive pick-ups are included, because one that is off now may be switched on later and
        // must pay as well.
        if (moneyBoosters.empty()) moneyBoosters = FindObjectsOfType<MoneyBooster>(Inactive::Include);
    }

    void OnEnable() override {
        for (const auto& booster : moneyBoosters) {
            // Entries can be empty, for instance when a listed pick-up has been destroyed, and are
            // passed over.
            if (booster) booster->OnMoneyBoosted.Add(this, &MoneyBootersManager::OnMoneyBoosted);
        }
    }

    void OnDisable() override {
        for (const auto& booster : moneyBoosters) {
            if (booster) booster->OnMoneyBoosted.RemoveAll(this);
        }
    }

    void OnMoneyBoosted(int amount) { moneyDisplay->AddMoney(amount); }

    Ref<MoneyDisplay> moneyDisplay;
    std::vector<Ref<MoneyBooster>> moneyBoosters;
};

// Both parameters are taken by value, so they live in the routine through the wait. The pick-up
// may be destroyed meanwhile, hence the check after it.
Routine Reactivate(Ref<BoosterBase> booster, float time) {
    co_await Seconds(time);
    if (booster) booster->ActivateBooster();
}

// BoosterBase is abstract and so is not in the list; MoneyBooster is declared in the header but
// registered here.
const Registered<HealBooster, NitroBooster, MoneyBooster, MoneyBootersManager> kTypes;

}  // namespace

void BoosterBase::Describe(Fields& fields) {
    fields.Required("boosterAdudioSource", boosterAdudioSource);
    fields.Operation("StartReactivationRoutine", this, &BoosterBase::StartReactivationRoutine);
    fields.Operation("ActivateBooster", this, &BoosterBase::ActivateBooster);
}

void BoosterBase::OnTriggerEnter(Collider& other) {
    // A car enters with several colliders in one step.
    if (!gameObject().ActiveSelf()) return;
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    // The controller is looked up on the body, so a collider on a child part still leads to the
    // car. Anything else leaves the pick-up unused.
    const auto car = body ? body->GetComponent<Vorn::CarController>() : nullptr;
    if (!car) return;
    UseBooster(*car);
    boosterAdudioSource->Play();
    gameObject().SetActive(false);
}

void BoosterBase::StartReactivationRoutine(float time) {
    // The last request wins. With 5 seconds asked at time 0 and 10 seconds asked at time 2, the
    // pick-up returns at 12, not at 5.
    reactivation.Stop();
    // A used pick-up is inactive, and so cannot run a routine of its own.
    reactivation = Zelq::CoroutineHandler::Start(Reactivate(this, time));
}

void BoosterBase::ActivateBooster() { gameObject().SetActive(true); }

void MoneyBooster::Describe(Fields& fields) {
    BoosterBase::Describe(fields);
    fields.Optional("moneyAmount", moneyAmount);
}

}  // namespace dentwell
