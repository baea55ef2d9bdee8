#pragma once

#include "platform/core/event.h"
#include "platform/core/random.h"
#include "platform/scene/layers.h"
#include "vehicle/rig/camera_preset.h"
#include "vehicle/rig/initialize_player.h"

namespace dentwell {
class AudioSource;
class Camera;
}  // namespace dentwell

namespace dentwell::Vorn {

class UserInput;

/// Follows the player's car. Its own object trails the car and faces the way it travels; below it, one transform each
/// adds yaw, pitch, the preset's offset and the shake.
class CameraController : public InitializePlayer {
public:
    /// With whether the new view is first-person.
    Event<bool> OnChangeCameraAction;

    void Describe(Fields& fields) override;
    bool Initialize(Ref<VehicleController> target) override;

    const CameraPreset& ActivePreset() const { return presets.at(activePresetIndex); }
    CameraPreset& ActivePreset() { return presets.at(activePresetIndex); }
    Ref<Camera> MainCamera() const { return mainCamera; }
    Vec3 TargetPoint() const;

    /// Glides to the next view, and remembers the choice.
    void SetNextCamera();
    void SoftMoveCamera();
    /// At once. An index that there is no view for is ignored.
    void SetCameraWithoutSave(int presetIndex);
    /// Forgets what the player has turned.
    void ResetCamera();

private:
    void Awake() override;
    void Start() override { StartRoutine(BindWhenReady()); }
    void FixedUpdate() override;
    void LateUpdate() override;

    Routine BindWhenReady();
    std::string PreferenceKey() const;
    void SelectNextPreset();
    void UpdateActiveCamera(bool fastCameraRotation);
    Pose PresetPose() const;
    Routine GlideToPreset();
    void OnResetCar();

    void TurnByHand(Vec2 drag);
    /// 0 on the flat, on a bank or in the air; 1 for a car driving on its wheels round a loop or along a wall, where
    /// the view turns with the car and looks up the road, since the world's way up would show only the road over it.
    /// A car that has rolled over, or come to rest on its side or its roof, keeps the world's way up.
    float LoopShare() const;
    void TurnWithTheCar(Vec3 target);
    void UpdateRotation(Vec3 target);
    void UpdatePosition(Vec3 target);
    void PlaceView();
    /// Keeps the view in front of the scenery behind the car and out of the car's own body: where there is no room
    /// between the two, it rises over the car and looks down on it. Answers whether anything was in the way.
    bool CheckObstacles();
    /// How far a ball the size of the view can go from the car's middle that way before it meets scenery.
    float ClearDistance(Vec3 origin, Vec3 direction, float reach) const;
    /// How far from `origin` that way the view is clear of the car's own box.
    float BeyondTheBody(Vec3 origin, Vec3 direction) const;
    void ApplyGForce();
    void UpdateWind();
    void UpdateShake();

    std::vector<CameraPreset> presets;
    Ref<Transform> horizontalRotation;
    Ref<Transform> verticalRotation;
    Ref<Transform> view;
    Ref<Transform> shake;
    Ref<Camera> mainCamera;
    float changeCameraSpeed = 5;
    float distanceAfterMouseMove = 5;  // metres that a view turned by hand lasts
    LayerMask obstacleMask;
    float distanceToObstacle = 0.1f;
    Ref<AudioSource> speedWindSource;
    float windSoundStartSpeed = 20;  // m/s
    float windSoundMaxSpeed = 100;
    float windSoundStartPitch = 0.6f;
    float windSoundMaxPitch = 1.5f;
    int playerIndex = 0;

    int activePresetIndex = 0;
    Ref<UserInput> userControl;
    RoutineHandle softMove;
    RandomStream random;
    Vec3 prevTargetPoint;
    Vec3 localCameraPos;
    Quat localCameraRot;
    float clearance = 0;  // metres of the chase distance left clear; eases out again after something has passed
    float wedged = 0;     // how far the view has gone to its place behind a car with no room over it either
    Vec3 shakeTarget;
    float yawTarget = 0;
    float pitchTarget = 0;
    float manualDistanceLeft = 0;
    float followSpeed = 0;
    float carSpeedDelta = 0;  // smoothed, per fixed step
    float prevCarSpeed = 0;
};

}  // namespace dentwell::Vorn
