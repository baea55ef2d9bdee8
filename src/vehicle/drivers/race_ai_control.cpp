/*
 * Steers and paces the car along its route by what its feelers last touched. Drive updates the
 * progress, moves the car and then refreshes the rays, so each move uses readings from an earlier
 * step. The main feelers set the speed behind a car and the side to overtake on, while the
 * additional ones tell whether the way back to the route is free. `currentHorizontalOffset`
 * carries the sideways shift from step to step.
 */
#include "vehicle/drivers/race_ai_control.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::Vorn {
namespace {

const Registered<RaceAIControl> kTypes;

constexpr float kFollowingGap = 2;      // metres
constexpr float kIdleUrgency = 0.2f;    // with nobody ahead
constexpr float kCentreFeelerLead = 1;  // metres ahead of the nose

}  // namespace

void RaceAIControl::ResetAI() {
    ResetProgress();
    reverse = false;
    lastReverseTime = reverseTimer = currentHorizontalOffset = 0;
}

void RaceAIControl::OnStarted() {
    // An asset of another type leaves `race` at its defaults. The feelers are placed afterwards
    // because their origins come from these settings.
    if (const auto own = AIConfigAsset.As<RaceAIConfigAsset>()) race = own->RaceAIConfig;
    StartHits();
}

void RaceAIControl::StartHits() {
    const Vec3 half = car->Bounds().extents;
    const float height = race.HitPointHeight;
    for (const auto& [side, sign] : {std::pair(Left, -1.0f), std::pair(Right, 1.0f)}) {
        mainHits[side].origin = {sign * (half.x + race.OffsetForMainHitPoints), height, half.z};
        // These start at the tail, at -half.z, and so sweep the whole flank.
        additionalHits[side].origin = {sign * (half.x + race.OffsetForAdditionalHitPoints), height, -half.z};
    }
    mainHits[Centre].origin = {car->Bounds().center.x, height, half.z + kCentreFeelerLead};
}

void RaceAIControl::Drive() {
    SetHandBrake(Finished());
    if (Finished()) return ReleaseControls();
    UpdateProgress();
    if (reverse) return ReverseMove();
    ForwardMove();
    UpdateMainHits();
    UpdateAdditionalHits();
}

void RaceAIControl::ForwardMove() {
    LookAhead();
    SetVertical(PedalFor(TargetSpeed()));

    const RoutePoint& target = TargetPoint();
    // The nearer the body ahead, the quicker the shift: 5 metres away with an ObstacleHitDistance
    // of 20 gives 0.75, against 0.2 with none.
    const float urgency = aheadBody ? 1 - distanceToAheadCollider / race.ObstacleHitDistance : kIdleUrgency;
    const float step = urgency * Time::kFixedStep * race.ChangeHorizontalOffsetSpeed;
    // Clamped every step, since the overtaking zone can change from one route point to the next.
    currentHorizontalOffset = Clamp(MoveTowards(currentHorizontalOffset, OvertakingGoal(), step),
                                    -target.OvertakeZoneLeft, target.OvertakeZoneRight);
    SteerBy(AngleTo(target.Position + Cross(kUp, target.Direction) * currentHorizontalOffset));
    CheckStuck(IsStalled());
}

float RaceAIControl::TargetSpeed() const {
    float target = SpeedForBend(AngleTo(TurnPredictionPoint().Position), SpeedLimit());
    if (aheadBody) {
        // With the car ahead at 20, a target of 30 and an Aggressiveness of 0.5, tailgating is 25.
        // At 12 metres and an ObstacleHitDistance of 20, room is (12 - 2) / 20 = 0.5 and the
        // result 27.5. The minimum keeps a faster car ahead from raising the target.
        const float tailgating = Lerp(Length(aheadBody->Velocity()), target, race.Aggressiveness);
        const float room = (distanceToAheadCollider - kFollowingGap) / race.ObstacleHitDistance;
        target = std::min(target, Lerp(tailgating, target, room));
    }
    return std::min(target, SpeedLimit());
}

float RaceAIControl::OvertakingGoal() const {
    const float toLeft = -TargetPoint().OvertakeZoneLeft;
    const float toRight = TargetPoint().OvertakeZoneRight;
    const std::optional<float>& left = mainHits[Left].distance;
    const std::optional<float>& right = mainHits[Right].distance;
    if (left && right) return config.OffsetToTargetPoint != 0 && *left < *right ? toRight : toLeft;
    if (left) return toRight;
    if (right) return toLeft;
    // Blocked in the middle alone, it carries on to the side it already leans to; from zero it
    // goes left.
    if (mainHits[Centre].distance) return currentHorizontalOffset > 0 ? toRight : toLeft;
    // Going back from the right means moving left, so that flank is the one to check. If it is
    // taken, the car holds its offset.
    const Side wayBack = currentHorizontalOffset > 0 ? Left : Right;
    return additionalHits[wayBack].distance ? currentHorizontalOffset : 0;
}

std::optional<RaycastHit> RaceAIControl::Feel(Feeler& feeler, Vec3 localDirection, float reach) {
    auto hit = Physics::Raycast(transform().TransformPoint(feeler.origin),
                                transform().TransformDirection(localDirection), reach, race.ObstacleHitMask);
    // A miss clears the distance, which OvertakingGoal reads as a free side.
    feeler.distance = hit ? std::optional(hit->distance) : std::nullopt;
    return hit;
}

void RaceAIControl::UpdateMainHits() {
    if (Time::Now() - lastMainHitsTime < race.MainHitDellayTime) return;
    lastMainHitsTime = Time::Now();
    aheadBody = nullptr;
    distanceToAheadCollider = std::numeric_limits<float>::max();
    for (const Side side : {Left, Right, Centre}) {
        Feeler& feeler = mainHits[side];
        // The minus sign turns each side ray towards the car's middle: an origin 1 metre to the
        // right with a factor of 0.5 gives x = -0.5.
        const Vec3 inward(-feeler.origin.x * race.OffsetForMainHitDirections, 0, race.ObstacleHitDistance);
        const auto hit = Feel(feeler, Normalized(inward), race.ObstacleHitDistance / (side == Centre ? 2 : 1));
        if (!hit || hit->distance >= distanceToAheadCollider) continue;
        distanceToAheadCollider = hit->distance;
        // The nearest hit wins even if it has no body. `aheadBody` is then empty, and TargetSpeed
        // doesn't slow for it.
        aheadBody = hit->rigidbody;
    }
}

void RaceAIControl::UpdateAdditionalHits() {
    if (Time::Now() - lastAdditionalHitsTime < race.AdditionalHitDellayTime) return;
    lastAdditionalHitsTime = Time::Now();
    // The car's length is added because the rays start at the tail; they still reach
    // ObstacleHitDistance beyond the nose.
    for (Feeler& feeler : additionalHits) Feel(feeler, kForward, race.ObstacleHitDistance + car->Bounds().Size().z);
}

}  // namespace dentwell::Vorn
