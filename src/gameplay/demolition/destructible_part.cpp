/*
 * Drives what happens to a prop's pieces and to objects that live for a limited time. For a piece,
 * Push and RestoreToDefault are opposites: one frees, shows and throws it, the other hides it,
 * returns it to its stored local pose and makes it kinematic again.
 */
#include "gameplay/demolition/destructible_part.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"

namespace dentwell {

const Registered<DestructiblePart, PartLifeTime> kTypes;

void DestructiblePart::Describe(Fields& fields) { fields.Optional("body", body); }

void DestructiblePart::OnLoaded() {
    if (!body) body = GetComponent<Rigidbody>();
    if (!body) throw Error("A DestructiblePart needs a Rigidbody");
    RememberPose();
}

void DestructiblePart::RememberPose() {
    // Only the first call stores a pose, so a piece that has already flown cannot overwrite its
    // resting place.
    if (!defaultPose) defaultPose = transform().LocalPose();
}

void DestructiblePart::Push(const Collision& collision, float force) {
    RememberPose();
    // A kinematic body ignores forces, so this must come before the impulse.
    body->SetKinematic(false);
    gameObject().SetActive(true);
    body->AddForce(Normalized(body->Position() - collision.transform().Position()) * force, ForceMode::Impulse);
}

void DestructiblePart::RestoreToDefault() {
    RememberPose();
    gameObject().SetActive(false);
    transform().SetLocalPose(*defaultPose);
    body->SetKinematic(true);
}

void PartLifeTime::Describe(Fields& fields) { fields.Optional("lifeDuration", lifeDuration); }

void PartLifeTime::OnEnable() { StartRoutine(Live()); }

Routine PartLifeTime::Live() {
    co_await Seconds(lifeDuration);
    gameObject().SetActive(false);
    OnLifeDurationExpired.Raise(*this);
}

}  // namespace dentwell
