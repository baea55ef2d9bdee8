/*
 * Reports a player who enters the portal and plays its effects, leaving the move itself to whoever
 * listens to OnPlayerEnter.
 */
#include "gameplay/portals/portal.h"

#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"

namespace dentwell {

const Registered<Portal> kTypes;

void Portal::Describe(Fields& fields) {
    fields.Required("exitPoint", exitPoint);
    fields.Required("particle", particle);
    fields.Optional("colors", colors);
    fields.Optional("exitParticles", exitParticles);
}

void Portal::Start() { particle->Play(); }

void Portal::OnTriggerEnter(Collider& other) {
    // Listeners get the transform of the collider's own object. The portal systems look for a
    // Rigidbody on it, so the tagged collider should sit beside the body.
    if (other.CompareTag(PlayerDetectTrigger::PlayerTag)) OnPlayerEnter.Raise(other.transform(), *this);
}

void Portal::SetColor(Color color) {
    for (const auto& tinted : colors) tinted->Settings().startColor = color;
}

void Portal::UseExitParticles() {
    for (const auto& burst : exitParticles) burst->Play();
}

}  // namespace dentwell
