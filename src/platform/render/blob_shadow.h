#pragma once

#include <optional>

#include "platform/render/renderer.h"
#include "platform/scene/layers.h"

namespace dentwell {

struct RaycastHit;

/// A soft dark patch on the ground below its object. Every car needs one: it is the car's only shadow at the lowest
/// quality level and in the distance, and elsewhere the shade under its floor.
class BlobShadow : public Renderer {
public:
    Vec2 size{1.8f, 4.3f};  // the width and length of what casts it
    Vec3 center;
    float strength = 0.75f;
    float fadeHeight = 5;  // metres above the ground at which it is gone
    /// What it falls on; left empty, the layers Default, Ground and Floor.
    LayerMask ground;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

private:
    std::optional<RaycastHit> FindGround(Vec3 from, Vec3 down) const;
};

}  // namespace dentwell
