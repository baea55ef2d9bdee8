/*
 * Holds a pooled log kinematic while it waits and hands it over to the physics for a throw.
 */
#include "modes/race/wipe_out/rolling_spiky_log.h"

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"

namespace dentwell {

const Registered<RollingSpikyLog> kTypes;

void RollingSpikyLog::Describe(Fields& fields) { fields.Optional("rigidBody", rigidBody); }

void RollingSpikyLog::Awake() {
    if (!rigidBody) rigidBody = GetComponent<Rigidbody>();
    rigidBody->SetKinematic(true);
}

void RollingSpikyLog::StartMove(float force) {
    rigidBody->SetKinematic(false);
    // A reused log may still carry motion from its last throw, which would add to the new impulse.
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity({});
    rigidBody->AddForce(kRight * force, ForceMode::Impulse);
}

void RollingSpikyLog::PushToPool() {
    rigidBody->SetKinematic(true);
    gameObject().SetActive(false);
}

}  // namespace dentwell
