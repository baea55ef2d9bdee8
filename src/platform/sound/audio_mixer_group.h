#pragma once

#include "platform/content/asset.h"

namespace dentwell {

/// A fader shared by the sources that name it as their `output`.
class AudioMixerGroup : public Resource {
public:
    void Describe(Fields& fields) override;
    /// Its own volume times that of the groups it feeds.
    float Gain() const { return volume * (output ? output->Gain() : 1); }

    float volume = 1;

private:
    Asset<AudioMixerGroup> output;
};

}  // namespace dentwell
