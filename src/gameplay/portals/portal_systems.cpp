/*
 * Moves a player who enters a portal to an exit point, with a sound and a burst of particles. The
 * shared base does the move, and the two systems differ in which portal's exit they hand it. They
 * listen while enabled and colour their portals once, in Start.
 */
#include "framework/events/delayed_call_handler.h"
#include "gameplay/portals/portal.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/sound/audio_source.h"

namespace dentwell {
namespace {

class PortalSystem : public Component {
protected:
    void Describe(Fields& fields) override {
        fields.Optional("color", color);
        fields.Required("source", source);
    }

    /// The car arrives level and standing, but keeps its spin.
    void TeleportPlayerToExitPosition(Transform& player, Portal& exitPortal) {
        constexpr float kExitParticlesDelay = 0.1f;  // real seconds
        const Transform& exit = exitPortal.ExitPoint();
        // Only the exit's heading is used: an exit turned by (10, 90, 5) degrees sets the car down
        // at (0, 90, 0), so a tilted exit cannot tip it.
        player.SetWorldPose({exit.Position(), Euler(0, exit.EulerAngles().y, 0)});
        // The old velocity points the way the car entered and would carry it off in that direction
        // from the exit.
        if (const auto body = player.GetComponent<Rigidbody>()) body->SetVelocity({});
        Zelq::DelayedCallHandler::DelayedCall({&exitPortal, &Portal::UseExitParticles}, kExitParticlesDelay, true);
        source->Play();
    }

    Color color;

private:
    Ref<AudioSource> source;
};

/// Each of two portals leads to the other's exit.
class DualPortalSystem : public PortalSystem {
    void Describe(Fields& fields) override {
        PortalSystem::Describe(fields);
        fields.Required("portalA", portalA);
        fields.Required("portalB", portalB);
    }

    void OnEnable() override {
        portalA->OnPlayerEnter.Add(this, &DualPortalSystem::TeleportPlayerPortalA);
        portalB->OnPlayerEnter.Add(this, &DualPortalSystem::TeleportPlayerPortalB);
    }

    // Undoes OnEnable, so that switching the system off and on does not leave two handlers and
    // teleport twice for one entry. A portal may already be gone when this runs.
    void OnDisable() override {
        if (portalA) portalA->OnPlayerEnter.RemoveAll(this);
        if (portalB) portalB->OnPlayerEnter.RemoveAll(this);
    }

    void Start() override {
        portalA->SetColor(color);
        portalB->SetColor(color);
    }

    // The handler itself tells which portal was entered, so the second argument goes unused. The
    // exit point of B should lie clear of B's own trigger, or arriving there would count as
    // entering B and send the car on to A's exit.
    void TeleportPlayerPortalA(Transform& player, Portal&) { TeleportPlayerToExitPosition(player, *portalB); }
    void TeleportPlayerPortalB(Transform& player, Portal&) { TeleportPlayerToExitPosition(player, *portalA); }

    Ref<Portal> portalA;
    Ref<Portal> portalB;
};

/// A portal that leads to its own exit, wherever that stands.
class SinglePortalSystem : public PortalSystem {
    void Describe(Fields& fields) override {
        PortalSystem::Describe(fields);
        fields.Required("portal", portal);
    }

    void OnEnable() override { portal->OnPlayerEnter.Add(this, &SinglePortalSystem::TeleportPlayerPortal); }
    void OnDisable() override {
        if (portal) portal->OnPlayerEnter.RemoveAll(this);
    }
    void Start() override { portal->SetColor(color); }
    void TeleportPlayerPortal(Transform& player, Portal& entered) { TeleportPlayerToExitPosition(player, entered); }

    Ref<Portal> portal;
};

const Registered<DualPortalSystem, SinglePortalSystem> kTypes;

}  // namespace
}  // namespace dentwell
