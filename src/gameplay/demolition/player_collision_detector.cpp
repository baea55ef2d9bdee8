/*
 * Sorts contacts by the tag on the other body's object and passes the collision on through the
 * player or the enemy event; other tags raise nothing.
 */
#include "gameplay/demolition/player_collision_detector.h"

#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collision.h"
#include "platform/prelude.h"

namespace dentwell {

const Registered<PlayerCollisionDetector> kTypes;

void PlayerCollisionDetector::Describe(Fields& fields) {
    fields.Optional("OnPlayerCollisionEnter", OnPlayerCollisionEnter);
    fields.Optional("OnEnemyCollisionEnter", OnEnemyCollisionEnter);
}

void PlayerCollisionDetector::OnCollisionEnter(const Collision& collision) {
    // A collider without a rigidbody, such as plain scenery, stops here, since the tag is read
    // through the body.
    if (!collision.rigidbody) return;
    const std::string& tag = collision.rigidbody->gameObject().Tag();
    if (tag == PlayerDetectTrigger::PlayerTag) {
        OnPlayerCollisionEnter.Raise(collision);
    } else if (tag == PlayerDetectTrigger::EnemyTag) {
        OnEnemyCollisionEnter.Raise(collision);
    }
}

}  // namespace dentwell
