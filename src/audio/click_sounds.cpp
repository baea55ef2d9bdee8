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

/// Every control of the kit clicks, and one may be pressed while the game is still starting.
bool MayClick(const Component& source) {
    const Ref<Selectable> control = source.GetComponent<Selectable>();
    return Zelq::LocalizationManager::HasSounds() && (!control || control->IsInteractable());
}

const Registered<SliderClickSound, Zelq::ButtonClickSound> kTypes;

}  // namespace

void SliderClickSound::OnPointerUp(const PointerEventData&) {
    if (MayClick(*this)) Zelq::AudioController::PlaySound(SoundNames::Click);
}

void Zelq::ButtonClickSound::OnPointerClick(const PointerEventData&) {
    if (MayClick(*this)) Play();
}

void Zelq::ButtonClickSound::Play() {
    AudioController::Play(ZelqSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(kClickBuzz);
}

}  // namespace dentwell
