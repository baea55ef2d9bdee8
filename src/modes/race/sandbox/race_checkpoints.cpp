/*
 * Turns the player's touch on a gate into a place to put the car back. The gate raises an event
 * shared by all gates, and the enabled manager keeps that gate and passes the news on.
 * `GetRespawnPoint` later answers from it, or from the start given to `Init`.
 */
#include "modes/race/sandbox/race_checkpoints.h"

#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<RaceCheckpoint, RaceCheckpointManager> kTypes;

struct Statics {
    Event<RaceCheckpoint&> onPassed;
};

}  // namespace

Event<RaceCheckpoint&>& RaceCheckpoint::OnCheckpointPassed() { return RunState<Statics>().onPassed; }

void RaceCheckpoint::Describe(Fields& fields) {
    fields.Optional("_respawnPoint", respawnPoint);
    fields.Optional("_onCheckpointPassed", onCheckpointPassed);
}

void RaceCheckpoint::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(PlayerDetectTrigger::PlayerTag)) return;
    // The shared event goes first, so the manager already holds this gate when the scene's own
    // listeners run.
    OnCheckpointPassed().Raise(*this);
    onCheckpointPassed.Raise();
}

Vec3 RaceCheckpoint::RespawnPosition() const { return (respawnPoint ? *respawnPoint : transform()).Position(); }
Quat RaceCheckpoint::RespawnRotation() const { return (respawnPoint ? *respawnPoint : transform()).Rotation(); }

void RaceCheckpointManager::OnEnable() {
    RaceCheckpoint::OnCheckpointPassed().Add(this, &RaceCheckpointManager::Reached);
}
void RaceCheckpointManager::OnDisable() {
    RaceCheckpoint::OnCheckpointPassed().Remove(this, &RaceCheckpointManager::Reached);
}

void RaceCheckpointManager::Init(Vec3 startPosition, Quat startRotation) {
    // A gate kept from an earlier race would send the car back to the wrong track.
    lastCheckpoint = {};
    raceStartPosition = startPosition;
    raceStartRotation = startRotation;
}

void RaceCheckpointManager::Reached(RaceCheckpoint& checkpoint) {
    lastCheckpoint = &checkpoint;
    OnCheckpointReached.Raise(checkpoint);
}

Pose RaceCheckpointManager::GetRespawnPoint() const {
    // The pose is read from the gate now, not stored at the touch, so a gate that has moved is
    // followed.
    if (lastCheckpoint) return {lastCheckpoint->RespawnPosition(), lastCheckpoint->RespawnRotation()};
    return {raceStartPosition, raceStartRotation};
}

}  // namespace dentwell
