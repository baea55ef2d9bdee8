/*
 * Tracks how far a clip and its one-shots have played, and turns them into voices for the mixer.
 * Play and PlayOneShot put the source on the mixer's list; from then on the mixer calls Advance to
 * move the positions and ListVoices to collect what is heard. Positions move whether or not there
 * is an output.
 */
#include "platform/sound/audio_source.h"

#include "platform/prelude.h"
#include "platform/sound/audio_listener.h"
#include "platform/sound/mixer.h"

namespace dentwell {
namespace {

constexpr float kSlowestPitch = 0.01f;
constexpr float kFadeOutFrom = 0.6f;  // of the greatest distance
constexpr float kWidestPan = 0.85f;   // leaves a little in the far ear

const Registered<AudioSource> kTypes;

// A pause or hold of the listener leaves IsPlaying true, so the object outlasts it and finishes
// its sound afterwards.
Routine DestroyWhenSilent(Ref<AudioSource> source) {
    while (source->IsPlaying()) co_await NextFrame();
    Destroy(source->gameObject());
}

}  // namespace

void AudioSource::PlayClipAtPoint(const Asset<AudioClip>& clip, Vec3 point, float volume) {
    if (!clip) return;
    const auto source = GameObject::Create("One shot audio")->AddComponent<AudioSource>();
    source->transform().SetPosition(point);
    source->SetSpatialBlend(1);
    source->PlayOneShot(clip, volume);
    source->StartRoutine(DestroyWhenSilent(source));
}

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", main.clip);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("loop", loop);
    fields.Optional("mute", mute);
    fields.Optional("playOnAwake", playOnAwake);
    fields.Optional("spatialBlend", spatialBlend);
    fields.Optional("minDistance", minDistance);
    fields.Optional("maxDistance", maxDistance);
    fields.Optional("ignoreListenerPause", ignoreListenerPause);
    fields.Optional("output", output);
    fields.Operation("Play", this, &AudioSource::Play);
    fields.Operation("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

bool AudioSource::CanPlay() const { return IsEnabled() && gameObject().ActiveInHierarchy(); }

void AudioSource::Play() {
    if (!main.clip || !CanPlay()) return;
    // A clip under way, even a paused one, starts over, while a stopped one keeps its position.
    // Either way SetTime gives it a new voice id.
    SetTime(playing ? 0 : Time());
    playing = true;
    paused = false;
    Mixer::Get().Add(*this);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale) {
    if (!shot || !CanPlay()) return;
    // Each shot has its own id, so the same clip can overlap itself.
    oneShots.push_back({.clip = shot, .volumeScale = volumeScale, .id = Mixer::Get().NewVoiceId()});
    Mixer::Get().Add(*this);
}

void AudioSource::Stop() {
    // Cleared first, because Rewind keeps the pause for as long as one-shots remain.
    oneShots.clear();
    Rewind();
}

void AudioSource::Rewind() {
    playing = false;
    paused = paused && !oneShots.empty();
    main.position = 0;
}

void AudioSource::SetTime(float seconds) {
    main.position = main.clip ? Clamp(seconds, 0, main.clip->Length()) : 0;
    main.id = Mixer::Get().NewVoiceId();
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    // Setting the same clip again lets it play on undisturbed.
    if (clip == main.clip) return;
    Rewind();
    main.clip = std::move(clip);
}

void AudioSource::SetDistances(float min, float max) {
    minDistance = min;
    maxDistance = max;
}

bool AudioSource::IsFrozen() const {
    return paused || std::abs(pitch) < kSlowestPitch || AudioListener::IsHeld() ||
           (AudioListener::IsPaused() && !ignoreListenerPause);
}

void AudioSource::Advance(float seconds) {
    if (IsFrozen()) return;
    // At pitch 2, a step of 0.02 seconds moves the position by 0.04.
    const auto reachesEnd = [step = seconds * std::abs(pitch)](Playback& playback, bool looping) {
        playback.position += step;
        // Wrapping carries the overshoot along: 3.1 in a clip of 3 seconds becomes 0.1, so a loop
        // never reaches the end test.
        if (looping) playback.position = std::fmod(playback.position, playback.clip->Length());
        if (playback.position < playback.clip->Length()) return false;
        Mixer::Get().VoiceEnded(playback.id);
        return true;
    };
    std::erase_if(oneShots, [&](Playback& shot) { return reachesEnd(shot, false); });
    if (playing && reachesEnd(main, loop)) Rewind();
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) return 1;
    // With distances 8 and 150 the fade begins at 90. At 120 the gain is 8 / 120 times one half,
    // about 0.033.
    return minDistance / distance * (1 - InverseLerp(maxDistance * kFadeOutFrom, maxDistance, distance));
}

void AudioSource::ListVoices(const Pose& ear, std::vector<Voice>& voices) const {
    // A muted source still advances, so it is heard further on when unmuted.
    if (mute || IsFrozen()) return;
    const Vec3 place = ear.ToLocal(transform().Position());
    const float gain = volume * AudioListener::Volume() * (output ? output->Gain() : 1) *
                       Lerp(1, Attenuation(Length(place)), spatialBlend);
    // Only left and right are told apart, and a source at the ear itself is central.
    const float pan = place.x / std::max(Length(place), 1.0f) * spatialBlend * kWidestPan;
    // The forward part brings the direction to length one: a pan of 0.85 leaves about 0.53.
    const Vec3 direction{pan, 0, std::sqrt(1 - Square(pan))};
    const auto list = [&](const Playback& playback, bool looping) {
        voices.push_back({playback.id, playback.clip.Shared(), playback.position, gain * playback.volumeScale,
                          std::abs(pitch), looping, direction});
    };
    if (playing) list(main, loop);
    for (const Playback& shot : oneShots) list(shot, false);
}

}  // namespace dentwell
