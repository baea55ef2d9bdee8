#pragma once

#include "platform/core/color.h"
#include "platform/render/renderer.h"

namespace dentwell {

/// The halo round a lamp. It lights nothing, and costs next to nothing.
class LensFlare : public Renderer {
public:
    Color color = kWhite;
    float brightness = 1;
    float size = 1;            // metres across, at brightness 1
    bool directional = false;  // seen only from in front of its object

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;
};

}  // namespace dentwell
