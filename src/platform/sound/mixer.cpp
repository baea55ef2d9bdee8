/*
 * Keeps the list of sources under way, advances them on unscaled time in the input phase and hands
 * their voices to the output after late update. Without an output only the mixing is skipped, so
 * sounds still end on time.
 */
#include "platform/sound/mixer.h"

#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/sound/audio_listener.h"
#include "platform/sound/audio_source.h"

namespace dentwell {
namespace {

constexpr float kQuietestGain = 0.0005f;
constexpr int kAfterCameras = 100;

void OpenSoundCard() {
    if (Engine::Options().display != Display::Window) return;
    Mixer::Get().output = SoundOutput::OpenSoundCard();
    if (!Mixer::Get().output) Log::Warning("No sound device: the game will be silent");
}

Pose EarPose() {
    if (const auto listener = AudioListener::Current()) return listener->transform().WorldPose();
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->transform().WorldPose() : Pose{};
}

const Hook kOpen{Phase::EngineStart, "sound card", &OpenSoundCard};
const Hook kAdvance{Phase::Input, "sound clock", [] { Mixer::Get().Advance(Time::UnscaledDelta()); }, -1};
const Hook kMix{Phase::AfterLateUpdate, "sound", [] { Mixer::Get().Mix(); }, kAfterCameras};

}  // namespace

Mixer& Mixer::Get() { return RunState<Mixer>(); }

void Mixer::Add(AudioSource& source) {
    // The flag keeps a source from being listed twice, however many shots it starts.
    if (!std::exchange(source.mixed, true)) sounding.emplace_back(source);
}

void Mixer::VoiceEnded(std::uint64_t id) const {
    // Reached only when a sound plays to its end; a stopped one is merely absent from the next
    // list.
    if (output) output->LetRingOut(id);
}

void Mixer::Advance(float seconds) {
    std::erase_if(sounding, [seconds](const Ref<AudioSource>& source) {
        if (!source) return true;
        source->Advance(seconds);
        // Paused sources stay listed, so UnPause need not add them again.
        source->mixed = source->IsPlaying() || source->IsPaused();
        return !source->mixed;
    });
}

void Mixer::Mix() {
    if (!output) return;
    const Pose ear = EarPose();
    voices.clear();
    for (const auto& source : sounding) {
        if (source) source->ListVoices(ear, voices);
    }
    // Written as a negation so that a gain that is not a number is dropped too.
    std::erase_if(voices, [](const Voice& voice) { return !(voice.gain >= kQuietestGain); });
    if (voices.size() > SoundOutput::kMaxVoices) {
        // Over the limit, the loudest voices stay.
        std::ranges::stable_sort(voices, std::greater(), &Voice::gain);
        voices.resize(SoundOutput::kMaxVoices);
    }
    output->Play(voices);
}

}  // namespace dentwell
