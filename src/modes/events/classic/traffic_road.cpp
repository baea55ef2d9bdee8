// The endless ridge road: three pieces of road leapfrog ahead of the player's car, and each pass fills the road ahead
// with traffic, or sends cars to ram it.
#include <cmath>

#include "framework/utils/utils.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/drivers/pursuit_ai_control.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/rig/initialize_player.h"

namespace dentwell {
namespace {

constexpr std::string_view kPlayerTag = "Player";

bool IsPlayersCar(const Collider& collider) { return collider.transform().Root().gameObject().Tag() == kPlayerTag; }

/// Makes the player's car at the foot of the road and hands it to the player's rig.
class ModeTraffic : public Component {
    // In the inner lane right of the middle line: the lanes to its left carry the oncoming traffic.
    static constexpr Vec3 kStart{-304.10284f, 876.48f, 410.5f};

    void Describe(Fields& fields) override {
        fields.Required("vehicle", vehicle);
        fields.Optional("i", i);
        fields.Required("playerController", playerController);
        fields.Optional("triggerDestoy", triggerDestoy);
    }

    void OnLoaded() override {
        if (i < 0 || i >= std::ssize(vehicle)) throw Error("There is no vehicle {}", i);
    }

    void Start() override {
        const Ref<GameObject> car = Instantiate(vehicle[static_cast<std::size_t>(i)], Pose{kStart, Quat()});
        car->SetTag(std::string(kPlayerTag));
        car->SetActive(true);
        playerController->TargetVehicle = car->GetComponent<Vorn::VehicleController>();
        playerController->gameObject().SetActive(true);
        if (triggerDestoy) triggerDestoy->SetParent(car->transform(), Keep::LocalPose);
    }

    std::vector<Template> vehicle;
    int i = 0;
    Ref<Vorn::PlayerController> playerController;
    Ref<Transform> triggerDestoy;
};

/// Fills the next stretch of road with cars, closer together the further the player has come.
class InfinityMode : public Component {
public:
    static constexpr int kTemplates = 5;
    static constexpr float kStretch = 600;  // metres ahead that each call fills
    static constexpr std::array kLanes{-318.0f, -311.0f, -305.0f, -298.0f};
    static constexpr float kMiddle = -308;
    static constexpr float kHeight = 878.91f;
    static constexpr int kLeastSpacing = 20;
    static constexpr int kSpacingStep = 5;

    void Describe(Fields& fields) override {
        fields.Optional("newLvl", newLvl);
        fields.Required("enemy", enemy);
    }

    void OnLoaded() override {
        if (std::ssize(enemy) < kTemplates) throw Error("InfinityMode needs {} car templates", kTemplates);
    }

    void nextLvl(int pos) {
        const int level = pos / newLvl;
        if (level > tightenedAt && spacing > kLeastSpacing) {
            spacing -= kSpacingStep;
            tightenedAt = level;
        }
        for (int offset = 0; offset < static_cast<int>(kStretch); offset += spacing) {
            const Template& car = enemy[static_cast<std::size_t>(cars.Range(0, kTemplates))];
            const float lane = kLanes[static_cast<std::size_t>(lanes.Range(0, static_cast<int>(kLanes.size())))];
            const Quat heading = lane < kMiddle ? AngleAxis(180, kUp) : Quat();  // oncoming left of the middle line
            Instantiate(car, Pose{{lane, kHeight, static_cast<float>(pos + offset) + kStretch}, heading});
        }
    }

    int Spacing() const { return spacing; }

private:
    int newLvl = 1200;  // metres of road to a denser level
    std::vector<Template> enemy;
    int spacing = 300;  // metres between two cars
    int tightenedAt = 0;
    // Which car and which lane are drawn apart.
    RandomStream cars{static_cast<std::uint64_t>(Random().Range(0, 1 << 30))};
    RandomStream lanes{static_cast<std::uint64_t>(Random().Range(0, 1 << 30))};
};

/// Sends a column of cars down the road at the player's car, or at the other bodies it is given.
class TrafficTaranmMode : public Component {
public:
    static constexpr float kFirst = 340;  // metres beyond this object
    static constexpr float kGap = 60;
    static constexpr float kHeight = 876;

