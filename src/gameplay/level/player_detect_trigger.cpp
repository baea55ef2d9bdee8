/*
 * Passes each collider that enters or leaves the box to the event for its tag, and ignores other
 * tags. A car with several tagged colliders raises one event for each.
 */
#include "gameplay/level/player_detect_trigger.h"

#include "platform/physics/collider.h"
#include "platform/prelude.h"

namespace dentwell {

const Registered<PlayerDetectTrigger> kTypes;

void MakeBoxATrigger(const Component& owner, Ref<BoxCollider>& box) {
    // The box found is written back through the reference, so the caller's own field is set from
    // then on.
    if (!box) box = owner.GetComponent<BoxCollider>();
    if (!box) throw Error("{} needs a BoxCollider", owner.Path());
    box->SetTrigger(true);
}

void PlayerDetectTrigger::Describe(Fields& fields) {
    fields.Optional("triggerCollider", triggerCollider);
    fields.Optional("OnPlayerDetected", OnPlayerDetected);
    fields.Optional("OnPlayerExit", OnPlayerExit);
}

void PlayerDetectTrigger::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(PlayerTag)) OnPlayerDetected.Raise(other);
    if (other.CompareTag(EnemyTag)) OnEnemyDetected.Raise(other);
}

void PlayerDetectTrigger::OnTriggerExit(Collider& other) {
    if (other.CompareTag(PlayerTag)) OnPlayerExit.Raise(other);
    if (other.CompareTag(EnemyTag)) OnEnemyExit.Raise(other);
}

}  // namespace dentwell
