#pragma once

#include <string>

#include "platform/content/asset.h"
#include "platform/scene/instantiate.h"

namespace dentwell {
class AudioClip;
}

namespace dentwell::Vorn {

/// A surface to drive on. The game's are in content/surfaces.yaml.
struct GroundConfig : Resource {
    std::string Caption;
    Asset<AudioClip> IdleAudioClip;
    Asset<AudioClip> SlipAudioClip;
    /// Objects with a particle system, for rolling and for slipping.
    Template IdleParticles;
    Template SlipParticles;
    bool TemperatureDependent = false;
    bool SpeedDependent = false;
    /// Scales a tyre's grip.
    float WheelStiffness = 0;

    void Describe(Fields& fields) override;
};

}  // namespace dentwell::Vorn
