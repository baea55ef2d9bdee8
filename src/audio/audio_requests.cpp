// The operations of AudioControllerBase that turn names and clips into requests.
#include "audio/audio_controller_base.h"
#include "audio/audio_log.h"
#include "framework/utils/utils.h"
#include "platform/core/text.h"

namespace dentwell::Zelq::AudioControllerBase {
namespace {

// Splits the list into clips and the silence before each: {"||0.5", "a", "||1", "||0.5", "b",
// "||2"} gives the clips a and b with the intervals 0.5, 1.5 and 2.
AudioHandler Queue(const SoundNameList& items) {
    AudioClips clips;
    std::vector<float> intervals;
    float pause = 0;
    for (const std::string_view item : items) {
        if (item.starts_with(PAUSE)) {
            // Pauses in a row add up, and one without a readable number counts as 0.
            pause += static_cast<float>(ParseNumber(Trim(item.substr(PAUSE.size()))).value_or(0));
        } else if (auto clip = GetSound(item)) {
            // Both lists grow together, which keeps their indices matched. A name that is not
            // found adds to neither, and the pause before it carries over to the next clip.
            intervals.push_back(std::exchange(pause, 0.0f));
            clips.push_back(std::move(clip));
        }
    }
    if (clips.empty()) {
        AudioLog::Error("No sound was found for a queue! Sound Names: {}", Utils::ConvertToString(items));
        return {};
    }
    if (pause > 0) intervals.push_back(pause);
    // Each clip has brought an interval, if only 0, so even a queue left with one clip plays as a
    // sequence.
    return AudioHandler(std::move(clips)).Intervals(std::move(intervals));
}

// The group and the duplicate rule must be set before Start, which reads them.
PlayingSound PlayOnce(AudioHandler request, StreamGroup group, float volume, bool loop) {
    return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

AudioHandler Play(std::string_view name) {
    const Asset<AudioClip> clip = GetSound(name);
    // An unknown name gives an empty request, so chained calls still work and its actions run on
    // the next frame.
    return clip ? AudioHandler(AudioClips{clip}) : AudioHandler();
}

AudioHandler Play(const SoundNameList& names) {
    // A single name avoids the queue and its intervals, so the clip plays directly and can use a
    // start time.
    if (!names.empty()) return names.size() == 1 ? Play(names.front()) : Queue(names);
    AudioLog::Error("ArgumentNull - Audio clip names can not be empty!");
    return {};
}

AudioHandler Play(const Asset<AudioClip>& clip) { return Play(AudioClips{clip}); }

AudioHandler Play(const AudioClips& clips) {
    if (clips.empty()) {
        AudioLog::Error("ArgumentNull - AudioClips can not be empty!");
    } else if (!clips.front()) {
        // Only the first clip is checked; a sequence passes over later ones that are missing.
        AudioLog::Error("A missing clip was asked to play");
    } else {
        return AudioHandler(clips);
    }
    return {};
}

AudioHandler PlayRandom(const SoundNameList& names) { return Play(Utils::GetRandomElement(names)); }
AudioHandler PlayRandom(const AudioClips& clips) { return Play(Utils::GetRandomElement(clips)); }

PlayingSound PlayMusic(std::string_view name, float volume, bool loop) {
    return PlayOnce(Play(name), StreamGroup::MUSIC, volume, loop);
}

PlayingSound PlayMusic(const Asset<AudioClip>& clip, float volume, bool loop) {
    return PlayOnce(Play(clip), StreamGroup::MUSIC, volume, loop);
}

PlayingSound PlayVoice(std::string_view name, float volume_override, bool loop) {
    return PlayOnce(Play(name), StreamGroup::VOICE, volume_override, loop);
}

}  // namespace dentwell::Zelq::AudioControllerBase
