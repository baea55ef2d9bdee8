#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class BoxCollider;
class FinishTrigger;
class LandingTrigger;
namespace Vorn {
class CarController;
}

/// The fall zone under a course: it slows the game until the car has hit the ground, and then reports the crash.
class SlowMotionTrigger : public Component {
public:
    Event<> OnEntered;
    /// Never once the player has finished.
    Event<> OnCrashed;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    bool IsSlowMotion() const { return slowedTheGame; }

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { ResetTimeScale(); }

    void OnPause(bool paused);
    void Finish() { isFinished = true; }
    void OnLanded();
    void ResetTimeScale();
    Routine ReportCrash();

    Ref<BoxCollider> triggerCollider;
    Ref<FinishTrigger> finishTrigger;
    Ref<LandingTrigger> landingTrigger;
    float timeBeforeLosePanelShow = 3;  // seconds
    float slowMoTimeScale = 0.5f;

    Ref<Vorn::CarController> currentCarController;
    bool isSlowMotion = false;  // the fall is under way
    bool slowedTheGame = false;
    bool isFinished = false;
};

/// More of the fall zone, over scenery beside or below the course that a car can come to rest on, such as a rock
/// below the road: a car that lands there has fallen.
class FallLedge : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Start() override;

    Ref<SlowMotionTrigger> fallZone;
};

}  // namespace dentwell
