#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// A tile that starts to shiver when a car lands on it, and then drops away for a while.
class DisappearingPlatform : public Component {
public:
    static constexpr const char* DisappearTimeParameter = "DisappearTime";
    static constexpr const char* StartIdleTrigger = "StartIdleTrigger";
    static constexpr const char* StartHideTrigger = "StartHideTrigger";
    static constexpr std::string_view PlayerTag = "Player";
    static constexpr float MaxIdleAnimationStartDelay = 0.5f;  // seconds

    void Describe(Fields& fields) override {
        fields.Required("animator", animator);
        fields.Optional("disappearTime", disappearTime);
    }

private:
    void Start() override {
        animator->SetFloat(DisappearTimeParameter, 1 / disappearTime);
        StartRoutine(StartIdle());
    }

    // Tiles side by side would otherwise sway in step.
    Routine StartIdle() {
        co_await Seconds(Random().Range(0.0f, MaxIdleAnimationStartDelay));
        animator->SetTrigger(StartIdleTrigger);
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.CompareTag(PlayerTag)) animator->SetTrigger(StartHideTrigger);
    }

    Ref<Animator> animator;
    float disappearTime = 3;  // seconds from the touch until it has gone
};

const Registered<DisappearingPlatform> kTypes;

}  // namespace
}  // namespace dentwell
