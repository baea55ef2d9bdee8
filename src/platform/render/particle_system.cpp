/*
 * Ties particle simulations to scene objects, the frame and the draw queue. A system enters the
 * running list when it is enabled to play, played or made to emit, and the hook after the late
 * update advances those listed and drops the finished ones. `Submit` takes a snapshot in the
 * world, culls it, thins it, sorts it where blending needs that, and adds a billboard for each
 * particle. All systems share one snapshot buffer, so its contents last only until the next
 * `Submit` or `WorldBounds`.
 */
#include "platform/render/particle_system.h"

#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/render/draw_queue.h"
#include "platform/render/quality.h"

namespace dentwell {

/// Only the systems with something going on, so that the many idle ones on a car cost nothing.
struct RunningParticles {
    std::vector<Ref<ParticleSystem>> systems;
    std::vector<Particle> snapshot;

    static void Advance() {
        std::erase_if(RunState<RunningParticles>().systems, [](const Ref<ParticleSystem>& system) {
            if (!system) return true;
            system->Advance();
            // Must come after `Advance`: that may call `KeepRunning`, and only a flag still set
            // keeps it from appending to the list while `erase_if` walks it.
            system->listed = system->IsPlaying();
            return !system->listed;
        });
    }
};

namespace {

const Registered<ParticleSystem> kTypes;
const Hook kAdvance{Phase::AfterLateUpdate, "particles", &RunningParticles::Advance, 50};

Bounds BoundsOf(std::span<const Particle> particles, Vec3 fallback) {
    // Starts at the first particle, since starting at the origin would stretch the bounds to
    // there.
    Bounds bounds{particles.empty() ? fallback : particles.front().position, {}};
    for (const Particle& particle : particles) bounds.Encapsulate(Bounds{particle.position, Vec3(particle.size)});
    return bounds;
}

/// In 0..1, evenly spread over the particles' numbers, and the same for each all its life.
float LotOf(const Particle& particle) {
    // The product wraps at 32 bits, which throws neighbouring numbers far apart: 1 gives about
    // 0.62, 2 gives 0.24 and 3 gives 0.85.
    constexpr std::uint32_t kGoldenRatio = 2654435769u;
    return static_cast<float>(particle.number * kGoldenRatio) / static_cast<float>(~0u);
}

/// Blending costs by area, and tyre smoke would cover the screen dozens of times over. So the larger particles look,
/// the fewer of them are drawn, and those the denser; each fades out before it is dropped.
void ThinOut(std::vector<Particle>& particles, const DrawQueue& queue) {
    constexpr std::size_t kFew = 12;  // a flash or a flame is never thinned
    constexpr float kScreensCovered = 3.5f;
    constexpr float kFadeBand = 0.35f;
    constexpr float kDensest = 3;
    if (particles.size() <= kFew || queue.orthographic) return;
    // Each particle's share of the covered screen area: 35 particles at a `particleShare` of 1 get
    // 0.1 each.
    const float allowance = kScreensCovered * Quality::Current().particleShare / static_cast<float>(particles.size());
    for (Particle& particle : particles) {
        // The share to keep of particles that look this large. With an allowance of 0.1, one of
        // size 1 at distance 2 covers 0.25, so 0.4 are kept.
        const float kept = allowance / Square(particle.size / queue.DistanceTo(particle.position));
        // Makes up for the missing layers: with 0.4 kept, an alpha of 0.3 becomes 1 - 0.7^2.5,
        // about 0.59.
        if (kept < 1) particle.color.a = 1 - std::pow(1 - Clamp01(particle.color.a), std::min(1 / kept, kDensest));
        // With 0.4 kept, lots up to 0.26 stay whole, 0.3 keeps about 0.71 of its alpha, and from
        // 0.4 on nothing is left. As lots are fixed, the same particles go each frame, without
        // flicker.
        particle.color.a *= Clamp01((1 - LotOf(particle) / kept) / kFadeBand);
    }
    // The negated test also removes an alpha that is not a number.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.color.a > 0); });
}

void AddParticle(DrawQueue& queue, const Particle& particle, const ParticleSettings& settings, Color tint) {
    // Depth is weighed against size: a puff 2 units across begins to fade at a depth of 4 and is
    // gone at 1.8.
    const Vec3 seen = queue.eye.ToLocal(particle.position);
    // Smoke that fills the view hides the road and costs a whole screen of blending for each puff.
    const float nearness = queue.orthographic ? 1 : InverseLerp(0.9f, 2.0f, seen.z / particle.size);
    Color color = particle.color * tint;
    color.a *= nearness;
    constexpr float kFaintest = 0.01f;
    if (particle.size <= 0 || color.a < kFaintest) return;

    const float half = particle.size / 2;
    if (settings.stretch > 0) {
        const Vec3 view = Normalized(particle.position - queue.eye.position);
        // Half the trail, as the billboard is centred that far back. At speed 10 across the view,
        // a stretch of 0.1 and size 0.2, it reaches from 1.1 behind the particle to 0.1 ahead.
        const Vec3 streak = ProjectOnPlane(particle.velocity, view) * (settings.stretch / 2);
        // Motion straight along the line of sight leaves no streak, and the particle is drawn
        // unstretched below.
        if (const Vec3 along = Normalized(streak); along != Vec3()) {
            return queue.AddBillboard(particle.position - streak, Cross(along, view) * half, streak + along * half,
                                      color);
        }
    }
    const Vec2 turned = Vec2(std::cos(particle.rotation * kDegToRad), std::sin(particle.rotation * kDegToRad)) * half;
    queue.AddBillboard(particle.position, queue.eye.rotation * Vec3(turned, 0),
                       queue.eye.rotation * Vec3(-turned.y, turned.x, 0), color,
                       settings.hugsGround ? std::optional(particle.birthHeight) : std::nullopt);
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    simulation.settings.Describe(fields);
    fields.Operation("Play", this, &ParticleSystem::Play);
    fields.Operation("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    aboutToPlay = simulation.settings.playOnAwake;
    if (aboutToPlay) KeepRunning();
}

// It may stay listed until the next advance, which finds it idle and drops it. Enabled again
// before then, it is not listed twice, as `listed` is still set.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    aboutToPlay = false;
    simulation.Stop();
    simulation.Clear();
}

void ParticleSystem::KeepRunning() {
    if (!std::exchange(listed, true)) RunState<RunningParticles>().systems.emplace_back(this);
}

void ParticleSystem::Advance() {
    if (aboutToPlay) return PlayAlone();
    simulation.Advance(transform().WorldPose(),
                       simulation.settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::PlayAlone() {
    // Cleared first, so that a `Play` in the frame of enabling takes the place of the pending
    // start and does not come on top of it.
    aboutToPlay = false;
    if (!IsActiveAndEnabled() || (simulation.IsEmitting() && simulation.settings.loop)) return;
    simulation.Play(transform().WorldPose());
    KeepRunning();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // Otherwise a system enabled in this same frame would still start at its end.
        system->aboutToPlay = false;
        system->simulation.Stop();
    }
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    if (!IsActiveAndEnabled()) return;
    simulation.Emit(transform().WorldPose(), count, params);
    // The clock of an unlisted system stands still, so its particles would hang there without
    // ageing.
    KeepRunning();
}

void ParticleSystem::SnapshotInWorld(std::vector<Particle>& particles) const {
    simulation.Snapshot(particles);
    if (simulation.settings.worldSpace) return;
    const Pose& pose = transform().WorldPose();
    for (Particle& particle : particles) {
        particle.position = pose.ToWorld(particle.position);
        particle.velocity = pose.rotation * particle.velocity;
        // Particles that ride along with the emitter take its present height as their ground,
        // since their own birth height is not in the world's space.
        particle.birthHeight = pose.position.y;
    }
}

Bounds ParticleSystem::WorldBounds() const {
    std::vector<Particle>& particles = RunState<RunningParticles>().snapshot;
    SnapshotInWorld(particles);
    return BoundsOf(particles, transform().Position());
}

void ParticleSystem::Submit(DrawQueue& queue) {
    if (!simulation.IsAlive()) return;
    std::vector<Particle>& particles = RunState<RunningParticles>().snapshot;
    SnapshotInWorld(particles);
    const Bounds bounds = BoundsOf(particles, {});
    if (particles.empty() || !queue.view.Intersects(bounds)) return;

    const ParticleSettings& settings = simulation.settings;
    ThinOut(particles, queue);
    // Ordinary blending needs the farthest drawn first; adding gives the same sum in any order, so
    // the sort is saved.
    if (!settings.additive) {
        std::ranges::sort(particles, std::greater(),
                          [&](const Particle& particle) { return SqrLength(particle.position - queue.eye.position); });
    }
    const Color tint = settings.lit ? queue.lighting.Tint() : kWhite;
    queue.AddEffect({.texture = settings.DrawnTexture(), .additive = settings.additive},
                    queue.DistanceTo(bounds.center));
    for (const Particle& particle : particles) AddParticle(queue, particle, settings, tint);
}

}  // namespace dentwell
