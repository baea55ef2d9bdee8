#include "framework/utils/utils.h"
#include "gameplay/cars/cars_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "vehicle/drivers/pursuit_ai_control.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

/// Brings the derby's enemies in as the scene starts, each set first on the player or on an enemy before it.
class DerbyMode : public Component {
    static constexpr float kSpawnHeight = 1.11f;  // metres

    void Describe(Fields& fields) override {
        fields.Optional("player", player);
        fields.Optional("carModel", carModel);
        fields.Required("lenEnemy", lenEnemy);
        fields.Required("PosAndRot", PosAndRot);
        fields.Required("enemy", enemy);
    }

    void OnLoaded() override {
        if (std::ssize(PosAndRot) < lenEnemy + 1)
            throw Error("PosAndRot needs lenEnemy + 1 entries; the first is unused");
        if (enemy.empty()) throw Error("A derby needs an enemy template");
    }

    // After the player's car is made.
    int ExecutionOrder() const override { return CarModel::kExecutionOrder + 1; }

    void Start() override {
        std::vector<Ref<Rigidbody>> participants{PlayerBody()};
        for (int k = 1; k <= lenEnemy; ++k) {
            const Vec3 entry = PosAndRot[static_cast<std::size_t>(k)];
            const Pose pose{{entry.x, kSpawnHeight, entry.y}, entry.z != 0 ? AngleAxis(180, kUp) : Quat()};
            const Ref<GameObject> car = Instantiate(Zelq::Utils::GetRandomElement(enemy), pose);
            if (const auto driver = car->GetComponent<Vorn::PursuitAIControl>()) {
                driver->TargetRB = Zelq::Utils::GetRandomElement(participants);
                driver->SetEnabled(true);
            }
            car->SetActive(true);
            participants.push_back(car->GetComponent<Rigidbody>());
            // The drivers pick their later targets from the level's cars, so that the enemies fight each other too.
            if (const auto controller = car->GetComponent<Vorn::CarController>()) CarsManager::AddCar(controller);
        }
    }

    /// The scene's body, or else the car that `CarModel` made.
    Ref<Rigidbody> PlayerBody() const {
        if (player) return player;
        const auto car = carModel ? carModel->CurrentCarController() : nullptr;
        return car ? car->RB() : nullptr;
    }

    Ref<Rigidbody> player;
    Ref<CarModel> carModel;
    int lenEnemy = 0;
    /// x and z of each enemy, and whether it faces back; entry 0 is unused.
    std::vector<Vec3> PosAndRot;
    std::vector<Template> enemy;
};

const Registered<DerbyMode> kTypes;

}  // namespace
}  // namespace dentwell
