#pragma once

#include <string>
#include <vector>

#include "audio/playing_sound.h"
#include "platform/content/asset.h"
#include "platform/scene/component.h"

namespace dentwell {

class AudioClip;
class ParticleSystem;
class PopUpRichText;
class WarningFade;

namespace Vorn {
class CarController;
class VehicleDamageController;
}  // namespace Vorn

enum class BossSateType { Normal, Angry, Rage };

/// How the devil truck drives in one of its moods, and how it says so.
struct BossStateConfig {
    float maxSpeed = 100;   // km/h, the engine's top speed
    float fadeTime = 0.5f;  // seconds of each leg of the alert's pulse
    float fadeEndValue = 0.25f;
    std::string popUpMessage;  // a key of the texts; empty shows nothing
    int fadeAlertLoops = 2;    // legs: 2 is there and back once

    void Describe(Fields& fields);
    float MaxSpeed() const { return maxSpeed; }
    float FadeTime() const { return fadeTime; }
    float FadeEndValue() const { return fadeEndValue; }
    const std::string& PopUpMessage() const { return popUpMessage; }
    int FadeAlertLoops() const { return fadeAlertLoops; }
};

/// Taunts in the devil's voice: every half minute, and once more at the first crash between two.
class BossVoicePlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void StartVoice();
    void StopVoice();

private:
    void OnDisable() override;
    Routine Timed();
    void PlayFraze();
    void BossHit();

    std::vector<Asset<AudioClip>> clips;
    Ref<Vorn::VehicleDamageController> bossDamageReceiver;
    float voiceCooldown = 30;  // seconds

    RoutineHandle voice;
    Zelq::PlayingSound playingSound;
    bool isHit = false;
};

/// The devil truck: it turns up on a circle round the arena, hunts the player and grows angrier with time.
class BossController : public Component {
public:
    static constexpr std::string_view NearMeassage = "DEVIL TRUCK IS NEAR!";
    static constexpr std::string_view HereMeassage = "DEVIL TRUCK IS HERE!";

    void Describe(Fields& fields) override;

    void ActivateBoss();
    void ShowNearMessage();
    void StopActivity();
    void SpawnAtRandomPosition();
    void ChangeBossState(BossSateType state);
    /// An empty message shows nothing.
    void ShowPopUpMessage(std::string_view message);

    bool IsActive() const { return active; }
    BossSateType State() const { return state; }
    Vorn::CarController& BossCar() const { return *bossCar; }

private:
    Routine Moods();

    Ref<Vorn::CarController> bossCar;
    Ref<GameObject> bossSFX;  // the truck's sounds
    Ref<WarningFade> fadeEffect;
    Ref<PopUpRichText> popUpText;
    Ref<BossVoicePlayer> bossVoicePlayer;
    float angryTime = 120;  // seconds in the normal mood
    float rageTime = 60;    // seconds angry
    Vec3 spawnCircleCenter;
    float spawnCircleRadius = 0;  // metres
    Ref<Transform> teleportVFXPoint;
    Ref<ParticleSystem> teleportVFX;
    BossStateConfig normalConfig;
    BossStateConfig angryConfig;
    BossStateConfig rageConfig;

    RoutineHandle moods;
    BossSateType state = BossSateType::Normal;
    bool active = false;
};

}  // namespace dentwell
