/*
 * Turns pointer events on interface controls into a sound, and for buttons also a short vibration.
 * Both components first ask whether the control beside them is interactable, then go through
 * PlayInterfaceSound.
 */
#include "audio/click_sounds.h"

#include "audio/audio_controller.h"
#include "audio/sound_names.h"
#include "audio/vibration.h"
#include "framework/localization/localization_manager.h"
#include "framework/settings/zelq_settings.h"
#include "platform/content/registry.h"
#include "platform/ui/selectable.h"

namespace dentwell {
namespace {

constexpr int kClickBuzz = 20;  // milliseconds

// An object without a Selectable counts as clickable, so the components also work on plain
// objects.
bool MayClick(const Component& source) {
    const Ref<Selectable> control = source.GetComponent<Selectable>();
    return !control || control->IsInteractable();
}

const Registered<SliderClickSound, Zelq::ButtonClickSound> kTypes;

}  // namespace

// A control may be pressed, or a pop-up shown, while the game is still starting.
void PlayInterfaceSound(std::string_view name) {
    if (Zelq::LocalizationManager::HasSounds()) Zelq::AudioController::Play(name).IgnorePause(true).Start();
}

void SliderClickSound::OnPointerUp(const PointerEventData&) {
    if (MayClick(*this)) PlayInterfaceSound(SoundNames::Click);
}

void Zelq::ButtonClickSound::OnPointerClick(const PointerEventData&) {
    if (MayClick(*this)) Play();
}

// Makes no check of a control, as it can be called without one. The vibration comes even when the
// sounds are not there yet.
void Zelq::ButtonClickSound::Play() {
    PlayInterfaceSound(ZelqSettings::settings().click_btn_sound);
    Vibration::Vibrate(kClickBuzz);
}

}  // namespace dentwell
