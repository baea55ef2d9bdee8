#pragma once

#include <set>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class DriftHandler;

namespace Vorn {
class VehicleController;
}

struct DriftReward {
    float duration = 0;  // seconds into one drift
    int reward = 0;
    void Describe(Fields& fields);
};

/// What each stunt takes and what it pays.
struct TrickRewardConfig : Resource {
    float speedThreshold = 120;  // km/h or mph, as the settings say
    float speedDuration = 10;    // seconds
    int speedReward = 25;
    std::vector<DriftReward> driftRewards{{5, 5}, {10, 25}, {30, 50}};
    int jumpReward = 10;
    float minAirTime = 0.3f;  // seconds
    float jumpCooldown = 1;

    void Describe(Fields& fields) override;
};

/// Watches a vehicle for one kind of stunt.
class TrickRewardTracker {
public:
    Event<int> OnRewardEarned;

    TrickRewardTracker() = default;
    TrickRewardTracker(const TrickRewardTracker&) = delete;
    TrickRewardTracker& operator=(const TrickRewardTracker&) = delete;
    virtual ~TrickRewardTracker() = default;

    void Initialize(Asset<TrickRewardConfig> settings) { config = std::move(settings); }
    virtual void StartTracking(Vorn::VehicleController& vehicle) = 0;
    virtual void StopTracking() = 0;

protected:
    const TrickRewardConfig& Config() const { return *config; }
    void GiveReward(int amount) const { OnRewardEarned.Raise(amount); }

private:
    Asset<TrickRewardConfig> config;
};

/// A tracker that looks once a frame, in a routine of its host, which must own it.
class FrameRewardTracker : public TrickRewardTracker {
public:
    explicit FrameRewardTracker(Component& routineHost) : host(routineHost) {}
    void StartTracking(Vorn::VehicleController& vehicle) override;
    void StopTracking() override { routine.Stop(); }

private:
    virtual Routine Track(Ref<Vorn::VehicleController> vehicle) = 0;

    Component& host;
    RoutineHandle routine;
};

/// Pays for each unbroken spell at high speed.
class SpeedRewardTracker : public FrameRewardTracker {
public:
    using FrameRewardTracker::FrameRewardTracker;

private:
    Routine Track(Ref<Vorn::VehicleController> vehicle) override;
};

/// Pays on landing, but not for the hop of a reset, which is no stunt.
class JumpRewardTracker : public FrameRewardTracker {
public:
    using FrameRewardTracker::FrameRewardTracker;
    JumpRewardTracker(const JumpRewardTracker&) = delete;
    JumpRewardTracker& operator=(const JumpRewardTracker&) = delete;
    ~JumpRewardTracker() override { Unbind(); }

    void StartTracking(Vorn::VehicleController& vehicle) override;
    void StopTracking() override;

private:
    Routine Track(Ref<Vorn::VehicleController> vehicle) override;
    void Unbind();

    Ref<Vorn::VehicleController> watched;
    bool hopping = false;    // since a reset, until the car has settled on its wheels
    float groundedTime = 0;  // seconds
};

/// Pays each milestone once a drift.
class DriftRewardTracker : public TrickRewardTracker {
public:
    ~DriftRewardTracker() override { Unbind(); }

    /// Before `StartTracking`. Without a handler nothing is ever paid.
    void SetDriftHandler(Ref<DriftHandler> handler) { driftHandler = handler; }
    void StartTracking(Vorn::VehicleController& vehicle) override;
    void StopTracking() override;
    /// Once a fixed step.
    void Advance(float seconds);

private:
    void PayMilestones();
    void Reset();
    void Unbind();

    Ref<DriftHandler> driftHandler;
    float currentDriftTime = 0;
    std::set<std::size_t> rewardedMilestones;
};

}  // namespace dentwell
