#pragma once

#include "platform/render/particle_simulation.h"
#include "platform/ui/graphic.h"

namespace dentwell {

/// Particles among the UI, with the fields of `ParticleSettings`. Lengths are canvas units from the pivot, the emitter
/// points up, and it runs on real time unless told otherwise.
class UiParticles final : public Graphic {
public:
    UiParticles();
    void Describe(Fields& fields) override;
    void Paint(UiMesh& mesh) override;

    void Play();
    void Stop() { simulation.Stop(); }
    void Emit(int count);
    bool IsPlaying() const { return simulation.IsAlive(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Pose Emitter() const;

    ParticleSimulation simulation;
    std::vector<Particle> particles;  // kept for its memory
};

}  // namespace dentwell
