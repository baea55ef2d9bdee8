/*
 * Turns wheel contact, impacts and scraping into sound for one vehicle. Each frame Update gathers
 * slip and wheel counts per surface, then eases one looping source per surface towards a matching
 * volume. Collision callbacks either play a one-shot clip or refresh a scraping loop, which Update
 * fades out once contacts stop arriving. Further loops are created on demand with the settings of
 * the two authored sources. Start must find the vehicle before anything else can run.
 */
#include "vehicle/effects/vehicle_sfx.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "platform/sound/audio_source.h"
#include "vehicle/driving/vehicle_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

const Registered<VehicleSFX> kTypes;

constexpr float kLoudestSpeed = 30;  // m/s
constexpr float kSkidSlip = 0.4f;
constexpr float kGlancingCosine = 0.2f;
constexpr float kLargestDivider = 40;  // m/s
constexpr float kSilence = 1e-3f;

// The first match wins, so the order of the list matters where ranges overlap. The lower bound is
// included and the upper one is not: with ranges 0 to 10 and 10 to 20, a hit at exactly 10 m/s
// takes the second. The result points into `events`, so it must not outlive a change to that
// vector.
const ColissionEvent* EventFor(const std::vector<ColissionEvent>& events, int layer, float speed) {
    const auto found = std::ranges::find_if(events, [&](const ColissionEvent& event) {
        return event.CollisionMask.Contains(layer) && speed >= event.MinMagnitudeCollision &&
               speed < event.MaxMagnitudeCollision;
    });
    return found == events.end() ? nullptr : &*found;
}

/// A silent, stopped loop beside `model`, heard as that one is.
Ref<AudioSource> AddSourceLike(const AudioSource& model, const Asset<AudioClip>& clip) {
    return model.gameObject().AddComponent<AudioSource>([&](AudioSource& source) {
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetVolume(0);
        source.SetPlayOnAwake(false);
        source.SetSpatialBlend(model.SpatialBlend());
        source.SetDistances(model.MinDistance(), model.MaxDistance());
        source.SetOutput(model.Output());
    });
}

}  // namespace

void ColissionEvent::Describe(Fields& fields) {
    fields.Required("AudioClip", AudioClip);
    fields.Optional("CollisionMask", CollisionMask);
    fields.Optional("MinMagnitudeCollision", MinMagnitudeCollision);
    fields.Optional("MaxMagnitudeCollision", MaxMagnitudeCollision);
}

void VehicleSFX::Describe(Fields& fields) {
    fields.Required("WheelsEffectSourceRef", wheelsEffectSourceRef);
    fields.Required("FrictionEffectSourceRef", frictionEffectSourceRef);
    fields.Optional("MinTimeBetweenCollisions", minTimeBetweenCollisions);
    fields.Optional("DefaultMagnitudeDivider", defaultMagnitudeDivider);
    fields.Optional("DefaultCollisionClip", defaultCollisionClip);
    fields.Optional("CollisionEvents", collisionEvents);
    fields.Optional("PlayFrictionTime", playFrictionTime);
    fields.Optional("DefaultFrictionClip", defaultFrictionClip);
    fields.Optional("FrictionEvents", frictionEvents);
}

void VehicleSFX::Start() {
    vehicle = GetComponentInParent<VehicleController>();
    if (!vehicle) {
        Log::Error("[{}] VehicleSFX without VehicleController in parent", Name());
        // Update dereferences `vehicle` without a check, so the component has to be switched off
        // here.
        return SetEnabled(false);
    }
    vehicle->CollisionAction.Add(this, &VehicleSFX::PlayCollisionSound);
    vehicle->CollisionStayAction.Add(this, &VehicleSFX::PlayFrictionSound);
    wheelsEffectSourceRef->SetVolume(0);
    frictionEffectSourceRef->SetVolume(0);
    frictionEffectSourceRef->Stop();
    // The authored source is the first entry of the pool, so a scrape that uses its clip needs no
    // new source.
    frictionSounds.push_back({frictionEffectSourceRef, Time::Now()});
}

// Loops do not end by themselves, and the sources sit on the authored sources' objects, which need
// not be the object that is going away.
void VehicleSFX::OnDestroy() {
    for (const WheelSoundData& sound : wheelSounds) {
        if (sound.source) sound.source->Stop();
    }
    for (const FrictionSoundData& sound : frictionSounds) {
        if (sound.source) sound.source->Stop();
    }
}

void VehicleSFX::Update() {
    for (const Ref<Wheel>& wheel : vehicle->Wheels) {
        if (wheel->IsDead() || !wheel->IsGrounded() || !wheel->CurrentGroundConfig()) continue;
        // A new surface may make the vector grow, so this reference must not be kept past the
        // current wheel.
        WheelSoundData& sound = WheelSoundOf(wheel->CurrentGroundConfig());
        ++sound.wheelsCount;
        sound.slip = std::max(sound.slip, wheel->SlipNormalized());
    }
    const float speedShare = Clamp01(vehicle->CurrentSpeed() / kLoudestSpeed);
    // Surfaces that no wheel touched this frame are updated too, with a count of zero, which is
    // how their loops fade out.
    for (WheelSoundData& sound : wheelSounds) UpdateWheelSound(sound, speedShare);
    for (const FrictionSoundData& sound : frictionSounds) UpdateFrictionSound(sound, speedShare);
}

