#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class Animator;

/// Spiked rams that shove the cars aside, on a loop or at each `Push`.
class SpikySticksTrap : public Component {
public:
    static constexpr const char* LoopedAnmiation = "PushLooped";
    static constexpr const char* PushTrigger = "Push";

    void Describe(Fields& fields) override;
    /// Only when they are not looped.
    void Push();

private:
    void Start() override;

    Ref<Animator> animator;
    bool loopedAnimationOnStart = true;
};

}  // namespace dentwell
