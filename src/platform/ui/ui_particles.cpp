/*
 * Draws a particle simulation as textured quads among the UI. Enabling the element may start the
 * simulation, Update() advances it by a frame's time, and Paint() copies its state into
 * `particles` and turns each one into a rotated square. The simulation's world is the element's
 * own space, so Emitter() has no offset and varies only in its rotation.
 */
#include "platform/ui/ui_particles.h"

#include "platform/prelude.h"
#include "platform/ui/ui_mesh.h"

namespace dentwell {

UiParticles::UiParticles() {
    raycastTarget = false;
    simulation.settings.unscaledTime = true;
}

void UiParticles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    simulation.settings.Describe(fields);
    fields.Operation("Play", this, &UiParticles::Play);
    fields.Operation("Stop", this, &UiParticles::Stop);
    fields.Operation("Emit", this, &UiParticles::Emit);
}

Pose UiParticles::Emitter() const {
    // A circle already lies in the canvas; the other shapes point along z.
    return {{}, simulation.settings.shape == EmitterShape::Circle ? Quat() : Euler(-90, 0, 0)};
}

void UiParticles::Play() {
    simulation.settings.worldSpace = true;  // its world is the rectangle, so it moves along anyway
    simulation.Play(Emitter());
}

void UiParticles::Emit(int count) { simulation.Emit(Emitter(), count); }

void UiParticles::OnEnable() {
    Graphic::OnEnable();
    if (simulation.settings.playOnAwake) Play();
}

// Clearing as well as stopping keeps old particles from showing when the element is enabled again.
void UiParticles::OnDisable() {
    Graphic::OnDisable();
    simulation.Stop();
    simulation.Clear();
}

void UiParticles::Update() {
    if (IsPlaying())
        simulation.Advance(Emitter(), simulation.settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void UiParticles::Paint(UiMesh& mesh) {
    simulation.Snapshot(particles);
    mesh.Use(simulation.settings.DrawnTexture(), simulation.settings.additive);
    for (const Particle& particle : particles) {
        const float angle = particle.rotation * kDegToRad;
        // The full side of the square, so corners lie half of it away along each axis. At size 2
        // and angle 0, uv (1, 1) lands at (1, 1) from the particle's position; at 90 degrees it
        // lands at (-1, 1).
        const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * particle.size;
        const auto corner = [&](Vec2 uv) {
            const Vec2 offset = across * (uv.x - 0.5f) + Vec2(-across.y, across.x) * (uv.y - 0.5f);
            return UiMesh::Vertex{Vec2(particle.position) + offset, uv, particle.color * GetColor()};
        };
        mesh.Add(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

const Registered<UiParticles> kTypes;

}  // namespace dentwell
