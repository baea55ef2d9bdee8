/*
 * Finds the player's car, measures it and works the pad for it, and adds a step that puts the car
 * somewhere and a readout of its state. The measuring functions read the rigid body, whereas the
 * readout takes position and attitude from the transform. Place sets both pose and motion, then
 * runs a frame before it moves the camera.
 */
#include "platform/content/fields.h"
#include "platform/core/error.h"
#include "platform/input/input_feed.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/layers.h"
#include "player.h"
#include "player_car.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/rig/camera_controller.h"
#include "vehicle/rig/game_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::playtest {

Vorn::CarController& PlayerCar() {
    const auto controller = Vorn::GameController::Instance();
    // The rig's car comes first; the tag is tried only when there is no rig or it has no car yet.
    if (controller && controller->PlayerCar1()) return *controller->PlayerCar1();
    // A scene that makes its car itself, without the game's rig, tags it.
    const Ref<GameObject> tagged = FindWithTag("Player");
    const auto car = tagged ? tagged->GetComponent<Vorn::CarController>() : nullptr;
    if (!car) throw Error("the player has no car here");
    return *car;
}

// Negative in reverse, and 0 for a car sliding squarely sideways, unlike the plain length of the
// velocity.
float ForwardSpeed(const Vorn::CarController& car) {
    return Dot(car.RB()->Velocity(), car.RB()->Rotation() * kForward);
}

// Degrees from -180 to 180 in the car's own frame, 0 straight ahead and positive towards its local
// x. A point 10 along x and 10 along z lies at 45.
float BearingTo(const Vorn::CarController& car, Vec3 point) {
    const Vec3 local = Inverse(car.RB()->Rotation()) * (point - car.RB()->Position());
    return std::atan2(local.x, local.z) * kRadToDeg;
}

void HoldPad(float steering, float pedals) {
    InputFeed::Axis("Horizontal", Clamp(steering, -1, 1));
    InputFeed::Axis("Vertical", Clamp(pedals, -1, 1));
}

bool GroundBehind(const Vorn::CarController& car, float metres) {
    constexpr float kGroundBelow = 3;  // metres
    // Lifted by one so that the ray starts above the surface the car stands on. For a level car
    // its 3 metres then reach 2 below the height of the body's position. The offset follows the
    // car's tilt, but the ray goes straight down.
    const Vec3 behind = car.RB()->Position() - car.RB()->Rotation() * kForward * metres + kUp;
    return Physics::Raycast(behind, -kUp, kGroundBelow, LayerMask::Of({*LayerNamed("Ground")})).has_value();
}

namespace {

Node Place(Player& player, const Arguments& words) {
    Vorn::CarController& car = PlayerCar();
    // The words are x, y, z, yaw and speed, then an optional roll that is 0 when left out.
    const Pose pose{{words.Number(0), words.Number(1), words.Number(2)}, Euler(0, words.Number(3), words.Number(5, 0))};
    car.transform().SetWorldPose(pose);
    car.RB()->SetVelocity(pose.rotation * kForward * words.Number(4));
    // Without this, a car placed in mid-tumble would go on spinning from its new pose.
    car.RB()->SetAngularVelocity({});
    player.Frame();
    // The chase view starts behind the car where it now is, as it does when it first takes a car, instead of gliding
    // there from where the car was.
    if (const Ref<Vorn::CameraController> camera = FindObjectOfType<Vorn::CameraController>())
        camera->transform().SetWorldPose({camera->TargetPoint(), car.transform().Rotation()});
    return {};
}

int WheelsDown(const Vorn::CarController& car) {
    // An empty wheel slot counts as not on the ground.
    const auto down = [](const Ref<Vorn::Wheel>& wheel) { return wheel && wheel->IsGrounded(); };
    return static_cast<int>(std::ranges::count_if(car.Wheels, down));
}

// Health and mesh health are null when the car lacks the component, which tells that apart from a
// health of 0.
Node CarState() {
    const Vorn::CarController& car = PlayerCar();
    return Node::Map({{"name", car.VehicleName},
                      {"position", WriteField(car.transform().Position())},
                      {"up", WriteField(car.transform().Up())},
                      {"yaw", car.transform().EulerAngles().y},
                      {"speed", Length(car.RB()->Velocity())},
                      {"gear", car.CurrentGear()},
                      {"rpm", car.EngineRPM()},
                      {"boost", car.BoostAmount()},
                      {"grounded", car.VehicleIsGrounded()},
                      {"wheels_down", WheelsDown(car)},
                      {"velocity_angle", car.VelocityAngle()},
                      {"health", car.CarHealth() ? Node(car.CarHealth()->GetCurrentHealth()) : Node()},
                      {"mesh_health", car.DamageController() ? Node(car.DamageController()->MeshHealth()) : Node()}});
}

const Step kPlace{"place", &Place};
const Printable kCar{"car", &CarState};

}  // namespace
}  // namespace dentwell::playtest
