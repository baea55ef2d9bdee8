#pragma once

#include <array>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace dentwell {

/// The six planes round what a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true for a box just outside a corner.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

enum class Backdrop {
    Sky,
    Color,
    None,  // draws over the cameras before it
};

/// Looks along its object's forward axis.
class Camera : public Component {
public:
    float fieldOfView = 60;  // degrees, from bottom to top
    float nearClip = 0.2f;
    float farClip = 4000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height shown
    Vec2 lensShift;              // moves the picture by this share of its size, without turning
    LayerMask cullingMask = LayerMask::All();
    int depth = 0;  // higher draws later
    Backdrop backdrop = Backdrop::Sky;
    Color background = kBlack;
    Asset<RenderTexture> target;  // empty for the screen

    /// The enabled camera tagged "MainCamera", else the first that draws to the screen.
    static Ref<Camera> Main();
    /// The enabled ones, in the order they were enabled.
    static const std::vector<Camera*>& All();

    void Describe(Fields& fields) override;

    glm::ivec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewToClip(float aspect) const;
    Mat4 WorldToClip() const { return WorldToClip(Aspect()); }
    Mat4 WorldToClip(float aspect) const;
    bool Sees(const Bounds& box) const { return Frustum(WorldToClip()).Intersects(box); }

    /// Screen points are in pixels and viewport points in 0..1, both from the bottom left. Their z is the distance
    /// ahead of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height shown, one metre ahead when in perspective.
    Vec2 HalfView(float aspect) const;
};

}  // namespace dentwell
