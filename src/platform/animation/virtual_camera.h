#pragma once

#include <optional>

#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Camera;

/// A viewpoint that a `CameraBrain` can take. Of the enabled ones the highest priority is live, and among equals
/// the one enabled last. To ride a dolly, make it the cart's child or let it `follow` the cart.
class VirtualCamera : public Component {
public:
    /// Empty when none is enabled.
    static Ref<VirtualCamera> Live();

    void Describe(Fields& fields) override;
    void SetLookAt(Ref<Transform> target) { lookAt = target; }
    Ref<Transform> LookAt() const { return lookAt; }

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    /// Moves and turns its own object after its targets.
    void Track();

    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vec3 followOffset;                 // world axes
    Vec3 lookOffset;                   // world axes
    std::optional<float> fieldOfView;  // degrees; empty keeps the camera's own
    int priority = 0;
};

/// Puts a camera where the live virtual camera is, blending from one to the next, after every `LateUpdate`.
/// When none is live any more, or the brain is disabled, the camera gets its own local pose and lens back.
/// A blend to or from a viewpoint that looks at something keeps that in sight all the way, however far the two
/// viewpoints face apart, and swings round it rather than through it.
class CameraBrain : public Component {
public:
    void Describe(Fields& fields) override;

    /// In game seconds.
    float DefaultBlendTime() const { return blendTime; }
    void SetDefaultBlend(float seconds, Ease ease) {
        blendTime = seconds;
        blendEase = ease;
    }
    bool IsBlending() const { return live && blended < blendTime; }

private:
    friend struct RunningBrains;

    struct View {
        Pose pose;
        float fieldOfView = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Steer();
    bool TakeOver();
    void SwitchTo(Ref<VirtualCamera> next);
    void Release();
    View ViewOf(VirtualCamera& viewpoint) const;
    std::optional<Vec3> SubjectAt(float t) const;
    Vec3 BlendedPlace(Vec3 start, Vec3 end, float t) const;
    Quat BlendedTurn(const Pose& start, const Pose& end, Vec3 position, float t) const;

    Ref<Camera> camera;  // empty: the one on its object, else the main one
    float blendTime = 2;
    Ease blendEase = Ease::InOutSine;
    bool blendIn = true;  // the first virtual camera is blended to from where the camera stands, not cut to

    Ref<Camera> steered;
    Ref<VirtualCamera> live;
    Ref<VirtualCamera> outgoing;  // followed through the blend while it is on, unless it was itself still blending in
    View own;                     // the camera's local pose and lens from before it was taken over
    View from;
    View shown;
    Ref<Transform> fromSubject;  // what the view blended from looks at, if anything
    Ref<Transform> toSubject;    // and what the live one looks at
    float blended = 0;           // seconds
};

}  // namespace dentwell
