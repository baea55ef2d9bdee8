#pragma once

#include <limits>
#include <vector>

#include "platform/content/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace dentwell {
class AudioClip;
class AudioSource;
}  // namespace dentwell

namespace dentwell::Vorn {

class VehicleController;
struct GroundConfig;

/// A clip for the hits on some layers within a range of speeds.
struct ColissionEvent {
    Asset<dentwell::AudioClip> AudioClip;
    LayerMask CollisionMask = LayerMask::All();
    float MinMagnitudeCollision = 0;  // m/s
    float MaxMagnitudeCollision = std::numeric_limits<float>::infinity();

    void Describe(Fields& fields);
};

/// Tyres, impacts and scraping, for the vehicle above it.
class VehicleSFX : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

    Ref<VehicleController> vehicle;

private:
    /// One source serves all the wheels on a surface.
    struct WheelSoundData {
        Asset<GroundConfig> surface;
        Ref<AudioSource> source;
        float slip = 0;
        int wheelsCount = 0;
    };

    struct FrictionSoundData {
        Ref<AudioSource> source;
        float lastFrictionTime = 0;
    };

    void OnDestroy() override;
    WheelSoundData& WheelSoundOf(const Asset<GroundConfig>& surface);
    static void UpdateWheelSound(WheelSoundData& sound, float speedShare);
    void UpdateFrictionSound(const FrictionSoundData& sound, float speedShare) const;
    void PlayCollisionSound(VehicleController&, const Collision& collision);
    void PlayFrictionSound(VehicleController&, const Collision& collision);

    Ref<AudioSource> wheelsEffectSourceRef;
    Ref<AudioSource> frictionEffectSourceRef;
    float minTimeBetweenCollisions = 0.1f;  // seconds
    float defaultMagnitudeDivider = 20;     // m/s at which an impact is at full volume
    float playFrictionTime = 0.5f;          // seconds
    Asset<AudioClip> defaultCollisionClip;
    Asset<AudioClip> defaultFrictionClip;
    std::vector<ColissionEvent> collisionEvents;
    std::vector<ColissionEvent> frictionEvents;

    std::vector<WheelSoundData> wheelSounds;
    std::vector<FrictionSoundData> frictionSounds;
    float lastCollisionTime = 0;
};

}  // namespace dentwell::Vorn
