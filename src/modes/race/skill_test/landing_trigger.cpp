#include "modes/race/skill_test/landing_trigger.h"

#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

/// Keeps its object on whatever lies below the player's car, so that one small trigger serves hills, roofs and water,
/// and marks the landing with a splash at the floor or a cloud of dust on the ground.
class GroundBelowCar : public Component {
    void Describe(Fields& fields) override {
        fields.Required("carModel", carModel);
        fields.Required("layers", layers);
        fields.Optional("floor", floor);
        fields.Optional("splash", splash);
        fields.Optional("impact", impact);
    }

    void OnEnable() override { GetComponent<LandingTrigger>()->OnLanding.Add(this, &GroundBelowCar::MarkLanding); }
    void OnDisable() override {
        if (const auto trigger = GetComponent<LandingTrigger>()) trigger->OnLanding.RemoveAll(this);
    }

    void FixedUpdate() override {
        constexpr float kHeadroom = 2;  // metres, for a car that lies on its roof
        const Vec3 car = carModel->CurrentCarController()->transform().Position();
        const auto ground = Physics::Raycast(car + kUp * kHeadroom, -kUp, Physics::kEndless, layers);
        onFloor = !ground || ground->point.y <= floor;
        transform().SetPosition({car.x, onFloor ? floor : ground->point.y, car.z});
    }

    void MarkLanding() {
        const Ref<ParticleSystem>& effect = onFloor ? splash : impact;
        if (!effect) return;
        effect->transform().SetPosition(transform().Position());
        effect->Play();
    }

    Ref<CarModel> carModel;
    LayerMask layers;
    float floor = 0;  // the height of a surface that has no collider
    Ref<ParticleSystem> splash;
    Ref<ParticleSystem> impact;
    bool onFloor = true;
};

const Registered<LandingTrigger, GroundBelowCar> kTypes;

}  // namespace

void LandingTrigger::OnLoaded() { MakeBoxATrigger(*this, triggerCollider); }

void LandingTrigger::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<Vorn::CarController>()) return;
    OnLanding.Raise();
    gameObject().SetActive(false);
}

}  // namespace dentwell
