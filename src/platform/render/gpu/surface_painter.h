#pragma once

#include "platform/render/gpu/gpu.h"

namespace dentwell {

/// Draws lit meshes for one camera, each with the cheapest shader that its material allows.
class SurfacePainter {
public:
    /// `shadows` are the features with which the shadow maps are read, or none.
    SurfacePainter(Gpu& device, const DrawQueue& drawQueue, unsigned shadows);

    void Paint(const SurfaceDraw& draw) const;
    /// Draws nothing with the material of every mesh in the scene, active or not, and with lamps if one is lit.
    /// Drivers compile a shader at its first draw, and that must not fall in the middle of a crash.
    void WarmUp() const;

private:
    static constexpr int kMostLamps = 8;
    static constexpr int kVectorsPerLamp = 3;
    using LampVectors = std::array<Vec4, static_cast<std::size_t>(kMostLamps) * kVectorsPerLamp>;

    /// Whether a program for lamps may wait for a later picture.
    enum class Lamps { Now, MayWait };

    unsigned FeaturesOf(const Material& material) const;
    /// False when none reaches it.
    bool PickLamps(const Bounds& bounds, LampVectors& vectors) const;
    void Paint(const SurfaceDraw& draw, const LampVectors* lamps, Lamps lampPrograms) const;

    Gpu& gpu;
    const DrawQueue& queue;
    unsigned shadowFeatures = 0;
    int lampCount = 0;
    bool fineTextures = false;
};

}  // namespace dentwell