    void Describe(Fields& fields) override {
        fields.Required("auto", autos);
        fields.Optional("Targets", Targets);
        fields.Required("maxLenAuto", maxLenAuto);
    }

    void addAuto() {
        const float from = transform().Position().z + kFirst;
        for (int k = 0; k < maxLenAuto; ++k) {
            const Ref<Rigidbody> target = PickTarget();
            const float x = target ? target->Position().x : transform().Position().x;
            const Ref<GameObject> car =
                Instantiate(Zelq::Utils::GetRandomElement(autos),
                            Pose{{x, kHeight, from + kGap * static_cast<float>(k)}, AngleAxis(180, kUp)});
            if (const auto driver = car->GetComponent<Vorn::PursuitAIControl>()) {
                driver->TargetRB = target;
                driver->SetEnabled(true);
            }
            car->SetActive(true);
        }
    }

private:
    /// One of `Targets`; the player's car stands for an empty list, as the scene cannot name a car made at run time.
    Ref<Rigidbody> PickTarget() const {
        if (!Targets.empty()) return Zelq::Utils::GetRandomElement(Targets);
        const Ref<GameObject> player = FindWithTag(std::string(kPlayerTag));
        return player ? player->GetComponent<Rigidbody>() : nullptr;
    }

    std::vector<Template> autos;
    std::vector<Ref<Rigidbody>> Targets;
    int maxLenAuto = 4;
};

/// A trigger at the end of the road ahead: each pass of the player's car moves the road on by a piece.
class MoveRoad : public Component {
    static constexpr float kPiece = 600;  // metres
    static constexpr float kRearm = 1;    // seconds
    static constexpr int kRammingMode = 3;

    void Describe(Fields& fields) override {
        fields.Required("roads", roads);
        fields.Optional("pol", pol);
        fields.Optional("triggerDeadEnemy", triggerDeadEnemy);
        fields.Optional("mode", mode);
        fields.Optional("infinity", infinity);
        fields.Optional("modeTaran", modeTaran);
    }

    void OnLoaded() override {
        if (roads.size() != 3) throw Error("MoveRoad leapfrogs three pieces of road");
    }

    void OnTriggerEnter(Collider& other) override {
        if (!armed || !IsPlayersCar(other)) return;
        armed = false;
        StartRoutine(Rearm());
        if (mode == kRammingMode) {
            if (modeTaran) modeTaran->addAuto();
        } else if (infinity) {
            infinity->nextLvl(static_cast<int>(std::nearbyint(transform().Position().z)));
        }
        for (const Ref<Transform>& moved : {Ref<Transform>(transform()), pol, triggerDeadEnemy}) {
            if (moved) moved->SetPosition(moved->Position() + kForward * kPiece);
        }
        roads[next]->SetPosition(roads[next]->Position() + kForward * (kPiece * 3));
        next = (next + 1) % roads.size();
    }

    Routine Rearm() {
        co_await Seconds(kRearm);
        armed = true;
    }

    std::vector<Ref<Transform>> roads;
    Ref<Transform> pol;
    Ref<Transform> triggerDeadEnemy;
    int mode = 0;
    Ref<InfinityMode> infinity;
    Ref<TrafficTaranmMode> modeTaran;
    std::size_t next = 0;
    bool armed = true;
};

/// Takes away the traffic that runs into it, so that the cars the player has passed do not pile up for ever.
class TrafficSweeper : public Component {
    void OnTriggerEnter(Collider& other) override {
        GameObject& car = other.transform().Root().gameObject();
        if (car.Tag() == "Enemy") Destroy(&car);
    }
};

const Registered<ModeTraffic, InfinityMode, TrafficTaranmMode, MoveRoad, TrafficSweeper> kTypes;

}  // namespace
}  // namespace dentwell
