#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class RectTransform;
class UiParticles;

/// Sparks along the edge of a cover that shrinks upwards.
class FillImageVisualEffect : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Stop();
    /// Also plays.
    void Move(float newFillAmount);

private:
    Ref<RectTransform> fillParticlesRectTransform;
    Ref<UiParticles> fillParticleSystem;
    bool emitting = false;
};

}  // namespace dentwell
