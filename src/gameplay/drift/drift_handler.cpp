/*
 * Turns the car's slip into events for the start, score, end and failure of a drift. A drift
 * starts on the first sliding frame, survives pauses within the allowed time, and closes through
 * Finish, which also starts a cooldown in which Update does nothing. A collision with one of the
 * chosen layers fails it.
 */
#include "gameplay/drift/drift_handler.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell {

const Registered<DriftHandler> kTypes;

void DriftHandler::Describe(Fields& fields) {
    fields.Required("carModelLoader", carModelLoader);
    fields.Optional("failObstacleLayerMask", failObstacleLayerMask);
    fields.Optional("allowedTimeBetweenDrifts", allowedTimeBetweenDrifts);
    fields.Optional("minDriftAngle", minDriftAngle);
    fields.Optional("minDriftSpeed", minDriftSpeed);
    fields.Optional("cooldownTime", cooldownTime);
}

void DriftHandler::Start() {
    carController = carModelLoader->CurrentCarController();
    // With no car the reference stays empty, and Update returns at once.
    if (carController) carController->CollisionAction.Add(this, &DriftHandler::OnCarCollision);
}

void DriftHandler::Update() {
    if (!carController || Time::Now() < cooldownEnd) return;
    if (IsDrifting()) {
        // The exchange sets the flag and yields its old value, so the start is announced once per
        // drift, ahead of its first score.
        if (!std::exchange(isDrift, true)) OnDriftStarted.Raise();
        timeBetweenDrifts = 0;
        OnUpdateDriftScore.Raise(absVelocityAngle);
    } else if (isDrift) {
        timeBetweenDrifts += Time::Delta();
        // With the default of 1 second, a slide resumed after 0.8 puts the timer back to 0 and the
        // same drift goes on.
        if (timeBetweenDrifts > allowedTimeBetweenDrifts) Finish(OnDriftEnded);
    }
}

bool DriftHandler::IsDrifting() {
    if (!carController) return false;
    const bool tailSlides = std::ranges::any_of(
        carController->Wheels, [](const auto& wheel) { return wheel && wheel->RearWheel && wheel->HasSideSlip(); });
    // Kept as a side effect, because Update sends this angle out as the score right after the
    // test.
    absVelocityAngle = std::abs(carController->VelocityAngle());
    return tailSlides && carController->CurrentSpeed() > minDriftSpeed && carController->VehicleDirection() == 1 &&
           absVelocityAngle > minDriftAngle;
}

void DriftHandler::ResetDrift() {
    isDrift = false;
    timeBetweenDrifts = 0;
}

void DriftHandler::OnCarCollision(Vorn::VehicleController&, const Collision& collision) {
    if (failObstacleLayerMask.Contains(collision.Layer())) FailDrift();
}

void DriftHandler::Finish(const Event<>& outcome) {
    // The cooldown and the cleared state are in place before the event goes out, so listeners
    // already see IsDrift as false.
    cooldownEnd = Time::Now() + cooldownTime;
    ResetDrift();
    outcome.Raise();
}

}  // namespace dentwell
