/*
 * Connects three stunt trackers to the player's money and to the on-screen notice. When a car is
 * initialised, the trackers are stopped and the enabled ones started on it; an amount they raise
 * comes back through GiveReward, which adds the money and shows the notice. The speed and jump
 * trackers run as routines of this component, while the drift tracker is advanced from the fixed
 * step. The trackers get their config in Awake, before any car is tracked.
 */
#include "gameplay/drift/drift_handler.h"
#include "gameplay/tricks/trick_reward_notification.h"
#include "gameplay/tricks/trick_reward_trackers.h"
#include "platform/prelude.h"
#include "player/hud/money_display.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell {
namespace {

constexpr std::string_view kSpeedNotice = "HIGH SPEED!";
constexpr std::string_view kDriftNotice = "DRIFT!";
constexpr std::string_view kJumpNotice = "JUMP!";

/// Pays the player for high speed, long drifts and jumps.
class TrickRewardSystem : public Component {
    void Describe(Fields& fields) override {
        fields.Required("config", config);
        fields.Optional("moneyDisplay", moneyDisplay);
        fields.Optional("rewardNotification", rewardNotification);
        fields.Optional("_driftHandler", driftHandler);
        fields.Optional("trackSpeed", trackSpeed);
        fields.Optional("trackDrift", trackDrift);
        fields.Optional("trackJumps", trackJumps);
    }

    void Awake() override {
        SetUp(speedTracker, "Speed", kSpeedNotice);
        SetUp(driftTracker, "Drift", kDriftNotice);
        SetUp(jumpTracker, "Jump", kJumpNotice);
    }

    void Start() override {
        // The money display and the notice are optional, so each use of them is guarded.
        if (rewardNotification) rewardNotification->PrepareFor(std::array{kSpeedNotice, kDriftNotice, kJumpNotice});
    }

    void OnEnable() override {
        // Taking the handler off first keeps it from being bound twice when the component is
        // enabled again, which would restart the trackers twice for one car.
        Vorn::GameController::OnCarInited().Remove(this, &TrickRewardSystem::SetPlayerVehicle);
        Vorn::GameController::OnCarInited().Add(this, &TrickRewardSystem::SetPlayerVehicle);
    }

    void FixedUpdate() override { driftTracker.Advance(Time::kFixedStep); }
    // Stopping here unhooks the trackers from the car and the drift handler, whose events would
    // otherwise still point at them.
    void OnDestroy() override { StopTrackers(); }

    void SetUp(TrickRewardTracker& tracker, std::string_view kind, std::string_view trickType) {
        tracker.Initialize(config);
        // The kind goes to the log and the trick type to the player's notice. Both views are
        // captured by the lambda, so they must outlive the tracker; the literals and constants
        // passed in Awake do.
        tracker.OnRewardEarned.Add(this, [this, kind, trickType](int amount) { GiveReward(amount, kind, trickType); });
    }

    void SetPlayerVehicle(Vorn::VehicleController& vehicle) {
        // Every tracker is stopped, even one whose flag is off, so nothing stays bound to the
        // previous car.
        StopTrackers();
        if (trackSpeed) speedTracker.StartTracking(vehicle);
        if (trackDrift) {
            // StopTrackers has just cleared the tracker's handler, so it must be handed over again
            // before each start; without it StartTracking returns at once.
            driftTracker.SetDriftHandler(driftHandler);
            driftTracker.StartTracking(vehicle);
        }
        if (trackJumps) jumpTracker.StartTracking(vehicle);
    }

    void StopTrackers() {
        speedTracker.StopTracking();
        driftTracker.StopTracking();
        jumpTracker.StopTracking();
    }

    void GiveReward(int amount, std::string_view kind, std::string_view trickType) {
        Log::Info("[TrickRewardSystem] {} reward earned: {}$", kind, amount);
        if (moneyDisplay) {
            moneyDisplay->AddMoney(amount);
        } else {
            Log::Warning("[TrickRewardSystem] MoneyDisplay not assigned!");
        }
        if (rewardNotification) rewardNotification->ShowReward(amount, trickType);
    }

    Asset<TrickRewardConfig> config;
    Ref<MoneyDisplay> moneyDisplay;
    Ref<TrickRewardNotification> rewardNotification;
    Ref<DriftHandler> driftHandler;
    bool trackSpeed = true;
    bool trackDrift = true;
    bool trackJumps = true;

    SpeedRewardTracker speedTracker{*this};
    DriftRewardTracker driftTracker;
    JumpRewardTracker jumpTracker{*this};
};

const Registered<TrickRewardSystem> kTypes;

}  // namespace
}  // namespace dentwell
