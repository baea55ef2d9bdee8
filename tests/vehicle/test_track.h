#pragma once

#include <string>

#include "platform/geometry/mesh_builder.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collision.h"
#include "support/test_engine.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::Vorn {

/// A driver with a keyboard: everything is on or off, and the steering takes a third of a second to reach full lock.
class Keyboard : public Component, public ICarControl {
public:
    bool throttle = false;
    bool brake = false;
    bool handBrake = false;
    bool boost = false;
    int steer = 0;
    int lean = 0;
    /// Presses the real keys instead, for a car that the player's rig drives.
    bool real = false;

    float Acceleration() const override { return throttle ? 1 : 0; }
    float BrakeReverse() const override { return brake ? 1 : 0; }
    float Horizontal() const override { return horizontal; }
    float Pitch() const override { return static_cast<float>(lean); }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }

private:
    void Update() override {
        if (real) {
            for (const auto& [button, down] : {std::pair("Throttle", throttle),
                                               {"Brake", brake},
                                               {"HandBrake", handBrake},
                                               {"Boost", boost},
                                               {"SteerLeft", steer < 0},
                                               {"SteerRight", steer > 0}}) {
                if (std::exchange(held[button], down) != down) InputFeed::Button(button, down);
            }
        }
        const auto target = static_cast<float>(steer);
        const bool windingOn = target != 0 && target * horizontal >= 0;
        horizontal = MoveTowards(horizontal, target, (windingOn ? 3.0f : 10.0f) * Time::Delta());
    }

    float horizontal = 0;
    std::map<std::string, bool> held;
};

/// Level asphalt as far as any test drives.
class TestTrack : public TestEngine {
public:
    TestTrack() { Block({0, -1, 0}, {6000, 2, 6000}); }

    /// `more` is further YAML for the object.
    static Ref<GameObject> Block(Vec3 center, Vec3 size, std::string_view more = "") {
        return Spawn(fmt::format("{{position: [{}, {}, {}], layer: Ground, BoxCollider: {{size: [{}, {}, {}]}}, {}}}",
                                 center.x, center.y, center.z, size.x, size.y, size.z, more));
    }

    /// Ground over rows of points, each running to the right and the next further on.
    static void AddSurface(const std::vector<std::vector<Vec3>>& rows) {
        MeshBuilder builder;
        builder.Surface(rows);
        GameObject::Create("Surface")->AddComponent<MeshCollider>()->SetSharedMesh(builder.BuildAsset());
    }

    /// A strip that starts level at `start` and curls upwards through so many degrees.
    static void AddCurl(Vec3 start, float radius, float degrees, float width) {
        std::vector<std::vector<Vec3>> rows;
        const int pieces = CeilToInt(degrees / 3);
        for (int i = 0; i <= pieces; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(pieces);
            const float angle = degrees * share * kDegToRad;
            const Vec3 middle = start + Vec3(0, radius * (1 - std::cos(angle)), radius * std::sin(angle));
            rows.push_back({middle - kRight * (width / 2), middle + kRight * (width / 2)});
        }
        AddSurface(rows);
    }

    static Ref<CarController> AddCar(std::string_view more = "", std::string_view file = "cars/chassis") {
        return Spawn(fmt::format("{{template: {}, {}}}", file, more))->GetComponent<CarController>();
    }

    /// Adds the car that the test drives, and lets it settle.
    void TakeCar(std::string_view more = "", std::string_view file = "cars/chassis") {
        car = AddCar(more, file);
        keys = car->gameObject().AddComponent<Keyboard>();
        car->SetCarControl(keys);
        Run(0.5f);
    }

    /// The same for one of the fleet, with the player's rig between the keys and the car.
    void TakeFleetCar(std::string_view name) {
        car = AddCar("", fmt::format("cars/fleet/{}", name));
        keys = GameObject::Create("Keyboard")->AddComponent<Keyboard>();
        keys->real = true;
        Spawn("children: [{template: rig/game_controller}, {template: rig/controls}]");
        Run(0.5f);
    }

    /// Full throttle up to that speed; the throttle stays down.
    [[nodiscard]] bool Reach(float kmPerHour, float timeoutSeconds = 30) {
        keys->throttle = true;
        return RunUntil([&] { return car->SpeedInHour() >= kmPerHour; }, timeoutSeconds);
    }

    /// Puts the car there, rolling forwards.
    void Place(Vec3 position, float yaw = 0, float kmPerHour = 0) const {
        car->transform().SetWorldPose({position, Euler(0, yaw, 0)});
        car->RB()->SetVelocity(car->transform().Forward() * (kmPerHour / 3.6f));
        car->RB()->SetAngularVelocity({});
    }

    /// The least of a measure over so many seconds.
    float Least(float seconds, const std::function<float()>& measure) {
        float least = measure();
        for (float time = 0; time < seconds; time += kFrame) {
            Frames();
            least = std::min(least, measure());
        }
        return least;
    }

    float Most(float seconds, const std::function<float()>& measure) {
        return -Least(seconds, [&] { return -measure(); });
    }

    Vec3 Position() const { return car->RB()->Position(); }
    float Yaw() const { return DeltaAngle(0, car->transform().EulerAngles().y); }
    /// Degrees from upright.
    float Tilt() const { return Angle(car->transform().Up(), kUp); }
    float Slide() const { return std::abs(car->VelocityAngle()); }

    Ref<CarController> car;
    Ref<Keyboard> keys;
};

}  // namespace dentwell::Vorn
