#pragma once

#include <deque>
#include <limits>
#include <vector>

#include "platform/core/random.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace dentwell {
class ParticleSystem;
class TrailRenderer;
}  // namespace dentwell

namespace dentwell::Vorn {

class VehicleController;
class Wheel;

/// Particles for the hits on some layers within a range of speeds.
struct CollissionParticles {
    Ref<ParticleSystem> Particles;
    LayerMask CollisionLayer = LayerMask::All();
    float MinMagnitudeCollision = 0;  // m/s along the normal
    float MaxMagnitudeCollision = std::numeric_limits<float>::infinity();

    void Describe(Fields& fields);
};

/// Dust, skid marks and sparks, for the vehicle above it.
class VehicleVFX : public Component {
public:
    void Describe(Fields& fields) override;

    /// The mark that each of the vehicle's wheels is drawing, if any.
    const std::vector<Ref<TrailRenderer>>& ActiveTrails() const { return activeTrails; }
    /// Leaves the mark to fade where it lies, then keeps it for another skid.
    void SetTrailAsFree(Ref<TrailRenderer> trail);

protected:
    void Awake() override;
    void Update() override;
    /// Logs that there is no vehicle and switches this off.
    void GiveUp();

    Ref<VehicleController> vehicle;

private:
    void OnDestroy() override;
    void EmitTyreParticle(const Wheel& wheel, bool slipping, float strength) const;
    void UpdateTrail(const Wheel& wheel, Ref<TrailRenderer>& trail, bool drawing);
    Routine FadeAndKeep(Ref<TrailRenderer> trail);
    void ReleaseTrails();
    void PlayCollisionParticles(VehicleController&, const Collision& collision);
    void PlayScrapeParticles(VehicleController&, const Collision& collision);

    float minTimeBetweenCollisions = 0.1f;  // seconds
    Ref<ParticleSystem> defaultCollisionParticles;
    std::vector<CollissionParticles> collisionParticlesList;
    Ref<TrailRenderer> trailRef;

    std::vector<Ref<TrailRenderer>> activeTrails;
    std::deque<Ref<TrailRenderer>> freeTrails;
    Ref<GameObject> parentForEffects;
    RandomStream random;
    float lastCollisionTime = 0;
};

}  // namespace dentwell::Vorn
