/*
 * Warns the player who leaves a painted lane and fails a drift that goes on out there; a separate
 * trigger marks a race's finish. Each frame the mission compares the car's distance to each lane
 * point with `maxDeviation` and keeps one flag a point. A changed flag leads to a fresh look at
 * all of them, and the car is off the lane when none is set. The clock and its outcome come from
 * the base class.
 */
#include <vector>

#include "gameplay/drift/drift_handler.h"
#include "gameplay/missions/time_mission.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "platform/sound/audio_source.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

/// Keeps the car within `maxDeviation` of the painted lane's points: a drift that stays off the lane too long fails.
class StayOnTrackMission : public TimeMissionBase {
public:
    void Describe(Fields& fields) override {
        TimeMissionBase::Describe(fields);
        fields.Required("driftHandler", driftHandler);
        fields.Required("carLoader", carLoader);
        fields.Optional("outOfTrackAllowedTime", outOfTrackAllowedTime);
        fields.Required("maxDeviation", maxDeviation);
        fields.Required("pathObjects", pathObjects);
        fields.Optional("finishAdditionalScore", finishAdditionalScore);
    }

private:
    void Start() override {
        TimeMissionBase::Start();
        car = carLoader->CurrentCarController();
        // The base class has started by now, so the mission's clock still works without a car;
        // only the lane goes unwatched.
        if (!car) return Log::Info("No car spawned");
        // One flag a point: a point reports only when the car crosses its edge, so none is counted twice.
        inRange.assign(pathObjects.size(), false);
        watching = true;
    }

    void Update() override {
        if (!watching || !car) return;
        WatchTrack();
        if (!outOfTrack) return;
        // Time off the lane adds up whether or not the car drifts. With 0.5 s allowed, a drift
        // begun after 2 s outside fails in the next Update that sees it. The reset then gives the
        // following drift a new 0.5 s.
        outOfTrackTime += Time::Delta();
        if (outOfTrackTime >= outOfTrackAllowedTime && driftHandler->IsDrift()) {
            driftHandler->FailDrift();
            outOfTrackTime = 0;
        }
    }

    void WatchTrack() {
        const Vec3 at = car->transform().Position();
        for (std::size_t i = 0; i < pathObjects.size(); ++i) {
            // The lane is a row of spheres, so its points must stand close enough for these to
            // overlap. At 6 m, points 10 m apart on a straight leave no gap, as the middle is 5 m
            // from both; points 14 m apart leave 2 m that count as off the lane.
            const bool near = Distance(pathObjects[i]->Position(), at) <= maxDeviation;
            if (near != inRange[i]) {
                inRange[i] = near;
                SphereChanged();
            }
        }
    }

    // Runs only when a flag changes. Since the flags start false, a car that begins away from the
    // lane gets no warning until it has been near a point once and left.
    void SphereChanged() {
        if (std::ranges::none_of(inRange, std::identity())) {
            DisplayInfoMessage("Stay on track!");
            outOfTrack = true;
        } else if (outOfTrack) {
            DisplayInfoMessage("You are back!");
            outOfTrack = false;
            outOfTrackTime = 0;
        }
    }

    Ref<DriftHandler> driftHandler;
    Ref<CarModel> carLoader;
    float outOfTrackAllowedTime = 0.5f;  // seconds
    float maxDeviation = 6;              // metres
    std::vector<Ref<Transform>> pathObjects;
    int finishAdditionalScore = 200;  // authored, read by nothing

    Ref<Vorn::CarController> car;
    std::vector<bool> inRange;
    bool watching = false;
    bool outOfTrack = false;
    float outOfTrackTime = 0;  // seconds
};

/// The finish of a drift race: it bursts when a car crosses it.
class DriftFinishTrigger : public Component {
public:
    Event<> OnFinish;

    void Describe(Fields& fields) override {
        fields.Optional("idle", idle);
        fields.Optional("explode", explode);
        fields.Optional("audioSource", audioSource);
        fields.Optional("OnFinish", OnFinish);
    }

private:
    // Other bodies, and colliders without one, are ignored. The idle effect is not started again
    // here.
    void OnTriggerEnter(Collider& other) override {
        const Ref<Rigidbody> body = other.AttachedRigidbody();
        if (!body || !body->GetComponent<Vorn::CarController>()) return;
        OnFinish.Raise();
        if (idle) idle->Stop();
        if (explode) explode->Play();
        if (audioSource) audioSource->Play();
    }

    Ref<ParticleSystem> idle;
    Ref<ParticleSystem> explode;
    Ref<AudioSource> audioSource;
};

const Registered<StayOnTrackMission, DriftFinishTrigger> kTypes;

}  // namespace
}  // namespace dentwell
