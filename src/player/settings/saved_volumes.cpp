#include "audio/audio_controller.h"
#include "audio/audio_controls.h"
#include "platform/prelude.h"
#include "platform/storage/preferences.h"
#include "platform/ui/slider.h"

namespace dentwell {
namespace {

/// Brings back the volumes of the last run. `VolumeSettings` stores the master volume, and this the music's.
class SavedVolumes : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("musicVolume", musicVolume); }
    /// The sliders read the volumes as they wake.
    int ExecutionOrder() const override { return -1; }

private:
    static constexpr std::string_view kMusicKey = "MusicVolume";

    void Awake() override {
        if (Preferences::HasKey(VolumeSettings::SettingsVolumeKey) && !Zelq::AudioController::IsMuted()) {
            AudioSettingsManager::ChangeSoundsVolume(Preferences::GetFloat(VolumeSettings::SettingsVolumeKey));
        }
        if (Preferences::HasKey(kMusicKey)) AudioSettingsManager::ChangeMusicVolume(Preferences::GetFloat(kMusicKey));
    }
    void Start() override {
        musicVolume->onValueChanged.Add(this, [](float volume) { Preferences::SetFloat(kMusicKey, volume); });
    }

    Ref<Slider> musicVolume;
};

const Registered<SavedVolumes> kTypes;

}  // namespace
}  // namespace dentwell
