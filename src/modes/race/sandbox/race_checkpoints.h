#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

/// A gate of a race. Gates have no order: the last one that the player touched is where an off-track car goes back.
class RaceCheckpoint : public Component {
public:
    static Event<RaceCheckpoint&>& OnCheckpointPassed();
    /// For the scene, after the one above.
    Event<> onCheckpointPassed;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    Vec3 RespawnPosition() const;
    Quat RespawnRotation() const;

private:
    Ref<Transform> respawnPoint;  // on the road; else the gate itself
};

/// Remembers the last gate that the player passed, and the start for when there was none.
class RaceCheckpointManager : public Component {
public:
    Event<RaceCheckpoint&> OnCheckpointReached;

    void Init(Vec3 startPosition, Quat startRotation);
    void ForgetLastCheckpoint() { lastCheckpoint = {}; }
    Pose GetRespawnPoint() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Reached(RaceCheckpoint& checkpoint);

    Ref<RaceCheckpoint> lastCheckpoint;
    Vec3 raceStartPosition;
    Quat raceStartRotation;
};

}  // namespace dentwell
