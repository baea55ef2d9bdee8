/*
 * Plays a list of clips in turn on one stream. The constructor copies what it needs from the
 * request, Run repeats PlayPass and then completes the stream, and the count of passes may be
 * changed meanwhile.
 */
#include "audio/audio_sequence_stream.h"

#include "audio/audio_stream.h"

namespace dentwell::Zelq {

AudioSequenceStream::AudioSequenceStream(const AudioHandler& handler)
    : length(handler.CalculateFullLength()),
      repeats(handler.repeats),
      clips(handler.audio_clips),
      intervals(handler.intervals) {}

Routine AudioSequenceStream::Run(std::shared_ptr<AudioSequenceStream> sequence, std::shared_ptr<AudioStream> stream) {
    for (;;) {
        co_await sequence->PlayPass(stream.get());
        // Both 0 and 1 end here after one pass; 3 counts down to 2 and 1, giving three passes.
        if (sequence->repeats == 0 || sequence->repeats == 1 || !stream->src) break;
        if (sequence->repeats > 0) --sequence->repeats;
    }
    stream->CompleteStream();
}

Routine AudioSequenceStream::PlayPass(AudioStream* stream) const {
    for (std::size_t index = 0;; ++index) {
        if (index < intervals.size()) {
            const auto wait = stream->IgnoresPause() ? &RealSeconds : &Seconds;
            co_await wait(intervals[index]);
        }
        // The index goes one past the last clip so that a closing pause is waited out first.
        if (index == clips.size()) co_return;
        if (clips[index] && stream->src) {
            stream->src->SetClip(clips[index]);
            stream->src->Play();
            // A pause may have come during the silence, and Play would break it.
            if (stream->paused) stream->src->Pause();
        }
        co_await stream->WaitForEndAudio();
    }
}

std::vector<std::string> AudioSequenceStream::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& clip : clips) names.push_back(clip ? clip->Name() : "");
    return names;
}

}  // namespace dentwell::Zelq
