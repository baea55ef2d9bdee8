/*
 * Holds volume, pause and hold for the whole output in one record per run, which sources consult
 * as they advance and list their voices. Listeners only enter and leave a list that yields the
 * ear.
 */
#include "platform/sound/audio_listener.h"

#include "platform/prelude.h"
#include "platform/scene/enabled_list.h"

namespace dentwell {
namespace {

struct Listening {
    float volume = 1;
    bool paused = false;
    // Kept apart from paused, so lifting the hold leaves the game's own pause as it was.
    bool held = false;
};

const Registered<AudioListener> kTypes;

}  // namespace

float AudioListener::Volume() { return RunState<Listening>().volume; }
void AudioListener::SetVolume(float volume) { RunState<Listening>().volume = Clamp01(volume); }
bool AudioListener::IsPaused() { return RunState<Listening>().paused; }
void AudioListener::SetPaused(bool paused) { RunState<Listening>().paused = paused; }
bool AudioListener::IsHeld() { return RunState<Listening>().held; }
void AudioListener::SetHeld(bool held) { RunState<Listening>().held = held; }

Ref<AudioListener> AudioListener::Current() {
    const auto& enabled = EnabledList<AudioListener>::All();
    return enabled.empty() ? nullptr : enabled.back();
}

void AudioListener::OnEnable() { EnabledList<AudioListener>::Add(this); }
void AudioListener::OnDisable() { EnabledList<AudioListener>::Remove(this); }

}  // namespace dentwell
