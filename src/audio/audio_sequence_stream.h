#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_handler.h"

namespace dentwell::Zelq {

/// Clips played one after another on one stream, with pauses before and after them, so many times over.
class AudioSequenceStream {
public:
    explicit AudioSequenceStream(const AudioHandler& handler);

    /// Completes the stream after the last pass.
    static Routine Run(std::shared_ptr<AudioSequenceStream> sequence, std::shared_ptr<AudioStream> stream);
    /// A missing clip has an empty one.
    std::vector<std::string> ClipNames() const;

    const float length;  // of one pass, in seconds
    int repeats;         // passes left; negative never ends

private:
    Routine PlayPass(AudioStream* stream) const;

    AudioClips clips;
    std::vector<float> intervals;
};

}  // namespace dentwell::Zelq
