/*
 * Registers a driving surface as a type that content can define, and names its authored fields.
 */
#include "vehicle/wheels/ground_config.h"

#include "platform/prelude.h"
#include "platform/sound/audio_clip.h"

namespace dentwell::Vorn {

const Registered<GroundConfig> kTypes;

void GroundConfig::Describe(Fields& fields) {
    fields.Optional("Caption", Caption);
    fields.Optional("IdleAudioClip", IdleAudioClip);
    fields.Optional("SlipAudioClip", SlipAudioClip);
    fields.Optional("IdleParticles", IdleParticles);
    fields.Optional("SlipParticles", SlipParticles);
    fields.Optional("TemperatureDependent", TemperatureDependent);
    fields.Optional("SpeedDependent", SpeedDependent);
    // Required because Wheel copies it into the stiffness of both its frictions, where the default
    // of 0 would mean no grip.
    fields.Required("WheelStiffness", WheelStiffness);
}

}  // namespace dentwell::Vorn
