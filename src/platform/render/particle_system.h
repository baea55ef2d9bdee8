#pragma once

#include "platform/render/particle_simulation.h"
#include "platform/render/renderer.h"

namespace dentwell {

/// Emits particles from its object and draws them facing the camera. Its fields are those of `ParticleSettings`.
/// `Play` and `Stop` also reach the systems on the objects below it. Disabling it clears it.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Free to change at any time: `Settings().startColor = tint`.
    ParticleSettings& Settings() { return simulation.settings; }
    void SetEmission(bool on) { simulation.settings.emission = on; }

    /// Starts a round where the object is now; a looping system that is emitting just goes on.
    void Play();
    /// Ends the emission and lets the particles live out.
    void Stop();
    void Emit(int count = 1) { Emit({}, count); }
    void Emit(const EmitParams& params, int count = 1);

    /// Emitting, or some particle still lives.
    bool IsPlaying() const { return aboutToPlay || simulation.IsAlive(); }
    bool IsEmitting() const { return aboutToPlay || simulation.IsEmitting(); }
    int ParticleCount() const { return simulation.Count(); }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

private:
    friend struct RunningParticles;

    void OnEnable() override;
    void OnDisable() override;
    void PlayAlone();
    void KeepRunning();
    void Advance();
    void SnapshotInWorld(std::vector<Particle>& particles) const;

    ParticleSimulation simulation;
    bool listed = false;
    bool aboutToPlay = false;  // at the end of the frame in which it was enabled, by when its object is in place
};

}  // namespace dentwell
