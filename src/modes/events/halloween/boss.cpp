/*
 * Puts a boss car on a circle around a fixed centre and makes it angrier as time passes, while a
 * separate component plays taunts on a timer or when the car is hit. Activation places the car,
 * applies the first state and then starts two independent routines, one for the voice and one for
 * the moods. StopActivity ends both, so a later mood change cannot restart the screen effect. A
 * state is a config of top speed, message and fade pulse, applied in one place.
 */
#include "modes/events/halloween/boss.h"

#include <numbers>

#include "audio/audio_controller.h"
#include "framework/localization/localization_manager.h"
#include "modes/events/halloween/floating_reward.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "platform/sound/audio_clip.h"
#include "player/widgets/notices.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/drivers/pursuit_ai_control.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {

const Registered<BossVoicePlayer, BossController> kTypes;

void BossStateConfig::Describe(Fields& fields) {
    fields.Optional("maxSpeed", maxSpeed);
    fields.Optional("fadeTime", fadeTime);
    fields.Optional("fadeEndValue", fadeEndValue);
    fields.Optional("popUpMessage", popUpMessage);
    fields.Optional("fadeAlertLoops", fadeAlertLoops);
}

void BossVoicePlayer::Describe(Fields& fields) {
    fields.Required("_clips", clips);
    fields.Required("_bossDamageReceiver", bossDamageReceiver);
    fields.Optional("voiceCooldown", voiceCooldown);
}

void BossVoicePlayer::StartVoice() {
    // Removing first keeps a second start from registering the listener twice, which would call
    // BossHit twice for one hit.
    bossDamageReceiver->OnCarHitStart.Remove(this, &BossVoicePlayer::BossHit);
    bossDamageReceiver->OnCarHitStart.Add(this, &BossVoicePlayer::BossHit);
    voice.Stop();
    voice = StartRoutine(Timed());
}

void BossVoicePlayer::StopVoice() {
    if (bossDamageReceiver) bossDamageReceiver->OnCarHitStart.RemoveAll(this);
    playingSound.Stop();
    voice.Stop();
}

void BossVoicePlayer::OnDisable() {
    if (bossDamageReceiver) bossDamageReceiver->OnCarHitStart.RemoveAll(this);
}

Routine BossVoicePlayer::Timed() {
    co_await Seconds(voiceCooldown);
    // Clearing the flag lets the next hit bring a taunt at once. With a cooldown of 10 seconds, a
    // first hit at 4 plays a taunt, further hits until 14 are ignored, and at 14 the timer plays
    // one itself.
    isHit = false;
    // This must stay the last step: PlayFraze stops the routine held in `voice`, which is this
    // very one when the timer makes the call.
    PlayFraze();
}

// The taunts are the truck's own sounds, in the effects group, whatever the player's language.
void BossVoicePlayer::PlayFraze() {
    // The index is not checked against the list, so there must be at least one clip.
    const Asset<AudioClip>& clip = clips[static_cast<std::size_t>(Random().Range(0, static_cast<int>(clips.size())))];
    playingSound = Zelq::AudioController::PlaySound(clip, Zelq::StreamGroup::FX, 1, false);
    voice.Stop();
    voice = StartRoutine(Timed());
}

void BossVoicePlayer::BossHit() {
    if (std::exchange(isHit, true)) return;
    PlayFraze();
}

void BossController::Describe(Fields& fields) {
    fields.Required("bossCar", bossCar);
    fields.Optional("bossSFX", bossSFX);
    fields.Required("fadeEffect", fadeEffect);
    fields.Required("popUpText", popUpText);
    fields.Required("bossVoicePlayer", bossVoicePlayer);
    fields.Optional("angryTime", angryTime);
    fields.Optional("rageTime", rageTime);
    fields.Required("_spawnCircleCenter", spawnCircleCenter);
    fields.Required("_spawnCircleRadius", spawnCircleRadius);
    fields.Optional("_teleportVFXPoint", teleportVFXPoint);
    fields.Optional("_teleportVFX", teleportVFX);
    fields.Optional("normalConfig", normalConfig);
    fields.Optional("angryConfig", angryConfig);
    fields.Optional("rageConfig", rageConfig);
    fields.Operation("ActivateBoss", this, &BossController::ActivateBoss);
    fields.Operation("SpawnAtRandomPosition", this, &BossController::SpawnAtRandomPosition);
}

void BossController::ActivateBoss() {
    active = true;
    SpawnAtRandomPosition();
    ChangeBossState(BossSateType::Normal);
    ShowPopUpMessage(HereMeassage);
    bossVoicePlayer->StartVoice();
    moods = StartRoutine(Moods());
}

Routine BossController::Moods() {
    co_await Seconds(angryTime);
    ChangeBossState(BossSateType::Angry);
    // rageTime counts from the angry state, not from activation: 60 and then 40 seconds would
    // bring rage at 100.
    co_await Seconds(rageTime);
    ChangeBossState(BossSateType::Rage);
}

void BossController::ShowNearMessage() { ShowPopUpMessage(NearMeassage); }

void BossController::ShowPopUpMessage(std::string_view message) {
    if (message.empty()) return;
    // The message is passed as both the key and the fallback, so a key without a translation is
    // shown as it stands.
    popUpText->ShowText(Zelq::LocalizationManager::GetString(message, message));
}

void BossController::StopActivity() {
    fadeEffect->CompleteFadeTween();
    bossVoicePlayer->StopVoice();
    if (bossSFX) bossSFX->SetActive(false);
    if (const auto driver = bossCar->GetComponent<Vorn::PursuitAIControl>()) driver->SetEnabled(false);
    moods.Stop();
    active = false;
}

void BossController::SpawnAtRandomPosition() {
    // The car is inactive while it is moved, and its speeds are zeroed so that it does not carry
    // its old motion to the new place.
    bossCar->gameObject().SetActive(false);
    if (const Ref<Rigidbody> body = bossCar->RB()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    if (teleportVFX && teleportVFXPoint) {
        teleportVFX->transform().SetPosition(teleportVFXPoint->Position());
        teleportVFX->Play();
    }
    const float angle = Random().Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The point lies on the rim, not inside, at the centre's height: centre (10, 5, 20), radius 30
    // and a quarter turn give (10, 5, 50).
    const Vec3 position = spawnCircleCenter + Vec3(std::cos(angle), 0, std::sin(angle)) * spawnCircleRadius;
    Log::Info("SPAWN POINT: ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    bossCar->transform().SetPosition(position);
    bossCar->gameObject().SetActive(true);
}

void BossController::ChangeBossState(BossSateType next) {
    state = next;
    const BossStateConfig& config = next == BossSateType::Rage    ? rageConfig
                                    : next == BossSateType::Angry ? angryConfig
                                                                  : normalConfig;
    ShowPopUpMessage(config.PopUpMessage());
    bossCar->Engine.MaxSpeed = config.MaxSpeed();
    fadeEffect->StartFadePulsation(config.FadeEndValue(), config.FadeTime(), config.FadeAlertLoops());
}

}  // namespace dentwell
