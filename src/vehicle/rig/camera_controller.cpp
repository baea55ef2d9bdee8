// Binding and the choice of view. The work of each frame is in camera_following.cpp.
#include "vehicle/rig/camera_controller.h"

#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/sound/audio_source.h"
#include "platform/storage/preferences.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/rig/mobile_ui.h"
#include "vehicle/rig/user_input.h"
#include "vehicle/trailer/trailer_controller.h"

namespace dentwell::Vorn {

const Registered<CameraController> kTypes;

void CameraController::Describe(Fields& fields) {
    InitializePlayer::Describe(fields);
    fields.Required("CameraPresets", presets);
    fields.Required("HorizontalRotation", horizontalRotation);
    fields.Required("VerticalRotation", verticalRotation);
    fields.Required("CameraViewTransform", view);
    fields.Required("CameraShakeTransform", shake);
    fields.Required("MainCamera", mainCamera);
    fields.Optional("ChangeCameraSpeed", changeCameraSpeed);
    fields.Optional("DistanceAfterMouseMove", distanceAfterMouseMove);
    fields.Optional("ObstacleMask", obstacleMask);
    fields.Optional("DistanceToObstacle", distanceToObstacle);
    fields.Optional("SpeedWindSource", speedWindSource);
    fields.Optional("WindSoundStartSpeed", windSoundStartSpeed);
    fields.Optional("WindSoundMaxSpeed", windSoundMaxSpeed);
    fields.Optional("WindSoundStartPitch", windSoundStartPitch);
    fields.Optional("WindSoundMaxPitch", windSoundMaxPitch);
    fields.Optional("PlayerIndex", playerIndex);
}

// The presets must take their poses from the markers before UpdateActiveCamera places the view by
// them.
void CameraController::Awake() {
    for (CameraPreset& preset : presets) preset.Init();
    UpdateActiveCamera(true);
}

// The handler comes off the old car before the base call can replace `car`; afterwards that car
// would be out of reach and its trailer would still move this camera.
bool CameraController::Initialize(Ref<VehicleController> target) {
    if (car) car->OnConnectTrailer.RemoveAll(this);
    InitializePlayer::Initialize(target);
    if (car) car->OnConnectTrailer.Add(this, &CameraController::SoftMoveCamera);
    return IsInitialized();
}

// Runs from Start and waits in two stages, first for a vehicle and then for a car with a control,
// so either may turn up some frames later.
Routine CameraController::BindWhenReady() {
    if (TargetVehicle && !IsInitialized()) Initialize(TargetVehicle);
    co_await Until([this] { return IsInitialized(); });
    prevTargetPoint = TargetPoint();
    transform().SetWorldPose({prevTargetPoint, vehicle->transform().Rotation()});
    vehicle->ResetVehicleAction.Add(this, &CameraController::OnResetCar);

    co_await Until([this] { return car && car->CarControl(); });
    userControl = car->CarControl().As<UserInput>();
    if (userControl) userControl->OnChangeViewAction.Add(this, &CameraController::SetNextCamera);
    if (const auto controls = MobileUI::Instance())
        controls->ChangeViewButton->onClick.Add(this, &CameraController::SetNextCamera);
    const int stored = Preferences::GetInt(PreferenceKey());
    // A stored index outside the present list falls back to the first view: with three presets, 3
    // gives 0.
    activePresetIndex = stored >= 0 && stored < std::ssize(presets) ? stored : 0;
    UpdateActiveCamera(true);
}

std::string CameraController::PreferenceKey() const { return fmt::format("CameraIndex{}", playerIndex); }

void CameraController::SelectNextPreset() {
    activePresetIndex = (activePresetIndex + 1) % static_cast<int>(presets.size());
    Preferences::SetInt(PreferenceKey(), activePresetIndex);
}

void CameraController::SetNextCamera() {
    SelectNextPreset();
    SoftMoveCamera();
}

// UpdateActiveCamera goes first, since it may step past a first-person preset and so change the
// glide's target. A glide already running is stopped, as two would write the same pose.
void CameraController::SoftMoveCamera() {
    UpdateActiveCamera(false);
    softMove.Stop();
    softMove = StartRoutine(GlideToPreset());
}

void CameraController::SetCameraWithoutSave(int presetIndex) {
    if (presetIndex < 0 || presetIndex >= std::ssize(presets)) return;
    activePresetIndex = presetIndex;
    UpdateActiveCamera(true);
}

void CameraController::ResetCamera() {
    yawTarget = pitchTarget = manualDistanceLeft = 0;
    UpdateActiveCamera(true);
}

void CameraController::OnResetCar() {
    transform().SetPosition(TargetPoint());
    if (ActivePreset().EnableRotation) UpdateActiveCamera(true);
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    const bool lacksSeat = vehicle && !vehicle->FirstPersonCameraPos;
    // For a vehicle without a first-person seat, steps on to a preset that is not first-person. At
    // most size - 1 steps are taken, two for three presets, so the loop also ends when the list
    // holds nothing but first-person views.
    for (std::size_t tried = 1; lacksSeat && ActivePreset().IsFirstPerson && tried < presets.size(); ++tried) {
        SelectNextPreset();
    }
    if (fastCameraRotation) {
        if (ActivePreset().EnableRotation) {
            yawTarget = pitchTarget = 0;
            horizontalRotation->SetLocalRotation({});
            verticalRotation->SetLocalRotation({});
        }
        softMove.Stop();
        view->SetLocalPose(PresetPose());
        // CheckObstacles puts the view back to this resting pose on each call, so obstacle and
        // g-force shifts do not add up. Full clearance lets the view start at its whole distance
        // instead of easing out.
        localCameraPos = view->LocalPosition();
        localCameraRot = view->LocalRotation();
        clearance = Length(localCameraPos);
    }
    OnChangeCameraAction.Raise(ActivePreset().IsFirstPerson);
}

Pose CameraController::PresetPose() const {
    const Ref<TrailerController> trailer = car ? car->ConnectedTrailer() : nullptr;
    // A trailer counts as extra size: a car of 4 with a trailer of 6 is framed as 10.
    return ActivePreset().LocalPoseFor((car ? car->Size() : 0) + (trailer ? trailer->Size() : 0));
}

Routine CameraController::GlideToPreset() {
    constexpr float kArrived = 1e-3f;  // metres, and degrees
    const Pose target = PresetPose();
    for (Pose pose = view->LocalPose();
         Distance(pose.position, target.position) > kArrived || Angle(pose.rotation, target.rotation) > kArrived;) {
        co_await EndOfFrame();
        // Covers a share of what is left on each frame: at speed 5 and 0.02 s that is a tenth, so
        // the steps shrink and kArrived decides when to stop.
        const float share = Time::Delta() * changeCameraSpeed;
        pose = {Lerp(pose.position, target.position, share), Lerp(pose.rotation, target.rotation, share)};
        view->SetLocalPose(pose);
        // PlaceView starts from these two fields, so they are set first. It is called here because
        // LateUpdate skips it during a glide. The local `pose` keeps the path free of the shifts
        // PlaceView makes.
        localCameraPos = pose.position;
        localCameraRot = pose.rotation;
        PlaceView();
    }
}

}  // namespace dentwell::Vorn
