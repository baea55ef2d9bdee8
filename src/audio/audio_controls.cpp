/*
 * Connects settings widgets to the audio controller. The two slider components pass volumes
 * straight on to it, and of these only VolumeSettings also stores its value as a preference. The
 * toggle reads the current state back through SetValues when enabled, and from then on turns the
 * player's changes into mutes or a vibration setting.
 */
#include "audio/audio_controls.h"

#include "audio/audio_controller.h"
#include "audio/audio_stream_container.h"
#include "audio/vibration.h"
#include "platform/prelude.h"
#include "platform/storage/preferences.h"
#include "platform/ui/slider.h"

namespace dentwell {

const Registered<VolumeSettings, AudioSettingsManager, Zelq::AudioToggle> kTypes;

void VolumeSettings::Describe(Fields& fields) { fields.Required("Slider", slider); }

void VolumeSettings::Start() {
    slider->onValueChanged.Add(this, &VolumeSettings::Set);
    // On the first run Set applies full volume and writes the key, so later starts take the other
    // way.
    if (!Preferences::HasKey(SettingsVolumeKey)) return Set(1);
    slider->SetValueWithoutNotify(Preferences::GetFloat(SettingsVolumeKey));
}

void VolumeSettings::Set(float volume) {
    // Set itself listens to this slider, so the handle is moved without a notification that would
    // call it again.
    slider->SetValueWithoutNotify(volume);
    Zelq::AudioController::SetVolume(volume);
    Preferences::SetFloat(SettingsVolumeKey, volume);
}

void AudioSettingsManager::Describe(Fields& fields) {
    fields.Required("soundsVolume", soundsVolume);
    fields.Required("musicVolume", musicVolume);
}

void AudioSettingsManager::ChangeSoundsVolume(float value) { Zelq::AudioController::SetVolume(value); }

void AudioSettingsManager::ChangeMusicVolume(float value) {
    Zelq::AudioController::SetStreamsVolume(Zelq::StreamGroup::MUSIC, value);
}

void AudioSettingsManager::Awake() {
    // The listeners are added in OnEnable, after this, so filling the sliders does not send the
    // values back to the controller.
    soundsVolume->SetValue(Zelq::AudioController::GetVolume());
    musicVolume->SetValue(Zelq::AudioController::GetGroupVolume(Zelq::StreamGroup::MUSIC));
}

void AudioSettingsManager::OnEnable() {
    soundsVolume->onValueChanged.Add(this, &ChangeSoundsVolume);
    musicVolume->onValueChanged.Add(this, &ChangeMusicVolume);
}

void AudioSettingsManager::OnDisable() {
    if (soundsVolume) soundsVolume->onValueChanged.RemoveAll(this);
    if (musicVolume) musicVolume->onValueChanged.RemoveAll(this);
}

namespace Zelq {
namespace {

using Toggles = AudioToggle::Toggles;

/// Null for a toggle that stands for no group.
AudioStreamContainer* GroupOf(Toggles type) {
    if (type == Toggles::FX) return &Container(StreamGroup::FX);
    if (type == Toggles::Music) return &Container(StreamGroup::MUSIC);
    return type == Toggles::Voice ? &Container(StreamGroup::VOICE) : nullptr;
}

}  // namespace

void AudioToggle::Describe(Fields& fields) {
    ToggleButton::Describe(fields);
    fields.Required("ToggleType", ToggleType);
}

void AudioToggle::Awake() {
    if (ToggleType == Toggles::MusicDeprecated || (ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform())) {
        return gameObject().SetActive(false);
    }
    ToggleButton::Awake();
}

void AudioToggle::SetValues() {
    if (!toggle) return;
    // Lowered while code moves the toggle, so that OnValueChanged ignores it; otherwise merely
    // showing a muted state would mute and save again.
    active = false;
    SetToggle(IsSwitchedOff());
    active = true;
}

bool AudioToggle::IsSwitchedOff() const {
    if (ToggleType == Toggles::Sounds) return AudioController::IsMuted();
    if (ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
    const AudioStreamContainer* group = GroupOf(ToggleType);
    return group && group->IsMuted();
}

void AudioToggle::OnValueChanged(bool on) {
    if (!active) return;
    // The switch is inverted: turning it on mutes, so vibration gets the opposite, and on = true
    // calls SetEnabled(false).
    if (ToggleType == Toggles::Sounds) AudioController::Mute(on, true);
    if (ToggleType == Toggles::Vibro) Vibration::SetEnabled(!on, true);
    if (AudioStreamContainer* group = GroupOf(ToggleType)) group->Mute(on);
}

}  // namespace Zelq
}  // namespace dentwell
