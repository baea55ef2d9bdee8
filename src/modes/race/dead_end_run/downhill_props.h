#pragma once

#include <map>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Image;
class PlayerDetectTrigger;
class Rigidbody;
class VirtualCamera;

/// Over a jump: a moment of slow motion, seen from the roadside camera farthest from the car, then back to the car.
class SlowMotionZone : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPlayerDetected(Collider& collider);
    bool IsSlowMotion() const { return slowing; }
    Ref<VirtualCamera> CurrentZoneCamera() const { return currentZoneVirtualCamera; }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Routine SlowMotion();
    void EndCut();

    Ref<PlayerDetectTrigger> playerDetectTrigger;
    Ref<VirtualCamera> carVirtualCamera;
    std::vector<Ref<VirtualCamera>> zoneVirtualCameras;
    float slowMoTimeScale = 0.5f;
    float slowMoDuration = 1;          // seconds of real time
    float cameraBlendDuration = 0.5f;  // seconds
    std::map<const VirtualCamera*, Quat> defaultVirtualCameraRotations;
    RoutineHandle slowMoRoutine;
    Ref<VirtualCamera> currentZoneVirtualCamera;
    bool slowing = false;
};

/// One piece of a stack: held still where it was authored until a car bursts the stack.
class StackedProp : public Component {
public:
    void Describe(Fields& fields) override;
    void HandleCollision(Transform& collisionTransform, float forceValue);
    void RestoreToDefault(bool isActive);

private:
    void Awake() override;

    Ref<Rigidbody> body;
    Vec3 defaultPosition;  // local
    Quat defaultRotation;  // local
};

/// A stack of props that bursts apart when a car drives into it, and is tidied up a few seconds later: built again
/// in place, or gone for the rest of the level.
class StackedPropActivator : public Component {
public:
    void Describe(Fields& fields) override;
    void ActivateProps(Collider& collider);
    bool IsScattered() const { return isActive; }

private:
    /// Without a list, the stack is every prop below it.
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine LifeTime();

    Ref<PlayerDetectTrigger> playerDetectTrigger;
    float forceToPropsValue = 10;  // the push on each prop
    float propsLifeTime = 5;       // seconds
    bool reactivateAfterLifeTime = false;
    std::vector<Ref<StackedProp>> propsToActivate;
    RoutineHandle lifeTimeRoutine;
    bool isActive = false;
};

/// Keeps one of its variants, drawn at the start, and switches the others off.
class RandomObjectActivator : public Component {
public:
    void Describe(Fields& fields) override;
    void ActivateRandomObject();

private:
    void Start() override { ActivateRandomObject(); }

    std::vector<Ref<GameObject>> objectsToActivate;
};

/// Tints the screen while anything is inside this object's trigger: the camera under water. The game's camera is
/// made with the car, so the trigger can ride with it instead of on it.
class UnderWaterMask : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// After the cameras have moved.
    int ExecutionOrder() const override { return 1000; }

private:
    void LateUpdate() override;

    Ref<Image> waterMask;
    bool followMainCamera = false;
};

}  // namespace dentwell
