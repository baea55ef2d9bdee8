/*
 * Shows what the engine is doing as particles: exhaust under load, flames in a boost, bursts on a
 * backfire and smoke as its health falls. Exhaust, boost and trails are decided each frame from
 * the car's state, while backfires and smoke wait for events subscribed to in Awake. In the main
 * menu the component turns itself off before any of that is set up.
 */
#include "vehicle/effects/car_vfx.h"

#include "framework/scenes/scene_loader.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::Vorn {
namespace {

const Registered<CarVFX> kTypes;

constexpr float kExhaustLoad = 0.1f;

void EmitOneEach(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const Ref<ParticleSystem>& system : systems) system->Emit();
}

void Show(const Ref<ParticleSystem>& system, bool shown) {
    if (system) system->gameObject().SetActive(shown);
}

}  // namespace

void CarVFX::Describe(Fields& fields) {
    VehicleVFX::Describe(fields);
    fields.Optional("ExhaustParticles", exhaustParticles);
    fields.Optional("BackFireParticles", backFireParticles);
    fields.Optional("BoostParticles", boostParticles);
    fields.Optional("EngineHealth75Particles", engineHealth75Particles);
    fields.Optional("EngineHealth50Particles", engineHealth50Particles);
    fields.Optional("EngineHealth25Particles", engineHealth25Particles);
    fields.Optional("minSpeedForCustomTrail", minSpeedForCustomTrail);
    fields.Optional("maxSpeedForCustomTrail", maxSpeedForCustomTrail);
}

void CarVFX::Awake() {
    // Comes before the early returns so that the smoke is hidden even where the component then
    // disables itself.
    ShowEngineSmoke(1);
    if (Zelq::SceneLoader::GetCurrentScene() == Zelq::Scenes::MainMenu) return SetEnabled(false);
    VehicleVFX::Awake();
    if (!vehicle) return;
    car = vehicle.As<CarController>();
    if (!car) return GiveUp();
    // A car may have no damageable engine; it then stays without smoke, and OnEngineHealthChanged
    // is never subscribed.
    if (car->EngineDamageableObject) {
        car->EngineDamageableObject->OnChangeHealthAction.Add(this, &CarVFX::OnEngineHealthChanged);
    }
    car->BackFireAction.Add(this, &CarVFX::EmitBackfire);
}

void CarVFX::Update() {
    // While time stands still, frames go on and each would emit more particles.
    if (Time::Delta() == 0) return;
    VehicleVFX::Update();
    if (car->EngineLoad() >= kExhaustLoad) EmitOneEach(exhaustParticles);
    // The boost can be held with the throttle released, so InBoost alone is not enough.
    if (car->InBoost() && car->CurrentAcceleration() > 0) EmitOneEach(boostParticles);
    if (customTrails.empty()) return;

    const float speed = car->SpeedInHour();
    const bool trailing = car->VehicleIsGrounded() && speed > minSpeedForCustomTrail && speed < maxSpeedForCustomTrail;
    for (const Ref<ParticleSystem>& trail : customTrails) {
        if (trail) trail->SetEmission(trailing);
    }
}

void CarVFX::ClearCustomTrails() {
    // The member is emptied before the objects are destroyed, so Update finds no trails left to
    // switch.
    for (const Ref<ParticleSystem>& trail : std::exchange(customTrails, {})) {
        if (trail) Destroy(trail->gameObject());
    }
}

void CarVFX::OnEngineHealthChanged() { ShowEngineSmoke(car->EngineDamageableObject->HealthPercent()); }

void CarVFX::ShowEngineSmoke(float health) {
    // The 50 band has no lower end, so the 25 smoke is added to it: 0.6 shows only the first
    // system, 0.4 only the second, 0.2 the second and third, and 0.9 none.
    Show(engineHealth75Particles, health > 0.5f && health <= 0.75f);
    Show(engineHealth50Particles, health <= 0.5f);
    Show(engineHealth25Particles, health <= 0.25f);
}

void CarVFX::EmitBackfire() { EmitOneEach(backFireParticles); }

}  // namespace dentwell::Vorn
