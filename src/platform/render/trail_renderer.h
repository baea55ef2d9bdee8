#pragma once

#include <deque>

#include "platform/core/curve.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace dentwell {

/// A ribbon along the way its object has come. It stays in the world and fades from its old end.
class TrailRenderer : public Renderer {
public:
    float time = 5;  // seconds that each piece lasts
    float width = 0.25f;
    Curve widthOverLifetime = Curve::Constant(1);
    Color color = kWhite;
    Gradient colorOverLifetime{{{0, kWhite}, {0.7f, kWhite}, {1, kWhite.WithAlpha(0)}}};
    float minVertexDistance = 0.3f;
    bool emitting = true;
    /// Lies across its object's up axis, as a skid mark does, instead of facing the camera.
    bool flat = false;
    bool additive = false;
    bool lit = false;        // takes the colour of the scene's light
    Asset<Texture> texture;  // u runs along it, once a metre; without one the edges are soft

    void Describe(Fields& fields) override;

    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

private:
    friend struct RunningTrails;

    struct Point {
        Vec3 position;
        Vec3 up;
        float time = 0;
        float distance = 0;  // metres since the start of its stretch, so 0 follows a gap
    };

    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    std::array<DrawVertex, 2> Edges(std::size_t index, Vec3 eye, Color tint) const;

    std::deque<Point> points;
    bool broken = false;
};

}  // namespace dentwell
