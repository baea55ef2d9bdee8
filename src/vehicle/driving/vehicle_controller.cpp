/*
 * Measures a vehicle's motion and size and offers them to the code that drives, lights and sounds
 * it. Speed and slide angle are sampled from the body once a fixed step and then shared, so
 * readers between two steps see the same values. The bounds are taken once at waking, while
 * visibility is looked up on demand and cached. Collisions and resets are passed on as events.
 */
#include "vehicle/driving/vehicle_controller.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/package/settings.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

const Registered<VehicleController> kTypes;

constexpr float kKmPerHour = 3.6f;  // in one m/s
constexpr float kMilesPerHour = 2.236936f;
constexpr float kWalkingPace = 1;          // m/s
constexpr float kVisibilityPeriod = 0.5f;  // seconds
constexpr float kHopImpulse = 5000;        // N s
constexpr float kHopSpin = 5;              // radians a second

float SlideAngle(Vec3 forward, Vec3 velocity) {
    // The parts of the velocity along the vehicle's right and along its nose, with height ignored.
    // Facing +z and moving by (1, 0, 1) gives 1 and 1, a slide of 45 degrees. Both scale alike
    // when the nose is pitched, so the angle needs no normalising.
    const float across = forward.z * velocity.x - forward.x * velocity.z;
    const float along = forward.x * velocity.x + forward.z * velocity.z;
    return std::abs(across) + std::abs(along) < 1e-15f ? 0 : std::atan2(across, along) * kRadToDeg;
}

/// Round the meshes of every `Holder` on or below the vehicle, as if it stood unturned at the origin.
template <class Holder>
std::optional<Bounds> MeshBounds(const Transform& vehicle) {
    const Mat4 unturn = glm::mat4_cast(Inverse(vehicle.Rotation()));
    std::optional<Bounds> all;
    for (const Ref<Holder>& holder : vehicle.GetComponentsInChildren<Holder>()) {
        if (!holder->SharedMesh()) continue;
        Mat4 placement = holder->transform().LocalToWorld();
        // Column 3 of a GLM matrix is the translation. Taking the position off before unturning
        // makes the rotation pivot on the vehicle, not on the world origin.
        placement[3] -= Vec4(vehicle.Position(), 0);
        const Bounds box = holder->SharedMesh()->LocalBounds().Transformed(unturn * placement);
        // The first box seeds the result; starting from a default box could draw in a point that
        // no mesh reaches.
        if (!all) all = box;
        all->Encapsulate(box);
    }
    return all;
}

}  // namespace

void VehicleController::Describe(Fields& fields) {
    fields.Optional("VehicleName", VehicleName);
    fields.Required("Wheels", Wheels);
    fields.Required("COM", COM);
    fields.Optional("BaseViews", BaseViews);
    fields.Optional("FirstPersonCameraPos", FirstPersonCameraPos);
}

void VehicleController::Awake() {
    body = GetComponent<Rigidbody>();
    if (BaseViews.empty()) {
        if (const auto first = GetComponentInChildren<Renderer>()) BaseViews.push_back(first);
    }
    body->SetCenterOfMass(COM->LocalPosition());
    MeasureBounds();
}

void VehicleController::MeasureBounds() {
    const auto drawn = MeshBounds<MeshRenderer>(transform());
    bounds = drawn ? *drawn : MeshBounds<MeshCollider>(transform()).value_or(dentwell::Bounds());
    // The boxes were measured at world scale. Only the centre is divided back, so the extents, and
    // Size with them, stay in world units.
    bounds.center /= transform().WorldScale();
}

void VehicleController::FixedUpdate() {
    const Vec3 velocity = body->Velocity();
    currentSpeed = Length(velocity);
    velocityAngle = SlideAngle(transform().Forward(), velocity);
}

float VehicleController::Size() const { return 2 * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z}); }

float VehicleController::SpeedInHour() const {
    const bool metric = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM;
    return currentSpeed * (metric ? kKmPerHour : kMilesPerHour);
}

int VehicleController::VehicleDirection() const {
    // At a crawl the angle swings with the least jitter, so no direction is reported. A slide of
    // exactly 90 degrees counts as backward.
    if (currentSpeed < kWalkingPace) return 0;
    return std::abs(velocityAngle) < 90 ? 1 : -1;
}

bool VehicleController::VehicleIsGrounded() const {
    return std::ranges::any_of(Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

bool VehicleController::VehicleIsVisible() const {
    // A const query that refreshes its mutable cache. Until the clock first passes the period it
    // answers with the initial false.
    if (Time::Now() - lastCheckVisibleTime > kVisibilityPeriod) {
        lastCheckVisibleTime = Time::Now();
        visible = std::ranges::any_of(BaseViews, [](const Ref<Renderer>& view) { return view && view->IsVisible(); });
    }
    return visible;
}

void VehicleController::ResetVehicle() {
    const float x = Random().Value();
    const float z = Random().Value();
    // An impulse is divided by the mass: a 1000 kg vehicle leaves the ground at about 5 m/s. The
    // spin, by contrast, is set outright and replaces what the body had.
    body->AddForce(Vec3(x, 1, z) * kHopImpulse, ForceMode::Impulse);
    body->SetAngularVelocity(Vec3(x, 1, z) * kHopSpin);
    ResetVehicleAction.Raise();
}

void VehicleController::OnCollisionEnter(const Collision& collision) { CollisionAction.Raise(*this, collision); }

void VehicleController::OnCollisionStay(const Collision& collision) { CollisionStayAction.Raise(*this, collision); }

}  // namespace dentwell::Vorn
