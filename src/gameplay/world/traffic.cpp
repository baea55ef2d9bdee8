#include "gameplay/world/traffic.h"

#include "platform/geometry/spline_container.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell {
namespace {

const Registered<TrafficCar, TrafficManager> kTypes;

constexpr float kFullLock = 35;        // degrees off the way ahead that need the wheel turned all the way
constexpr float kFeelerHeight = 0.7f;  // metres above the car's origin
constexpr float kNoseReach = 2.6f;     // metres from the origin to beyond the bumper
constexpr float kEdgeFeeler = 6;       // metres ahead of the bumper where it looks for the ground
constexpr float kHoldBelow = 2;        // m/s under which a car that must stop holds itself on the hand brake
constexpr float kDrop = 5;             // metres of fall below the feeler's start that still count as ground
constexpr std::string_view kPlayerTag = "Player";

}  // namespace

void TrafficCar::Describe(Fields& fields) {
    fields.Optional("route", route);
    fields.Optional("speed", speed);
    fields.Optional("lookAhead", lookAhead);
    fields.Optional("keepClear", keepClear);
    fields.Optional("yieldTo", yieldTo);
}

void TrafficCar::Awake() {
    car = GetComponent<Vorn::CarController>();
    if (!car) throw Error("a traffic car needs a car");
    car->SetCarControl(this);
    laneStart = transform().Position();
    laneDirection = Normalized(ProjectOnPlane(transform().Forward(), kUp));
    EnabablePhysics(false);  // authored off, it waits for the manager
}

/// A holder switched back on finds the car as it left it: driving again if it was on.
void TrafficCar::OnEnable() {
    if (isActive) driving = StartRoutine(DriveEvery());
}

void TrafficCar::EnableTraffic(bool state) {
    if (state == isActive) return;
    isActive = state;
    driving.Stop();
    EnabablePhysics(state);
    if (state) driving = StartRoutine(DriveEvery());
}

void TrafficCar::EnabablePhysics(bool state) {
    const Ref<Rigidbody> body = car->RB();
    if (!state) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        throttle = steer = 0;
        brake = 1;
        hold = false;
    }
    body->SetKinematic(!state);
    for (const Ref<Vorn::Wheel>& wheel : car->Wheels) {
        if (wheel && wheel->WheelCollider()) wheel->WheelCollider()->SetEnabled(state);
    }
}

Routine TrafficCar::DriveEvery() {
    while (true) {
        co_await Seconds(kDriveInterval);
        Drive();
    }
}

/// Steers for a point a little way along the route, and holds its speed unless something is in the way.
void TrafficCar::Drive() {
    const Vec3 here = transform().Position();
    const Vec3 target = AheadOnTheWay(here);
    const Vec3 flat = ProjectOnPlane(target - here, kUp);
    const float off = SignedAngle(ProjectOnPlane(transform().Forward(), kUp), flat, kUp);
    steer = Clamp(off / kFullLock, -1, 1);
    const float clear = GroundAhead() ? ClearAhead() : 0;
    const float wanted = clear < keepClear ? 0 : speed * Clamp01((clear - keepClear) / keepClear + 0.3f);
    const float current = car->CurrentSpeed();
    throttle = current < wanted ? 1.0f : 0.0f;
    brake = current > wanted + 1.5f ? 1.0f : 0.0f;
    hold = wanted == 0 && current < kHoldBelow;  // it stands, rather than creep on or back
}

float TrafficCar::ClearAhead() const {
    const Vec3 origin = transform().TransformPoint({0, kFeelerHeight, kNoseReach});
    const float reach = keepClear * 2;
    const std::optional<RaycastHit> hit = Physics::Raycast(origin, transform().Forward(), reach, yieldTo);
    return hit ? hit->distance : reach;
}

Vec3 TrafficCar::AheadOnTheWay(Vec3 here) const {
    if (!route) return laneStart + laneDirection * (Dot(here - laneStart, laneDirection) + lookAhead);
    const Transform& space = route->transform();
    const Spline& line = route->GetSpline();
    const float along = line.NearestTo(space.InverseTransformPoint(here)).distance;
    return space.TransformPoint(line.PointAt(along + lookAhead));
}

bool TrafficCar::GroundAhead() const {
    const Vec3 feeler = transform().TransformPoint({0, kFeelerHeight, kNoseReach + kEdgeFeeler});
    return Physics::Raycast(feeler, -kUp, kFeelerHeight + kDrop).has_value();
}

void TrafficManager::Describe(Fields& fields) {
    fields.Optional("checkInterval", checkInterval);
    fields.Optional("enableDistance", enableDistance);
    fields.Optional("carLoader", carLoader);
    fields.Optional("trafficCars", trafficCars);
    fields.Optional("carHolder", carHolder);
    fields.Optional("trafficTag", trafficTag);
}

void TrafficManager::Start() {
    FindPlayer();
    enableDistanceSqr = enableDistance * enableDistance;
    checking = StartRoutine(Check());
}

void TrafficManager::FindPlayer() {
    if (carLoader) {
        if (const Ref<Vorn::CarController> player = carLoader->CurrentCarController())
            playerTransform = &player->transform();
    } else if (const Ref<GameObject> player = FindWithTag(kPlayerTag)) {
        playerTransform = &player->transform();
    }
}

/// A car made in the air is switched on as it is taken on, so that it lands on its wheels before the next check
/// decides whether it waits.
void TrafficManager::TakeOnNewCars() {
    std::erase_if(trafficCars, [](const Ref<TrafficCar>& car) { return !car; });
    for (const Ref<GameObject>& tagged : FindAllWithTag(trafficTag)) {
        const Ref<TrafficCar> car = tagged->GetComponent<TrafficCar>();
        if (!car || std::ranges::find(trafficCars, car) != trafficCars.end()) continue;
        trafficCars.push_back(car);
        car->EnableTraffic(true);
        landing.push_back(car);
    }
}

void TrafficManager::StopTraffic() {
    checking.Stop();
    if (carHolder) carHolder->SetActive(false);
}

void TrafficManager::ResumeTraffic() {
    if (carHolder) carHolder->SetActive(true);
    checking.Stop();
    checking = StartRoutine(Check());
}

Routine TrafficManager::Check() {
    co_await Seconds(kFirstCheck);
    while (true) {
        if (!playerTransform) FindPlayer();
        landing.clear();
        if (!trafficTag.empty()) TakeOnNewCars();
        if (playerTransform) {
            const Vec3 player = playerTransform->Position();
            for (const Ref<TrafficCar>& traffic : trafficCars) {
                if (!traffic || std::ranges::find(landing, traffic) != landing.end()) continue;
                const bool wanted = SqrLength(traffic->transform().Position() - player) < enableDistanceSqr;
                if (wanted != traffic->IsActive()) traffic->EnableTraffic(wanted);
            }
        }
        co_await Seconds(checkInterval);
    }
}

}  // namespace dentwell
