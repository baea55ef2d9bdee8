#include "platform/animation/animator.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// Spiked rams that shove the cars aside, on a loop or at each `Push`.
class SpikySticksTrap : public Component {
public:
    static constexpr const char* LoopedAnmiation = "PushLooped";
    static constexpr const char* PushTrigger = "Push";

    void Describe(Fields& fields) override {
        fields.Required("animator", animator);
        fields.Optional("loopedAnimationOnStart", loopedAnimationOnStart);
        fields.Operation("Push", this, &SpikySticksTrap::Push);
    }

    void Push() {
        if (!loopedAnimationOnStart) animator->SetTrigger(PushTrigger);
    }

private:
    void Start() override {
        if (loopedAnimationOnStart) animator->SetBool(LoopedAnmiation, true);
    }

    Ref<Animator> animator;
    bool loopedAnimationOnStart = true;
};

const Registered<SpikySticksTrap> kTypes;

}  // namespace
}  // namespace dentwell
