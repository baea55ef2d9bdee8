/*
 * Keeps a driver's place on its route and samples the route ahead of it. Starting finds the route,
 * the tuning and the car, then joins the route at its nearest point; after that, each fixed step
 * goes to Drive, which derived drivers override. They call UpdateProgress before LookAhead,
 * because the look-ahead is measured from the current progress.
 */
#include "vehicle/drivers/positioning_ai_control.h"

#include "platform/prelude.h"

namespace dentwell::Vorn {
namespace {

const Registered<PositioningAIControl> kTypes;

constexpr float kProgressStep = 0.5f;  // metres

}  // namespace

void PositioningAIControl::Describe(Fields& fields) {
    BaseAIControl::Describe(fields);
    fields.Optional("AIPath", AIPath);
}

bool PositioningAIControl::Finished() const {
    return AIPath && !AIPath->LoopedPath && progressDistance >= AIPath->Length();
}

void PositioningAIControl::ResetProgress() {
    progressDistance = 0;
    // A route without length throws when asked for a point, so only the distance is reset then.
    if (HasRoute()) SetProgress(0);
}

void PositioningAIControl::Start() { TryStart(); }

void PositioningAIControl::FixedUpdate() {
    // A driver that failed to start tries again when it is next enabled.
    if ((car && HasRoute()) || TryStart()) Drive();
}

bool PositioningAIControl::HasRoute() const { return AIPath && AIPath->Length() > 0; }

bool PositioningAIControl::TryStart() {
    const auto fail = [this](std::string_view message) {
        Log::Error("{}", message);
        // Disabling stops the fixed steps, so the error is not logged again at each of them.
        SetEnabled(false);
        return false;
    };
    // The route is settled before the tuning, because a driver without its own tuning takes the
    // route's.
    if (!AIPath) AIPath = Vorn::AIPath::FirstPath();
    if (!HasRoute()) return fail("AIPath not found");
    if (!AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
    if (!AIConfigAsset) return fail("AIConfig not found");
    config = AIConfigAsset->AIConfig;
    // Done only after the checks: FixedUpdate takes an empty car as a sign that starting has not
    // succeeded yet.
    TakeTheWheel();
    SetProgress(NearestDistance());
    OnStarted();
    return true;
}

float PositioningAIControl::NearestDistance() const {
    const Vec3 position = transform().Position();
    float nearest = 0;
    float nearestGap = std::numeric_limits<float>::max();
    // Walks the entire route, 801 samples for 400 m, which is why it is done only on starting. Of
    // equally near places the earliest wins.
    for (int step = 0; step <= CeilToInt(AIPath->Length() / kProgressStep); ++step) {
        const float distance = static_cast<float>(step) * kProgressStep;
        const float gap = SqrLength(AIPath->GetRoutePosition(distance).Position - position);
        if (gap >= nearestGap) continue;
        nearest = distance;
        nearestGap = gap;
    }
    return nearest;
}

void PositioningAIControl::SetProgress(float distance) {
    progressDistance = distance;
    progressPoint = AIPath->GetRoutePoint(distance);
}

void PositioningAIControl::UpdateProgress() {
    const Vec3 position = transform().Position();
    // At least as long as the way the car covers in one fixed step, so progress keeps up at high
    // speed.
    const float step = std::max(kProgressStep, Speed() * Time::kFixedStep);
    // From some places every point of a looped route lies behind the car.
    for (float moved = 0; moved < AIPath->Length(); moved += step) {
        // Stops once the point is level with the car or ahead of it. Progress only moves forward
        // here, even when the car rolls back.
        if (Dot(progressPoint.Position - position, progressPoint.Direction) >= 0) break;
        SetProgress(progressDistance + step);
    }
    speedLimit = progressPoint.SpeedLimit;
}

void PositioningAIControl::LookAhead() {
    const auto ahead = [this](float offset, float perSpeed) {
        // At 20 m/s the default tuning steers at a point 15 m ahead and looks for bends 23 m
        // ahead.
        return AIPath->GetRoutePoint(progressDistance + offset + perSpeed * Speed());
    };
    targetPoint = ahead(config.OffsetToTargetPoint, config.SpeedFactorToTargetPoint);
    turnPredictionPoint = ahead(config.OffsetTurnPrediction, config.SpeedFactorToTurnPrediction);
}

}  // namespace dentwell::Vorn
