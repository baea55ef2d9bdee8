#pragma once

#include <string>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/routine.h"
#include "vehicle/driving/car_control.h"

namespace dentwell {

class CarModel;
class SplineContainer;
namespace Vorn {
class CarController;
}

/// A car of the traffic, which drives its looped route when switched on, keeping its distance from whatever is ahead
/// and stopping short of an edge. Without a route it keeps the lane it was set down in, straight on along its heading
/// at that moment, as on a road that is laid ahead of it as it goes. Switched off, it stands still and costs no
/// physics.
class TrafficCar : public Component, public Vorn::ICarControl {
public:
    void Describe(Fields& fields) override;

    bool IsActive() const { return isActive; }
    void EnableTraffic(bool state);

    float Acceleration() const override { return throttle; }
    float BrakeReverse() const override { return brake; }
    float Horizontal() const override { return steer; }
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return hold; }
    bool Boost() const override { return false; }

private:
    static constexpr float kDriveInterval = 0.02f;  // seconds

    void Awake() override;
    void OnEnable() override;
    void EnabablePhysics(bool state);
    Routine DriveEvery();
    void Drive();
    float ClearAhead() const;
    bool GroundAhead() const;
    /// Where its way leads from `here`, `lookAhead` metres on.
    Vec3 AheadOnTheWay(Vec3 here) const;

    Ref<SplineContainer> route;  // or else the lane below
    Vec3 laneStart;
    Vec3 laneDirection;
    float speed = 11;                        // m/s
    float lookAhead = 9;                     // metres along the route to steer for
    float keepClear = 14;                    // metres to whatever is ahead, at which it stops
    LayerMask yieldTo = LayerMask::Of({8});  // what it stops for: cars; the streets keep it clear of the rest
    Ref<Vorn::CarController> car;
    RoutineHandle driving;
    bool isActive = false;
    float throttle = 0;
    float brake = 0;
    float steer = 0;
    bool hold = false;
};

/// Switches the traffic cars near the player on and the others off, once every `checkInterval` seconds. Besides the
/// cars it lists, it takes on the traffic cars made while the level runs that carry `trafficTag`; without a car
/// loader, the player's car is the one tagged "Player", found once it is there.
class TrafficManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// Every traffic car goes.
    void StopTraffic();
    /// They come back, and those near the player drive again within half a second.
    void ResumeTraffic();
    std::span<const Ref<TrafficCar>> TrafficCars() const { return trafficCars; }

private:
    static constexpr float kFirstCheck = 0.5f;  // seconds

    void Start() override;
    Routine Check();
    void TakeOnNewCars();
    void FindPlayer();

    float checkInterval = 1;    // seconds
    float enableDistance = 80;  // metres
    Ref<CarModel> carLoader;
    std::vector<Ref<TrafficCar>> trafficCars;
    Ref<GameObject> carHolder;
    std::string trafficTag;
    std::vector<Ref<TrafficCar>> landing;  // taken on at this check
    Ref<Transform> playerTransform;
    float enableDistanceSqr = 0;
    RoutineHandle checking;
};

}  // namespace dentwell
