#include "gameplay/cars/landing_stabilizer.h"
#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

/// Gives the level's player car the pedals' tilt in the air and a steadier landing, for levels built round a jump.
class LandingHelp : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("carModel", carModel); }

private:
    void Start() override {
        const auto car = carModel->CurrentCarController();
        if (car && !car->GetComponent<LandingStabilizer>()) car->gameObject().AddComponent<LandingStabilizer>();
    }

    Ref<CarModel> carModel;
};

const Registered<LandingHelp> kTypes;

}  // namespace
}  // namespace dentwell
