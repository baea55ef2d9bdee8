/*
 * Drives a car's sounds from the state of its engine. Start finds the car and silences what its
 * engine lacks; after that each frame sets the engine and turbo pitch from the present values and
 * matches the boost sound to the boost. Backfires come by event instead, so they can sound between
 * frames. Blow-offs and backfires are one-shots on a shared source, which lets them overlap.
 */
#include "platform/prelude.h"
#include "platform/sound/audio_source.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/effects/vehicle_sfx.h"

namespace dentwell::Vorn {
namespace {

/// Adds the engine, the turbo, the boost and backfires.
class CarSFX : public VehicleSFX {
public:
    void Describe(Fields& fields) override {
        VehicleSFX::Describe(fields);
        fields.Required("EngineSource", engineSource);
        fields.Required("OtherEffectsSource", otherEffectsSource);
        fields.Optional("MinEnginePitch", minEnginePitch);
        fields.Optional("MaxEnginePitch", maxEnginePitch);
        fields.Optional("TurboSource", turboSource);
        fields.Optional("TurboBlowOffClip", turboBlowOffClip);
        fields.Optional("MaxBlowOffVolume", maxBlowOffVolume);
        fields.Optional("MinTimeBetweenBlowOffSounds", minTimeBetweenBlowOffSounds);
        fields.Optional("MaxTurboVolume", maxTurboVolume);
        fields.Optional("MinTurboPith", minTurboPitch);
        fields.Optional("MaxTurboPith", maxTurboPitch);
        fields.Optional("BoostSource", boostSource);
        fields.Optional("BackFireClips", backFireClips);
    }

private:
    void Start() override {
        VehicleSFX::Start();
        car = vehicle.As<CarController>();
        if (!car) {
            Log::Error("[{}] CarSFX without CarController in parent", Name());
            // Update reads the car without a test, so the component must not go on running without
            // one.
            return SetEnabled(false);
        }
        // UpdateBoost and UpdateTurbo return early when the engine lacks the feature, so a source
        // that is already playing has to be stopped here.
        if (boostSource && !car->Engine.EnableBoost) boostSource->Stop();
        if (turboSource && !car->Engine.EnableTurbo) turboSource->Stop();
        UpdateTurbo();
        UpdateBoost();
        car->BackFireAction.Add(this, &CarSFX::PlayBackfire);
    }

    void Update() override {
        VehicleSFX::Update();
        UpdateTurbo();
        UpdateBoost();
        // With limits of 1000 and 7000 rpm, 4000 rpm is 0.5, which the default pitches turn into
        // 1.0.
        const float revs = InverseLerp(car->MinRPM(), car->MaxRPM(), car->EngineRPM());
        engineSource->SetPitch(Lerp(minEnginePitch, maxEnginePitch, revs));
    }

    void UpdateTurbo() {
        constexpr float kSpooled = 0.2f, kLifted = 0.2f;
        if (!car->Engine.EnableTurbo || !turboSource) return;
        const float turbo = car->CurrentTurbo();
        turboSource->SetVolume(Clamp01(turbo) * maxTurboVolume);
        turboSource->SetPitch(Lerp(minTurboPitch, maxTurboPitch, turbo));

        const bool throttleShut = car->CurrentAcceleration() < kLifted || car->InChangeGear();
        // The pressure takes many frames to fall after the throttle shuts, and the test holds for
        // all of them; the interval keeps that to one sound instead of one a frame. Unscaled time
        // keeps the interval the same in slow motion.
        if (turbo > kSpooled && throttleShut && Time::UnscaledNow() - lastBlowOffTime > minTimeBetweenBlowOffSounds) {
            // Volume follows the pressure being let go: 0.8 of turbo at the default maximum plays
            // at 0.4.
            otherEffectsSource->PlayOneShot(turboBlowOffClip, maxBlowOffVolume * turbo);
            lastBlowOffTime = Time::UnscaledNow();
        }
    }

    void UpdateBoost() {
        // Acts only when sound and boost disagree, so Play does not restart the clip each frame. A
        // clip that runs out during a boost is started again.
        if (!car->Engine.EnableBoost || !boostSource || car->InBoost() == boostSource->IsPlaying()) return;
        if (car->InBoost()) {
            boostSource->Play();
        } else {
            boostSource->Stop();
        }
    }

    void PlayBackfire() {
        // An empty list has no index to draw.
        if (backFireClips.empty()) return;
        otherEffectsSource->PlayOneShot(backFireClips[Random().Range(0, static_cast<int>(backFireClips.size()))]);
    }

    Ref<AudioSource> engineSource;
    Ref<AudioSource> turboSource;
    Ref<AudioSource> boostSource;
    Ref<AudioSource> otherEffectsSource;
    Asset<AudioClip> turboBlowOffClip;
    std::vector<Asset<AudioClip>> backFireClips;
    float minEnginePitch = 0.5f;
    float maxEnginePitch = 1.5f;
    float maxBlowOffVolume = 0.5f;
    float minTimeBetweenBlowOffSounds = 1;  // real seconds
    float maxTurboVolume = 0.5f;
    float minTurboPitch = 0.5f;
    float maxTurboPitch = 1.5f;

    Ref<CarController> car;
    float lastBlowOffTime = 0;
};

const Registered<CarSFX> kTypes;

}  // namespace
}  // namespace dentwell::Vorn
