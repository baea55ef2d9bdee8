#include "audio/click_sounds.h"

#include "audio/audio_controller.h"
#include "audio/sound_names.h"
#include "audio/vibration.h"
#include "framework/settings/zelq_settings.h"
#include "platform/content/registry.h"

namespace dentwell {
namespace {

constexpr int kClickBuzz = 20;  // milliseconds

const Registered<SliderClickSound, Zelq::ButtonClickSound> kTypes;

}  // namespace

void SliderClickSound::OnPointerUp(const PointerEventData&) { Zelq::AudioController::PlaySound(SoundNames::Click); }

void Zelq::ButtonClickSound::Play() {
    AudioController::Play(ZelqSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(kClickBuzz);
}

}  // namespace dentwell
