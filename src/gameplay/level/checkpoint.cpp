/*
 * Tells listeners the checkpoint's index when a collider tagged as the player's enters, after
 * shutting the gate. Nothing here opens it again. DisableCollider can also be called from outside,
 * and then plays no effect and raises no event.
 */
#include "gameplay/level/checkpoint.h"

#include "framework/localization/localization_manager.h"
#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "player/widgets/notices.h"

namespace dentwell {

const Registered<Checkpoint> kTypes;

void Checkpoint::Describe(Fields& fields) {
    fields.Optional("enterEffect", enterEffect);
    fields.Optional("triggerCollider", triggerCollider);
    fields.Optional("popUpText", popUpText);
    fields.Required("triggerVisualObject", triggerVisualObject);
    fields.Required("index", index);
    fields.Optional("OnActivate", OnActivate);
}

// Fills triggerCollider with the object's own box when the scene names none, and throws if there
// is no box, which is why later code uses it without a check.
void Checkpoint::OnLoaded() { MakeBoxATrigger(*this, triggerCollider); }

void Checkpoint::DisableCollider() {
    triggerCollider->SetEnabled(false);
    triggerVisualObject->SetActive(false);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    // A car's several colliders all enter; the first switches the trigger off for the others.
    if (!other.CompareTag(PlayerTag) || !triggerCollider->IsEnabled()) return;
    DisableCollider();
    if (enterEffect) enterEffect->Play();
    if (popUpText) popUpText->ShowText(Zelq::LocalizationManager::GetString(checkPointReachedKey));
    OnActivate.Raise(index);
}

}  // namespace dentwell
