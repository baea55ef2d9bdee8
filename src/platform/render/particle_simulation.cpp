/*
 * Simulates an emitter by storing each particle's birth and working out its present state from its
 * age. `Play` opens a round, and `Advance` moves the clock, measures the emitter's speed and emits
 * by rate and by burst, all through `Spawn`. `Snapshot` then evaluates the living births. Because
 * `Evaluate` reads the settings as they are now, a change to gravity, drag or the curves also
 * bends the paths of particles already in flight. Births are appended, so the list's front is what
 * gives way at the limit.
 */
#include "platform/render/particle_simulation.h"

#include "platform/core/run_state.h"

namespace dentwell {
namespace {

constexpr float kEarthGravity = 9.81f;
constexpr float kShortestRound = 0.01f;  // seconds
/// An emitter that seems faster has been put somewhere else, and must not draw a line of particles on the way.
constexpr float kFastestEmitter = 250;  // metres a second

/// Apart from the game's stream, so that an effect never changes what is played.
struct Seeds {
    RandomStream stream;
};

// Gives a start and a direction in the emitter's space; `Spawn` multiplies the direction by the
// speed, so from there on it is a velocity.
Ray Launch(const ParticleSettings& settings, RandomStream& random) {
    switch (settings.shape) {
        case EmitterShape::Box:
            return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box, kForward};
        case EmitterShape::Circle: {
            // Normalizing puts the start on the rim, not within the disc.
            const Vec3 way(Normalized(random.InsideUnitCircle()), 0);
            return {way * settings.radius, way};
        }
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            Vec3 way = random.OnUnitSphere();
            if (settings.shape == EmitterShape::Hemisphere) way.z = std::abs(way.z);
            // The cube root fills the ball evenly: half the radius encloses an eighth of the
            // volume, and a draw of 0.125 gives just 0.5.
            return {way * settings.radius * std::cbrt(random.Value()), way};
        }
        case EmitterShape::Cone:
            break;
    }
    // One random spot sets both start and tilt, so paths fan out without crossing. With an angle
    // of 20 a particle at the rim leans 20 degrees, one halfway out 10. With radius 0 all start at
    // one point and still fan out.
    const Vec2 spot = random.InsideUnitCircle();
    const float tilt = Length(spot) * settings.angle * kDegToRad;
    return {Vec3(spot * settings.radius, 0), Vec3(Normalized(spot) * std::sin(tilt), std::cos(tilt))};
}

}  // namespace

ParticleSimulation::ParticleSimulation() : random(RunState<Seeds>().stream.Bits()) {}

void ParticleSimulation::Play(const Pose& emitter) {
    emitting = true;
    roundTime = 0;
    owed = 0;
    // Without this the first `Advance` would take the way from the last known place for speed.
    lastPosition = emitter.position;
    emitterVelocity = {};
    EmitBursts(emitter, -1, 0);
    // A single step as long as the longest life is enough, since births are spread over it and
    // those already over are dropped.
    if (settings.prewarm && settings.loop) Advance(emitter, settings.startLifetime.max);
}

void ParticleSimulation::Clear() {
    births.clear();
    // Brings `IsAlive` down to whether it is still emitting.
    lastDeath = clock;
}

void ParticleSimulation::Emit(const Pose& emitter, int count, const EmitParams& params) {
    for (int i = 0; i < std::min(count, settings.maxParticles); ++i) Spawn(emitter, 0, params);
}

void ParticleSimulation::Advance(const Pose& emitter, float seconds) {
    // A paused clock gives 0, which would divide the velocity below by zero.
    if (seconds <= 0) return;
    emitterVelocity = (emitter.position - std::exchange(lastPosition, emitter.position)) / seconds;
    if (settings.worldSpace && SqrLength(emitterVelocity) > Square(kFastestEmitter)) emitterVelocity = {};
    // The clock runs on after emission ends, or the remaining particles would never age.
    clock += seconds;
    if (!emitting) return;

    // A duration of 0 would keep the loop below from ever ending.
    const float duration = std::max(settings.duration, kShortestRound);
    EmitSteadily(emitter, settings.loop ? seconds : std::min(seconds, duration - roundTime));
    const float from = std::exchange(roundTime, roundTime + seconds);
    EmitBursts(emitter, from, roundTime);
    emitting = settings.loop || roundTime < duration;
    // Each pass closes one round. With a duration of 1, a step from 0.9 to 1.2 fires the bursts
    // after 0.9 first, then wraps to 0.2 and fires those from 0 to 0.2 of the next round.
    while (emitting && roundTime >= duration) {
        roundTime -= duration;
        EmitBursts(emitter, -1, roundTime);
    }
}

void ParticleSimulation::EmitBursts(const Pose& emitter, float from, float to) {
    if (!settings.emission) return;
    for (const ParticleBurst& burst : settings.bursts) {
        // The window leaves out `from` and includes `to`, so a burst on the border of two steps
        // fires once. Passing -1 lets in a burst at time 0.
        if (burst.time <= from || burst.time > to) continue;
        for (int i = 0; i < burst.count; ++i) Spawn(emitter, to - burst.time, {});
    }
}

