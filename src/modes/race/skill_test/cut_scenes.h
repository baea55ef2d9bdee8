// The camera sequences round a run. Both wait for their cart, which must reach the end of its path.
#pragma once

#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace dentwell {

class CameraBrain;
class DollyCart;
class VirtualCamera;

/// Looks at the car, then over the course, and comes down where the driving camera stands.
class StartCutScene : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(Transform& target, Action onComplete);

private:
    Routine Play(Action onComplete);

    Ref<CameraBrain> brain;
    Ref<VirtualCamera> levelFocusedCamera;
    Ref<VirtualCamera> playerFocusedCamera;
    Ref<VirtualCamera> lastCamera;
    Ref<DollyCart> dollyCart;
};

/// Watches the car arrive, then circles the platform, and stays there behind the win panel.
class FinishCutScene : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(Action onComplete) { StartRoutine(Play(std::move(onComplete))); }
    void SetCameraTarget(Transform& target);

private:
    Routine Play(Action onComplete);
    Routine GatherSpeed();

    Ref<CameraBrain> brain;
    Ref<GameObject> finishPfx;
    Ref<VirtualCamera> carFocusedVirtualCamera;
    Ref<VirtualCamera> platformFocusedVirtualCamera;
    Ref<DollyCart> dollyCart;
    float crashShowDuration = 5;    // seconds
    float crashCameraSpeed = 15;    // m/s
    float orbitalCameraSpeed = 30;  // m/s
};

}  // namespace dentwell
