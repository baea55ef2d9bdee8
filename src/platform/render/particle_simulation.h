#pragma once

#include <optional>
#include <vector>

#include "platform/content/fields.h"
#include "platform/core/curve.h"
#include "platform/core/random.h"
#include "platform/render/texture.h"

namespace dentwell {

/// A value picked anew for each particle. Authored as a number or `[min, max]`.
struct Spread {
    float min = 0;
    float max = min;

    float Middle() const { return (min + max) / 2; }
    float Pick(RandomStream& random) const { return Lerp(min, max, random.Value()); }
};

template <>
struct FieldCodec<Spread> {
    static void Read(const Node& node, Spread& value, const Reading&);
};

/// Where particles start and which way they leave. Cone, Box and Hemisphere point along z; Circle lies in x and y.
enum class EmitterShape { Cone, Sphere, Hemisphere, Box, Circle };

/// The pictures that need no file.
enum class ParticleSprite { Glow, Puff, Disc, Square, Shard, Star, Ring };

/// White on clear.
const Asset<Texture>& SpriteTexture(ParticleSprite sprite);

struct ParticleBurst {
    float time = 0;  // seconds into each round
    int count = 10;

    void Describe(Fields& fields);
};

struct ParticleSettings {
    float duration = 1;  // seconds a round
    bool loop = true;
    bool playOnAwake = true;  // each time it is enabled
    bool prewarm = false;     // begins as if it had long been running
    bool unscaledTime = false;
    bool emission = true;  // the switch for the rates and bursts; `Emit` works without it
    float rate = 0;        // a second
    float ratePerMetre = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 400;  // beyond it the oldest gives way

    EmitterShape shape = EmitterShape::Cone;
    float angle = 20;  // degrees off the cone's axis
    float radius = 0;
    Vec3 box{1};
    bool worldSpace = true;  // else particles move along with the emitter

    Spread startLifetime{1};
    Spread startSpeed{1};
    Spread startSize{1};
    Spread startRotation{0, 360};
    Spread spin;  // degrees a second
    Color startColor = kWhite;
    std::optional<Gradient> startColors;  // each particle also takes a random place on it
    float inheritVelocity = 0;            // its share of the emitter's

    float gravity = 0;  // times the earth's; negative rises
    Vec3 force;         // units a second squared
    float drag = 0;     // a second
    float flutter = 0;  // units that it sways from its path, as snow does
    Curve sizeOverLifetime = Curve::Constant(1);
    Gradient colorOverLifetime;

    ParticleSprite sprite = ParticleSprite::Glow;
    Asset<Texture> texture;  // in place of the sprite
    bool additive = false;
    bool lit = false;         // takes the colour of the scene's light, as smoke and dust should
    bool hugsGround = false;  // fades out below where it was born, so that the ground cuts no line through smoke
    float stretch = 0;        // seconds of its motion that it is drawn out over, as sparks and rain are

    void Describe(Fields& fields);
    const Asset<Texture>& DrawnTexture() const { return texture ? texture : SpriteTexture(sprite); }
};

/// What one emit sets in place of the settings. Position and velocity are in the space the particles live in.
struct EmitParams {
    std::optional<Vec3> position;
    std::optional<Vec3> velocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
};

/// A particle as it is now: in the world, or in the emitter's space without `worldSpace`.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size = 1;
    float rotation = 0;  // degrees
    Color color;
    std::uint32_t number = 0;  // counts up with each birth
    float birthHeight = 0;
};

/// Particles without a scene or a picture. Only births are stored and the rest follows from their age, so particles
/// that nobody looks at cost nothing.
class ParticleSimulation {
public:
    ParticleSettings settings;

    ParticleSimulation();

    /// Starts a round from its beginning, so its bursts come again. The living particles stay.
    void Play(const Pose& emitter);
    /// Ends the emission; the living particles stay.
    void Stop() { emitting = false; }
    void Clear();
    void Emit(const Pose& emitter, int count, const EmitParams& params = {});
    void Advance(const Pose& emitter, float seconds);

    bool IsEmitting() const { return emitting; }
    /// Emitting, or some particle still lives.
    bool IsAlive() const { return emitting || clock < lastDeath; }
    int Count() const;
    /// Replaces the list's contents with the living particles, oldest first.
    void Snapshot(std::vector<Particle>& particles) const;

private:
    struct Birth {
        double time;
        float lifetime, size, rotation, spin;
        Vec3 position, velocity;
        Color color;
        std::uint32_t number;
    };

    void Spawn(const Pose& emitter, float age, const EmitParams& params);
    void EmitBursts(const Pose& emitter, float from, float to);
    void EmitSteadily(const Pose& emitter, float seconds);
    void MakeRoom();
    Particle Evaluate(const Birth& birth) const;
    bool Lives(const Birth& birth) const { return clock < birth.time + birth.lifetime; }

    std::vector<Birth> births;
    RandomStream random;
    double clock = 0;
    double lastDeath = 0;
    float roundTime = 0;
    float owed = 0;  // the fraction of a particle that the rates have run up
    Vec3 lastPosition;
    Vec3 emitterVelocity;
    std::uint32_t born = 0;
    bool emitting = false;
};

}  // namespace dentwell
