#pragma once

#include "vehicle/effects/vehicle_vfx.h"

namespace dentwell::Vorn {

class CarController;

/// Adds exhaust, flames, the smoke of a damaged engine and the garage's speed trails. It is off in the main menu.
class CarVFX : public VehicleVFX {
public:
    void Describe(Fields& fields) override;

    /// It will emit while the car is on the ground and fast.
    void AddCustomTrail(Ref<ParticleSystem> trail) { customTrails.push_back(trail); }
    /// Destroys their objects.
    void ClearCustomTrails();

private:
    using Systems = std::vector<Ref<ParticleSystem>>;

    void Awake() override;
    void Update() override;
    void ShowEngineSmoke(float health);
    void OnEngineHealthChanged();
    void EmitBackfire();

    Systems exhaustParticles;
    Systems backFireParticles;
    Systems boostParticles;
    Ref<ParticleSystem> engineHealth75Particles;
    Ref<ParticleSystem> engineHealth50Particles;
    Ref<ParticleSystem> engineHealth25Particles;
    float minSpeedForCustomTrail = 50;  // as the speedometer shows it
    float maxSpeedForCustomTrail = 250;

    Ref<CarController> car;
    Systems customTrails;
};

}  // namespace dentwell::Vorn
