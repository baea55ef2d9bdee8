/*
 * Emits tyre particles, draws skid marks and plays impact particles for one vehicle. Awake finds
 * the vehicle, subscribes to its events and makes one trail slot per wheel. Update then feeds
 * systems shared across vehicles and moves each wheel's trail between its slot and a pool of free
 * ones. A released trail stays where it was drawn until it has faded, and only then can it be used
 * again. Hits and scrapes share one handler and one time limit.
 */
#include "vehicle/effects/vehicle_vfx.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "vehicle/driving/vehicle_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

const Registered<VehicleVFX> kTypes;

constexpr float kOffsetHitHeightForTrail = 0.05f;  // metres
constexpr float kDustiestSpeed = 30;               // m/s

/// All the wheels of a scene share one system for each surface and state.
ParticleSystem& SharedSystem(const Template& source) {
    // Indexing adds an empty entry for a new key, and the reference lets the next line fill it in
    // place.
    Ref<ParticleSystem>& system = RunState<std::map<std::uint64_t, Ref<ParticleSystem>>>()[source.Definition().Hash()];
    if (!system) system = Instantiate(source)->GetComponent<ParticleSystem>();
    return *system;
}

}  // namespace

void CollissionParticles::Describe(Fields& fields) {
    fields.Required("Particles", Particles);
    fields.Optional("CollisionLayer", CollisionLayer);
    fields.Optional("MinMagnitudeCollision", MinMagnitudeCollision);
    fields.Optional("MaxMagnitudeCollision", MaxMagnitudeCollision);
}

void VehicleVFX::Describe(Fields& fields) {
    fields.Required("TrailRef", trailRef);
    fields.Optional("MinTimeBetweenCollisions", minTimeBetweenCollisions);
    fields.Optional("DefaultCollisionParticles", defaultCollisionParticles);
    fields.Optional("CollisionParticlesList", collisionParticlesList);
}

void VehicleVFX::Awake() {
    // The authored trail serves only as the model for copies, so it is hidden even if no vehicle
    // is found.
    trailRef->gameObject().SetActive(false);
    vehicle = GetComponentInParent<VehicleController>();
    if (!vehicle) return GiveUp();
    vehicle->ResetVehicleAction.Add(this, &VehicleVFX::ReleaseTrails);
    vehicle->CollisionAction.Add(this, &VehicleVFX::PlayCollisionParticles);
    vehicle->CollisionStayAction.Add(this, &VehicleVFX::PlayScrapeParticles);
    // Released marks must stay on the ground while the car drives on, so they hang from an object
    // of their own. OnDestroy has to remove it because it is not created under this component.
    parentForEffects = GameObject::Create(fmt::format("Effects for {}", vehicle->Name()));
    // Slots match wheels by index, so the vehicle's wheel list must not shrink or be reordered
    // after this.
    activeTrails.resize(vehicle->Wheels.size());
}

void VehicleVFX::GiveUp() {
    Log::Error("[{}] VehicleVFX without VehicleController in parent", Name());
    // Update uses `vehicle` unchecked and must not run without one.
    SetEnabled(false);
}

void VehicleVFX::OnDestroy() { Destroy(parentForEffects); }

void VehicleVFX::Update() {
    if (Time::Delta() == 0) return;  // particles would pile up behind the pause panel
    const float strength = random.Range(0.2f, 1.0f);
    const bool visible = vehicle->VehicleIsVisible();
    for (std::size_t i = 0; i < activeTrails.size(); ++i) {
        const Wheel& wheel = *vehicle->Wheels[i];
        const bool rolling = !wheel.IsDead() && wheel.IsGrounded();
        const bool slipping = wheel.HasForwardSlip() || wheel.HasSideSlip();
        // Particles are skipped for an unseen vehicle, but marks are not, since they can come into
        // view later.
        if (rolling && visible && wheel.CurrentGroundConfig()) EmitTyreParticle(wheel, slipping, strength);
        UpdateTrail(wheel, activeTrails[i], rolling && slipping && !wheel.StopEmitFX);
    }
}