/// Births are spread over the frame's time and way, so that a fast car leaves a plume and not a row of puffs.
void ParticleSimulation::EmitSteadily(const Pose& emitter, float seconds) {
    const float perSecond = settings.rate + settings.ratePerMetre * Length(emitterVelocity);
    if (!settings.emission || perSecond <= 0) return;
    // The cap keeps a long step from spawning more than the limit. At 10 a second, a step of 0.25
    // s owes 2.5: births aged 0.15 and 0.05 s, with 0.5 carried over.
    owed = std::min(owed + perSecond * seconds, static_cast<float>(settings.maxParticles) + 0.5f);
    while (owed >= 1) {
        owed -= 1;
        const float age = std::min(owed / perSecond, seconds);
        Spawn({emitter.position - emitterVelocity * age, emitter.rotation}, age, {});
    }
}

void ParticleSimulation::Spawn(const Pose& emitter, float age, const EmitParams& params) {
    Ray launch = Launch(settings, random);
    launch.direction *= settings.startSpeed.Pick(random);
    if (settings.worldSpace) {
        launch = {emitter.ToWorld(launch.origin),
                  emitter.rotation * launch.direction + emitterVelocity * settings.inheritVelocity};
    }
    Birth birth{clock - age,
                params.startLifetime.value_or(settings.startLifetime.Pick(random)),
                params.startSize.value_or(settings.startSize.Pick(random)),
                settings.startRotation.Pick(random),
                settings.spin.Pick(random),
                params.position.value_or(launch.origin),
                params.velocity.value_or(launch.direction),
                params.startColor.value_or(settings.startColor),
                born++};
    // Skips a particle whose life ended within the step. It also keeps stored lifetimes above 0,
    // which `Evaluate` divides by.
    if (birth.lifetime <= age) return;
    if (settings.startColors) birth.color = birth.color * settings.startColors->Evaluate(random.Value());
    MakeRoom();
    births.push_back(birth);
    lastDeath = std::max(lastDeath, birth.time + birth.lifetime);
}

/// Sweeps out the dead only when the list would have to grow, which spreads the cost thin.
void ParticleSimulation::MakeRoom() {
    // Between sweeps the list may hold the dead and more than `maxParticles`, which is why `Count`
    // and `Snapshot` apply both tests again.
    if (births.size() < births.capacity()) return;
    std::erase_if(births, [this](const Birth& birth) { return !Lives(birth); });
    const std::ptrdiff_t surplus = std::ssize(births) - std::max(settings.maxParticles, 0);
    if (surplus > 0) births.erase(births.begin(), births.begin() + surplus);
    births.reserve(births.size() * 2);
}

int ParticleSimulation::Count() const {
    const auto living = std::ranges::count_if(births, [this](const Birth& birth) { return Lives(birth); });
    return std::min(static_cast<int>(living), settings.maxParticles);
}

void ParticleSimulation::Snapshot(std::vector<Particle>& particles) const {
    particles.clear();
    // Walks from the newest, so that the oldest are left out at the limit, then restores the
    // order.
    for (auto birth = births.rbegin(); birth != births.rend() && std::ssize(particles) < settings.maxParticles;
         ++birth) {
        if (Lives(*birth)) particles.push_back(Evaluate(*birth));
    }
    std::ranges::reverse(particles);
}

Particle ParticleSimulation::Evaluate(const Birth& birth) const {
    constexpr float kLeastDrag = 0.01f;
    // Subtracts in double before narrowing, so that ages stay exact after a long run.
    const auto age = static_cast<float>(clock - birth.time);
    const float share = age / birth.lifetime;
    Particle particle{birth.position,
                      birth.velocity,
                      birth.size * settings.sizeOverLifetime.Evaluate(share),
                      birth.rotation + birth.spin * age,
                      birth.color * settings.colorOverLifetime.Evaluate(share),
                      birth.number,
                      birth.position.y};

    const Vec3 pull = settings.force - kUp * (settings.gravity * kEarthGravity);
    // Nearly no drag would divide by almost zero, so plain ballistics take over. With gravity 1, a
    // particle at rest falls 4.905 in its first second.
    if (settings.drag < kLeastDrag) {
        particle.position += (birth.velocity + pull * (age / 2)) * age;
        particle.velocity += pull * age;
    } else {
        // Velocity decays towards the terminal one. With gravity 1 and drag 2 that is 4.905
        // downwards, and after a second about 0.135 of the starting difference is left.
        const Vec3 terminal = pull / settings.drag;
        const float left = std::exp(-settings.drag * age);
        particle.position += terminal * age + (birth.velocity - terminal) * ((1 - left) / settings.drag);
        particle.velocity = terminal + (birth.velocity - terminal) * left;
    }
    if (settings.flutter > 0) {
        // The remainder keeps the sine's argument small enough for float precision.
        const auto phase = static_cast<float>(birth.number % 1000);
        const Vec3 sway(std::sin(age * 2.1f + phase * 2.4f), 0, std::sin(age * 1.7f + phase * 5.3f));
        // Eases in over the first second, so that a particle starts exactly where it was born.
        particle.position += sway * settings.flutter * Clamp01(age);
    }
    return particle;
}

}  // namespace dentwell
