/*
 * Gives the group's volume and the group it feeds as optional fields.
 */
#include "platform/sound/audio_mixer_group.h"

#include "platform/prelude.h"

namespace dentwell {

const Registered<AudioMixerGroup> kTypes;

void AudioMixerGroup::Describe(Fields& fields) {
    fields.Optional("volume", volume);
    fields.Optional("output", output);
}

}  // namespace dentwell
