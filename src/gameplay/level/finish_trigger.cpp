/*
 * Sets its object to go a second after a player's collider enters and then raises OnFinish, so the
 * object is still there while the listeners run.
 */
#include "gameplay/level/finish_trigger.h"

#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"

namespace dentwell {

const Registered<FinishTrigger> kTypes;

void FinishTrigger::Describe(Fields& fields) { fields.Optional("OnFinish", OnFinish); }

void FinishTrigger::OnTriggerEnter(Collider& other) {
    constexpr float kLingerSeconds = 1;
    if (!other.CompareTag(PlayerDetectTrigger::PlayerTag)) return;
    Destroy(gameObject(), kLingerSeconds);
    OnFinish.Raise();
}

}  // namespace dentwell
