/*
 * Keeps a group's streams in one list and gives out an idle or new one on request. Volume and mute
 * belong to the group, are read from the preferences at construction and are passed on to the
 * streams when they change. Named sounds are stopped through handles collected beforehand, since
 * stopping can alter the list. Event listeners may add to the counts, for sounds played outside
 * the streams.
 */
#include "audio/audio_stream_container.h"

#include "audio/audio_log.h"
#include "audio/audio_stream.h"
#include "framework/events/coroutine_handler.h"
#include "framework/events/next_frame_call.h"
#include "platform/prelude.h"
#include "platform/storage/preferences.h"

namespace dentwell::Zelq {
namespace {

// Each is followed by the group's name.
constexpr const char* kVolumeKey = "zelqgroupvolume";
constexpr const char* kMutedKey = "zelqgroupmuted";

constexpr float kFadeTick = 0.2f;  // real seconds
// Float steps seldom add up to the exact distance; this margin lets the last step land on the
// target without leaving a tiny rest for one more tick.
constexpr float kFadeRounding = 1e-5f;

}  // namespace

std::string GetDefaultNameGroup(int index) {
    const bool named = index >= AudioGroupSettings::FX && index <= AudioGroupSettings::MUSIC;
    return named ? EnumName(static_cast<StreamGroup>(index)) : fmt::format("Id {}", index);
}

// The name is declared first in the class and so is set first; the parent's name and both
// preference keys are built from it. A group with no stored volume starts at 1.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(settings),
      src_parent(GameObject::Create("[" + stream_type_name + "] AudioSources")),
      volume(Preferences::GetFloat(kVolumeKey + stream_type_name, 1)),
      mute(Preferences::GetInt(kMutedKey + stream_type_name) == 1),
      solo_playing(settings.isSoloGroup) {
    DontDestroyOnLoad(*src_parent);
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    if (save_prefs) StoreVolume(value);
    SpreadVolume(value);
    volume = value;
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
    if (duration <= 0) return SetVolume(value, save_prefs);
    if (save_prefs) StoreVolume(value);
    fadeVolumeAction.Stop();
    fadeVolumeAction = CoroutineHandler::Start(FadeVolume(Clamp01(value), duration));
}

// The step is worked out once from the whole distance: from 1 to 0 in one second it is 0.2, giving
// 0.8, 0.6, 0.4, 0.2 and 0. Setting the exact target ends the loop, which compares floats with
// `!=`. The duration must be above 0, which SetVolume sees to.
Routine AudioStreamContainer::FadeVolume(float target, float duration) {
    const float step = std::abs(volume - target) / duration * kFadeTick;
    while (volume != target) {
        volume = std::abs(volume - target) <= step + kFadeRounding ? target : MoveTowards(volume, target, step);
        SpreadVolume(volume);
        co_await RealSeconds(kFadeTick);
    }
}

void AudioStreamContainer::StoreVolume(float value) const {
    Preferences::SetFloat(kVolumeKey + stream_type_name, value);
    NextFrameCall::SavePrefs();
}

void AudioStreamContainer::SpreadVolume(float value) const {
    const float multiplied = value * group_settings.volume_multiplier;
    for (const auto& stream : elements) stream->OnGroupVolume(multiplied);
    TryLogged("Audio group " + stream_type_name, [&] { OnGroupVolumeChanged.Raise(multiplied); });
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        Preferences::SetInt(kMutedKey + stream_type_name, param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // Each stream gets its own switch again, not the group's, so that a sound muted by itself is
    // still muted once the group is unmuted.
    for (const auto& stream : elements) stream->SetMute(stream->mute_self);
    OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
    handle_time_scale = handle;
    for (const auto& stream : elements) {
        if (stream->src) stream->src->SetPitch(stream->pitch_self);
    }
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
    if (snd_name.empty()) return 0;
    AudioLog::Info("StopSound {} with fade {}", snd_name, fade_duration);
    const auto sounds = Matching(snd_name, true);
    for (const PlayingSound& sound : sounds) sound.Stop(fade_duration);
    return Count(OnStopSound, snd_name, static_cast<int>(sounds.size()));
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    const int count = static_cast<int>(elements.size());
    for (const PlayingSound& sound : GetAllPlaying()) sound.Stop(fade_duration);
    Count(OnStopSound, {}, count);
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing) return;
    int count = static_cast<int>(elements.size());
    // The copied list keeps the streams alive and the loop valid while Stop unbinds them. A stream
    // with OnComplete listeners is spared and taken off the count: with three streams and one
    // such, OnStopSound starts from 2.
    for (const auto& stream : Streams(elements)) {
        if (stream->OnComplete.empty()) {
            stream->Stop(0);
            continue;
        }
        --count;
        AudioLog::Error("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                        stream_type_name, stream->GetClipName());
    }
    Count(OnStopSound, {}, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
    if (snd_name.empty()) return false;
    return !Matching(snd_name, searchInWholeSequence).empty() || Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    return std::ranges::any_of(elements, &AudioStream::IsPlaying) || Count(OnSoundPlayingRequest, {}, 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
    const auto sounds = Matching(snd_name, true);
    return sounds.empty() ? PlayingSound() : sounds.front();
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : elements) {
        if (stream->IsPlaying()) sounds.emplace_back(*stream);
    }
    return sounds;
}

std::vector<PlayingSound> AudioStreamContainer::Matching(std::string_view snd_name, bool searchInWholeSequence) const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : elements) {
        if (stream->IsPlayingClip(snd_name, searchInWholeSequence)) sounds.emplace_back(*stream);
    }
    return sounds;
}

// Listeners get the counter by reference and may add to it: with two sounds stopped here and one
// more by a listener, 3 comes back.
int AudioStreamContainer::Count(const CounterCallback& event, std::string_view snd_name, int counter) const {
    TryLogged("Audio group " + stream_type_name, [&] { event.Raise(snd_name, counter); });
    return counter;
}

// Nothing is reserved: until an idle stream starts playing, another call may give the same one.
std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
    for (const auto& stream : elements) {
        if (stream->IsPooled() && !stream->IsPlaying()) return stream;
    }
    AudioLog::Info("Creating new stream on group {}", stream_type_name);
    return AudioStream::Create(src_parent->AddComponent<AudioSource>(), *this);
}

// If the list holds the last shared pointer, the stream is destroyed here, so a caller that goes
// on using it must hold one of its own.
void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    std::erase_if(elements, [&stream](const auto& bound) { return bound.get() == &stream; });
}

}  // namespace dentwell::Zelq
