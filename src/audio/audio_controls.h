#pragma once

#include <string_view>

#include "framework/widgets/button_click_handler.h"

namespace dentwell {

class Slider;

/// A master volume slider that remembers its place under a key of its own.
class VolumeSettings : public Component {
public:
    static constexpr std::string_view SettingsVolumeKey = "GameVolume";

    void Describe(Fields& fields) override;
    void Set(float volume);

private:
    void Start() override;

    Ref<Slider> slider;
};

/// Sliders for the master and the music volume. What they set lasts until the game quits.
class AudioSettingsManager : public Component {
public:
    void Describe(Fields& fields) override;
    static void ChangeSoundsVolume(float value);
    static void ChangeMusicVolume(float value);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Slider> soundsVolume;
    Ref<Slider> musicVolume;
};

namespace Zelq {

/// A toggle that is on while its thing is off. Only `Sounds` and `Vibro` are stored.
class AudioToggle : public ToggleButton {
public:
    enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

    void Describe(Fields& fields) override;
    void SetValues();

private:
    void Awake() override;
    void OnEnable() override { SetValues(); }
    void OnValueChanged(bool on) override;
    bool IsSwitchedOff() const;

    Toggles ToggleType = Toggles::Sounds;
    bool active = false;  // changes come from the player
};

}  // namespace Zelq
}  // namespace dentwell
