#pragma once

#include "gameplay/cars/cars_manager.h"
#include "modes/events/halloween/magma.h"
#include "platform/core/event.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {

/// Beside an enemy car: frees it when it is stuck, makes every crash cost it extra health, and tells of its death.
class HalloweenEnemy : public Component {
public:
    Event<Vorn::CarController&> OnDie;

    void Describe(Fields& fields) override {
        fields.Required("car", car);
        fields.Optional("damageCooldown", damageCooldown);
        fields.Optional("damageValue", damageValue);
        fields.Optional("resetStuckTime", resetStuckTime);
    }

    Vorn::CarController& Car() const { return *car; }

private:
    static constexpr float kStuckSpeed = 1;  // m/s

    void OnEnable() override {
        car->DamageController()->OnDamageAction.Add(this, &HalloweenEnemy::Damaged);
        car->CarHealth()->OnDie.Add(this, &HalloweenEnemy::Died);
    }

    void OnDisable() override {
        if (!car) return;
        if (car->DamageController()) car->DamageController()->OnDamageAction.RemoveAll(this);
        if (car->CarHealth()) car->CarHealth()->OnDie.RemoveAll(this);
    }

    void FixedUpdate() override {
        stuckTime = car->CurrentSpeed() < kStuckSpeed ? stuckTime + Time::kFixedStep : 0;
        if (stuckTime < resetStuckTime) return;
        stuckTime = 0;
        car->ResetVehicle();
    }

    // The cooldown ends by the clock, so that a car hidden in the middle of one is not left in it for ever.
    void Damaged(const Vorn::DamageData&) {
        if (Time::Now() < cooldownEnds) return;
        cooldownEnds = Time::Now() + damageCooldown;
        car->CarHealth()->AddDamage(damageValue);
    }

    void Died() {
        OnDie.Raise(*car);
        Log::Info("car died {}", gameObject().Name());
    }

    Ref<Vorn::CarController> car;
    float damageCooldown = 1;  // seconds
    float damageValue = 0;
    float resetStuckTime = 5;  // seconds

    float stuckTime = 0;
    float cooldownEnds = 0;  // game time
};

/// Brings the pinata night's enemy cars out, and puts each back, repaired, some seconds after it died or sank.
class HalloweenPinataEnemySpawner : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("magma", magma);
        fields.Required("enemies", enemies);
        fields.Required("spawnPoints", spawnPoints);
    }

    /// Enemy cars brought back, repaired, since the night began.
    int Returned() const { return returned; }

private:
    static constexpr float kHideAfter = 5;     // seconds after the death
    static constexpr float kShowAfter = 0.5f;  // seconds after it was hidden

    void OnEnable() override {
        magma->OnEnemyDetected.Add(this, &HalloweenPinataEnemySpawner::EnemyInMagma);
        for (const auto& enemy : enemies) enemy->OnDie.Add(this, &HalloweenPinataEnemySpawner::EnemyDied);
    }

    void OnDisable() override {
        if (magma) magma->OnEnemyDetected.RemoveAll(this);
        for (const auto& enemy : enemies) {
            if (enemy) enemy->OnDie.RemoveAll(this);
        }
    }

    void Start() override {
        for (const auto& enemy : enemies) {
            enemy->gameObject().SetActive(true);
            CarsManager::AddCar(enemy->Car());
        }
    }

    void EnemyInMagma(Collider& collider) {
        for (const auto& enemy : enemies) {
            if (&enemy->gameObject() == &collider.gameObject()) return EnemyDied(enemy->Car());
        }
    }

    void EnemyDied(Vorn::CarController& car) { StartRoutine(Respawn(car)); }

    Routine Respawn(Ref<Vorn::CarController> car) {
        co_await Seconds(kHideAfter);
        car->gameObject().SetActive(false);
        car->DamageController()->Recover();
        co_await Seconds(kShowAfter);
        const Transform& point = *spawnPoints[Random().Range(0, static_cast<int>(spawnPoints.size()))];
        car->transform().SetWorldPose(point.WorldPose());
        car->gameObject().SetActive(true);
        ++returned;
    }

    Ref<Magma> magma;
    std::vector<Ref<HalloweenEnemy>> enemies;
    std::vector<Ref<Transform>> spawnPoints;
    int returned = 0;
};

}  // namespace dentwell
