#include "modes/race/skill_test/landing_trigger.h"

#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

/// Keeps its object on whatever lies below the player's car, so that one small trigger serves hills, roofs and water.
class GroundBelowCar : public Component {
    void Describe(Fields& fields) override {
        fields.Required("carModel", carModel);
        fields.Required("layers", layers);
        fields.Optional("floor", floor);
    }

    void FixedUpdate() override {
        constexpr float kHeadroom = 2;  // metres, for a car that lies on its roof
        const Vec3 car = carModel->CurrentCarController()->transform().Position();
        const auto ground = Physics::Raycast(car + kUp * kHeadroom, -kUp, Physics::kEndless, layers);
        transform().SetPosition({car.x, ground ? std::max(ground->point.y, floor) : floor, car.z});
    }

    Ref<CarModel> carModel;
    LayerMask layers;
    float floor = 0;  // the height of a surface that has no collider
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
