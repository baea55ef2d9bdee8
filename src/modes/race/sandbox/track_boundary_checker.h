#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class SplineContainer;

/// Watches the player's distance from the race's track. A car that stays too far for too long must be put back.
class TrackBoundaryChecker : public Component {
public:
    /// Once an excursion, with the seconds until the car is put back.
    Event<float> OnPlayerLeftTrack;
    Event<> OnPlayerReturnedToTrack;
    Event<> OnRespawnRequired;

    void Describe(Fields& fields) override;

    void Init(SplineContainer& track, Transform& player);
    void Stop();
    bool IsPlayerOffTrack() const { return isOffTrack; }
    /// Metres from the car to the nearest point of the track.
    float DistanceFromTrack() const;

private:
    static constexpr int kSearchResolution = 4;
    static constexpr int kSearchPasses = 2;

    void FixedUpdate() override;

    float maxDistanceFromTrack = 10;  // metres
    float respawnDelay = 5;           // seconds
    Ref<SplineContainer> splineContainer;
    Ref<Transform> playerTransform;
    bool isOffTrack = false;
    bool isActive = false;
    float offTrackTimer = 0;
};

}  // namespace dentwell
