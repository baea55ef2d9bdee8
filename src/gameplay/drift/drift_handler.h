#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace dentwell {

class CarModel;

namespace Vorn {
class CarController;
class VehicleController;
}  // namespace Vorn

/// Decides, frame by frame, whether the player's car is drifting. A drift survives a short break.
class DriftHandler : public Component {
public:
    Event<> OnDriftStarted;
    /// With the slip angle in degrees, on every frame that the car slides.
    Event<float> OnUpdateDriftScore;
    Event<> OnDriftEnded;
    Event<> OnDriftFailed;

    void Describe(Fields& fields) override;

    /// True through a break, too.
    bool IsDrift() const { return isDrift; }
    float TimeBetweenDrifts() const { return timeBetweenDrifts; }
    float AllowedTimeBetweenDrifts() const { return allowedTimeBetweenDrifts; }

    /// Whether the car slides at this moment.
    bool IsDrifting();
    /// Announces a failure and rests, whether or not a drift runs.
    void FailDrift() { Finish(OnDriftFailed); }
    /// Forgets the drift quietly.
    void ResetDrift();

private:
    void Start() override;
    void Update() override;
    void OnCarCollision(Vorn::VehicleController&, const Collision& collision);
    void Finish(const Event<>& outcome);

    Ref<CarModel> carModelLoader;
    LayerMask failObstacleLayerMask;
    float allowedTimeBetweenDrifts = 1;  // seconds
    float minDriftAngle = 20;            // degrees
    float minDriftSpeed = 5;             // m/s
    float cooldownTime = 0.25f;          // seconds

    Ref<Vorn::CarController> carController;
    bool isDrift = false;
    float timeBetweenDrifts = 0;
    float absVelocityAngle = 0;
    float cooldownEnd = 0;  // game time
};

}  // namespace dentwell
