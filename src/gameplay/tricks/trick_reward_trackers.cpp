/*
 * Decides when speed, jumps and drifts earn money, with limits and sums from the shared config.
 * Speed and jump are coroutines that look at the car once a frame, while drift is driven by the
 * drift handler's events together with Advance. Each raises its amount through GiveReward and
 * knows nothing of who pays it. Stopping a tracker also undoes its event bindings, which must
 * happen while it still holds the object they are bound to.
 */
#include "gameplay/tricks/trick_reward_trackers.h"

#include <limits>

#include "gameplay/drift/drift_handler.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/driving/vehicle_controller.h"

namespace dentwell {

const Registered<TrickRewardConfig> kTypes;

void DriftReward::Describe(Fields& fields) {
    fields.Required("duration", duration);
    fields.Required("reward", reward);
}

void TrickRewardConfig::Describe(Fields& fields) {
    fields.Optional("speedThreshold", speedThreshold);
    fields.Optional("speedDuration", speedDuration);
    fields.Optional("speedReward", speedReward);
    fields.Optional("driftRewards", driftRewards);
    fields.Optional("jumpReward", jumpReward);
    fields.Optional("minAirTime", minAirTime);
    fields.Optional("jumpCooldown", jumpCooldown);
}

void FrameRewardTracker::StartTracking(Vorn::VehicleController& vehicle) {
    // Only one routine may run per tracker; a second would pay for the same stunt twice.
    routine.Stop();
    routine = host.StartRoutine(Track(vehicle));
}

Routine SpeedRewardTracker::Track(Ref<Vorn::VehicleController> vehicle) {
    float heldTime = 0;
    while (vehicle) {
        if (vehicle->SpeedInHour() < Config().speedThreshold) {
            heldTime = 0;
        } else if (heldTime += Time::Delta(); heldTime >= Config().speedDuration) {
            GiveReward(Config().speedReward);
            heldTime = 0;
        }
        co_await NextFrame();
    }
}

void JumpRewardTracker::StartTracking(Vorn::VehicleController& vehicle) {
    // This has to come before the reference changes, since Unbind reaches the old car through it.
    Unbind();
    watched = vehicle;
    vehicle.ResetVehicleAction.Add(this, [this] {
        hopping = true;
        // Time on the ground before the reset must not count, or a car that had stood for half a
        // second would end its hop at once.
        groundedTime = 0;
    });
    FrameRewardTracker::StartTracking(vehicle);
}

void JumpRewardTracker::StopTracking() {
    Unbind();
    FrameRewardTracker::StopTracking();
}

void JumpRewardTracker::Unbind() {
    if (watched) watched->ResetVehicleAction.RemoveAll(this);
    watched = {};
}

Routine JumpRewardTracker::Track(Ref<Vorn::VehicleController> vehicle) {
    // A reset's hop often ends in a tumble of several bounces; it is over once the car stands on its wheels.
    constexpr float kSettleSeconds = 0.5f;
    bool wasGrounded = true;
    float airTime = 0;
    // The lowest float makes the time since the last reward enormous, so the first jump never
    // waits for the cooldown.
    float lastRewardTime = std::numeric_limits<float>::lowest();
    while (vehicle) {
        // A car held still, as a respawn holds it, is neither flying nor landing.
        const bool held = vehicle->RB()->IsKinematic();
        const bool grounded = vehicle->VehicleIsGrounded() || held;
        // A landing is the first frame on the ground after one in the air. Being held counts as
        // grounded, so release from a hold starts a fresh flight rather than continuing an old
        // one.
        const bool landed = grounded && !wasGrounded && !held;
        if (landed && !hopping && airTime >= Config().minAirTime &&
            Time::Now() - lastRewardTime >= Config().jumpCooldown) {
            GiveReward(Config().jumpReward);
            lastRewardTime = Time::Now();
        }
        // The first frame in the air counts as zero, so 21 airborne frames of 0.02 s give 0.4 s.
        // This must follow the landing check above, which needs the flight's total before it is
        // cleared.
        airTime = grounded || wasGrounded ? 0 : airTime + Time::Delta();
        // Each bounce sets this back to zero, so only unbroken contact of half a second ends a
        // hop.
        groundedTime = grounded ? groundedTime + Time::Delta() : 0;
        if (groundedTime >= kSettleSeconds) hopping = false;
        wasGrounded = grounded;
        co_await NextFrame();
    }
}

void DriftRewardTracker::StartTracking(Vorn::VehicleController&) {
    if (!driftHandler) return;
    driftHandler->OnDriftStarted.Add(this, &DriftRewardTracker::Reset);
    driftHandler->OnDriftFailed.Add(this, &DriftRewardTracker::Reset);
    driftHandler->OnDriftEnded.Add(this, [this] {
        // Paying comes before the reset, which wipes both the drift's time and the record of what
        // it was paid.
        PayMilestones();
        Reset();
    });
}

void DriftRewardTracker::StopTracking() {
    // Unbind needs the handler, so it is cleared only afterwards.
    Unbind();
    driftHandler = {};
    Reset();
}

void DriftRewardTracker::Advance(float seconds) {
    if (!driftHandler || !driftHandler->IsDrift()) return;
    currentDriftTime += seconds;
    PayMilestones();
}

void DriftRewardTracker::PayMilestones() {
    const std::vector<DriftReward>& milestones = Config().driftRewards;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        // The insert succeeds once per index, so a milestone pays once per drift. With the default
        // table, a drift of 12 s pays 5 at 5 s and 25 at 10 s, 30 in all.
        if (currentDriftTime >= milestones[i].duration && rewardedMilestones.insert(i).second) {
            GiveReward(milestones[i].reward);
        }
    }
}

void DriftRewardTracker::Reset() {
    currentDriftTime = 0;
    rewardedMilestones.clear();
}

void DriftRewardTracker::Unbind() {
    if (!driftHandler) return;
    driftHandler->OnDriftStarted.RemoveAll(this);
    driftHandler->OnDriftFailed.RemoveAll(this);
    driftHandler->OnDriftEnded.RemoveAll(this);
}

}  // namespace dentwell