// Strength scales both size and lifetime. On a speed-dependent surface without slip, 15 m/s halves
// a strength of 0.8 to 0.4. With a middle size of 2 that gives 0.8, which is raised to the minimum
// of 1, while the lifetime has no minimum.
void VehicleVFX::EmitTyreParticle(const Wheel& wheel, bool slipping, float strength) const {
    const GroundConfig& surface = *wheel.CurrentGroundConfig();
    const Template& source = slipping ? surface.SlipParticles : surface.IdleParticles;
    if (!source) return;
    if (surface.TemperatureDependent) strength *= wheel.WheelTemperature();
    if (surface.SpeedDependent && !slipping) strength *= Clamp01(vehicle->CurrentSpeed() / kDustiestSpeed);

    ParticleSystem& system = SharedSystem(source);
    const WheelHit& hit = wheel.GetHit();
    const Vec3 hub = wheel.transform().Position();
    // The particle starts at the height of the contact point but straight below or above the hub.
    system.Emit({.position = Vec3(hub.x, hit.point.y, hub.z),
                 .velocity = hit.sidewaysDir * hit.sidewaysSlip - hit.forwardDir * hit.forwardSlip,
                 .startSize = std::max(strength * system.Settings().startSize.Middle(), 1.0f),
                 .startLifetime = strength * system.Settings().startLifetime.Middle()});
}

// The slot is emptied as its trail is released, so the next skid takes another trail and the two
// marks are not joined.
void VehicleVFX::UpdateTrail(const Wheel& wheel, Ref<TrailRenderer>& trail, bool drawing) {
    if (!drawing) {
        if (trail) SetTrailAsFree(std::exchange(trail, nullptr));
        return;
    }
    Transform& mount = wheel.transform();
    // The mark lies at the wheel's lower edge, raised by 0.05 m: for a radius of 0.35 it is 0.30 m
    // below the centre.
    const Pose contact{wheel.WheelView->Position() + mount.Up() * (kOffsetHitHeightForTrail - wheel.Radius()),
                       mount.Rotation()};
    if (trail) return trail->transform().SetWorldPose(contact);

    // The pool grows only when no trail is free, so the number of copies follows the most that
    // were drawing or fading at once.
    if (freeTrails.empty()) freeTrails.push_back(Instantiate(trailRef, parentForEffects->transform()));
    trail = freeTrails.front();
    freeTrails.pop_front();
    trail->transform().SetWorldPose(contact);
    trail->gameObject().SetActive(true);
    // Clearing comes after the move, so no streak is left between the trail's last place and this
    // one.
    trail->Clear();
    trail->transform().SetParent(mount);
}

void VehicleVFX::SetTrailAsFree(Ref<TrailRenderer> trail) { StartRoutine(FadeAndKeep(trail)); }

// The trail leaves the wheel first, so the mark stops following it. The wait lasts as long as the
// trail's points live; pooling it sooner would let a new skid wipe a mark that is still visible.
Routine VehicleVFX::FadeAndKeep(Ref<TrailRenderer> trail) {
    trail->transform().SetParent(parentForEffects->transform());
    co_await Seconds(trail->time);
    trail->Clear();
    trail->gameObject().SetActive(false);
    freeTrails.push_back(trail);
}

// A reset can move the car, and a trail still attached would be stretched across the gap.
void VehicleVFX::ReleaseTrails() {
    for (Ref<TrailRenderer>& trail : activeTrails) {
        if (trail) SetTrailAsFree(std::exchange(trail, nullptr));
    }
}

void VehicleVFX::PlayScrapeParticles(VehicleController& rubbed, const Collision& collision) {
    if (rubbed.CurrentSpeed() >= 1) PlayCollisionParticles(rubbed, collision);
}

void VehicleVFX::PlayCollisionParticles(VehicleController& hit, const Collision& collision) {
    if (collision.contacts.empty() || !hit.VehicleIsVisible()) return;
    if (Time::Now() - lastCollisionTime < minTimeBetweenCollisions) return;
    lastCollisionTime = Time::Now();

    // Only the part of the speed along the normal counts: 10 m/s at 60 degrees to the normal is a
    // hit of 5 m/s.
    const float speed = std::abs(Dot(collision.relativeVelocity, collision.contacts.front().normal));
    // The first matching entry wins, with the lower bound included and the upper one not.
    const auto listed = std::ranges::find_if(collisionParticlesList, [&](const CollissionParticles& entry) {
        return entry.CollisionLayer.Contains(collision.Layer()) && speed >= entry.MinMagnitudeCollision &&
               speed < entry.MaxMagnitudeCollision;
    });
    const Ref<ParticleSystem> system =
        listed == collisionParticlesList.end() ? defaultCollisionParticles : listed->Particles;
    if (!system) return;
    for (const ContactPoint& contact : collision.contacts) {
        system->transform().SetPosition(contact.point);
        system->Play();
    }
}

}  // namespace dentwell::Vorn
