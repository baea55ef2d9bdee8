/*
 * Measures the car's distance from the spline at each fixed step and turns it into events: left,
 * respawn needed, returned. Nothing is measured before `Init` or after `Stop`, and `Stop` ends an
 * excursion without raising a return.
 */
#include "modes/race/sandbox/track_boundary_checker.h"

#include "platform/geometry/spline_container.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<TrackBoundaryChecker> kTypes;

}  // namespace

void TrackBoundaryChecker::Describe(Fields& fields) {
    fields.Optional("_maxDistanceFromTrack", maxDistanceFromTrack);
    fields.Optional("_respawnDelay", respawnDelay);
}

void TrackBoundaryChecker::Init(SplineContainer& track, Transform& player) {
    splineContainer = &track;
    playerTransform = &player;
    isOffTrack = false;
    offTrackTimer = 0;
    isActive = true;
}

void TrackBoundaryChecker::Stop() {
    isActive = false;
    isOffTrack = false;
    offTrackTimer = 0;
}

float TrackBoundaryChecker::DistanceFromTrack() const {
    const Transform& track = splineContainer->transform();
    const Vec3 car = playerTransform->Position();
    // The spline is searched in its own local space, so the car is converted into it and the
    // nearest point back out, which keeps the distance in world units.
    const Vec3 nearest = splineContainer->GetSpline()
                             .NearestTo(track.InverseTransformPoint(car), kSearchResolution, kSearchPasses)
                             .point;
    return Distance(car, track.TransformPoint(nearest));
}

void TrackBoundaryChecker::FixedUpdate() {
    if (!isActive || !splineContainer || !playerTransform) return;
    if (DistanceFromTrack() > maxDistanceFromTrack) {
        if (!isOffTrack) {
            isOffTrack = true;
            offTrackTimer = 0;
            OnPlayerLeftTrack.Raise(respawnDelay);
        }
        offTrackTimer += Time::kFixedStep;
        if (offTrackTimer >= respawnDelay) {
            // Only the timer restarts: with a delay of 5, a car that stays out raises this every 5
            // seconds, without a second `OnPlayerLeftTrack`.
            offTrackTimer = 0;
            OnRespawnRequired.Raise();
        }
    } else if (isOffTrack) {
        isOffTrack = false;
        offTrackTimer = 0;
        OnPlayerReturnedToTrack.Raise();
    }
}

}  // namespace dentwell