VehicleSFX::WheelSoundData& VehicleSFX::WheelSoundOf(const Asset<GroundConfig>& surface) {
    const auto known = std::ranges::find(wheelSounds, surface, &WheelSoundData::surface);
    if (known != wheelSounds.end()) return *known;
    return wheelSounds.emplace_back(
        WheelSoundData{surface, AddSourceLike(*wheelsEffectSourceRef, surface->IdleAudioClip)});
}

void VehicleSFX::UpdateWheelSound(WheelSoundData& sound, float speedShare) {
    constexpr float kResponse = 10;  // a second
    AudioSource& source = *sound.source;
    const bool skidding = sound.slip >= kSkidSlip;
    const Asset<AudioClip>& clip = skidding ? sound.surface->SlipAudioClip : sound.surface->IdleAudioClip;
    // A surface without a clip for this state keeps the old clip loaded, so that it can fade out
    // instead of being cut off.
    if (clip && clip != source.Clip()) source.SetClip(clip);

    const bool heard = clip && speedShare > 0 && sound.wheelsCount > 0;
    const float target = !heard ? 0 : skidding ? Clamp01(sound.slip) : speedShare;
    source.SetVolume(Lerp(source.Volume(), target, Time::Delta() * kResponse));
    source.SetPitch(Lerp(0.9f, 1.1f, source.Volume()));
    // Update only raises these two, so they must return to zero after use or one skid would be
    // heard for good.
    sound.slip = 0;
    sound.wheelsCount = 0;
    // Easing approaches zero without quite reaching it, so a small threshold decides when to stop
    // the source.
    if (source.Volume() < kSilence) {
        source.Stop();
    } else if (!source.IsPlaying()) {
        source.Play();
    }
}

// The fade runs from the last contact. At 15 m/s, 0.25 s after it and with a `playFrictionTime` of
// 0.5, both shares are 0.5, which gives a volume of 0.25 and a pitch of 0.8.
void VehicleSFX::UpdateFrictionSound(const FrictionSoundData& sound, float speedShare) const {
    AudioSource& source = *sound.source;
    if (!source.IsPlaying()) return;
    const float faded = (Time::Now() - sound.lastFrictionTime) / playFrictionTime;
    source.SetPitch(faded > 1 ? 0 : Lerp(0.4f, 1.2f, speedShare));
    source.SetVolume(speedShare * (1 - faded));
    if (faded > 1) source.Stop();
}

void VehicleSFX::PlayCollisionSound(VehicleController& hit, const Collision& collision) {
    if (collision.contacts.empty() || !hit.VehicleIsVisible()) return;
    if (Time::Now() - lastCollisionTime < minTimeBetweenCollisions) return;
    // The time is taken before the angle is tested, so a glancing hit uses up the interval as
    // well. Scrapes reported through CollisionStayAction bypass this limit.
    lastCollisionTime = Time::Now();

    const ContactPoint& contact = collision.contacts.front();
    // A cosine below 0.2 means that the motion is more than about 78 degrees from the contact
    // normal, so the hit is treated as a scrape. Negative cosines go the same way.
    if (Dot(Normalized(collision.relativeVelocity), contact.normal) < kGlancingCosine) {
        return PlayFrictionSound(hit, collision);
    }
    const float speed = Length(collision.relativeVelocity);
    const ColissionEvent* event = EventFor(collisionEvents, collision.Layer(), speed);
    // An event with no upper bound cannot supply a speed for full volume, so the default divider
    // stands in. A bound of 60 is cut to 40, and a hit at 20 m/s then plays at half volume.
    const bool bounded = event && std::isfinite(event->MaxMagnitudeCollision);
    const float divider = std::min(bounded ? event->MaxMagnitudeCollision : defaultMagnitudeDivider, kLargestDivider);
    AudioSource::PlayClipAtPoint(event ? event->AudioClip : defaultCollisionClip, contact.point,
                                 InverseLerp(0, divider, speed));
}

void VehicleSFX::PlayFrictionSound(VehicleController& rubbed, const Collision& collision) {
    if (rubbed.CurrentSpeed() < 1 || !collision.collider) return;
    const int layer = collision.collider->gameObject().Layer();
    const ColissionEvent* event = EventFor(frictionEvents, layer, Length(collision.relativeVelocity));
    const Asset<AudioClip>& clip = event ? event->AudioClip : defaultFrictionClip;
    // Sources are shared by clip, so two layers with the same clip extend one loop instead of
    // layering two.
    auto sound = std::ranges::find_if(frictionSounds, [&](const auto& known) { return known.source->Clip() == clip; });
    // The insertion returns an iterator to the new entry, which replaces the one that growth of
    // the vector may have invalidated.
    if (sound == frictionSounds.end())
        sound = frictionSounds.insert(sound, {AddSourceLike(*frictionEffectSourceRef, clip)});
    if (!sound->source->IsPlaying()) sound->source->Play();
    // Each further contact renews this time and so holds off the fade. A new source starts at zero
    // volume and becomes audible when Update next sets it.
    sound->lastFrictionTime = Time::Now();
}

}  // namespace dentwell::Vorn
