#include "platform/device/application.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/rig/camera_controller.h"
#include "vehicle/rig/game_controller.h"
#include "vehicle/rig/mobile_ui.h"

namespace dentwell {
namespace {

/// Turns once round its axis every `_rotationDuration` seconds, for ever, and is mirrored to face whoever looks.
class ObjectRotation : public Component {
    void Describe(Fields& fields) override {
        fields.Optional("_rotationAxis", rotationAxis);
        fields.Optional("_rotationDuration", rotationDuration);
    }

    void Start() override {
        playerCamera = Camera::Main();
        objectScale = transform().LocalScale();
        const Quat from = transform().LocalRotation();
        spin = Tween::Custom(Life(), rotationDuration, {},
                             [this, from](float t) {
                                 transform().SetLocalRotation(from * AngleAxis(360 * t, Normalized(rotationAxis)));
                             })
                   .SetEase(Ease::Linear)
                   .SetLoops(Tween::kForever);
    }

    void OnDestroy() override { spin.Kill(); }

    void LateUpdate() override {
        if (!playerCamera) return;
        const Vec3 toCamera = playerCamera->transform().Position() - transform().Position();
        const bool behind = Dot(toCamera, transform().Forward()) < 0;
        Vec3 scale = transform().LocalScale();
        scale.x = behind ? std::abs(objectScale.x) : -std::abs(objectScale.x);
        transform().SetLocalScale(scale);
    }

    Vec3 rotationAxis = kUp;
    float rotationDuration = 2;  // seconds a turn
    Ref<Camera> playerCamera;
    Vec3 objectScale{1};
    Tween spin;
};

/// Always turned as the camera is: a flat crowd or a sign that never shows its edge.
class FaceCamera : public Component {
    void Describe(Fields& /*fields*/) override {}
    int ExecutionOrder() const override { return 1000; }
    void LateUpdate() override {
        if (const Ref<Camera> camera = Camera::Main()) transform().SetRotation(camera->transform().Rotation());
    }
};

/// Where a car could not be freed by a hop, such as a tunnel or a car park: the reset button rests while anything
/// that moves is inside. The road and the walls that it overlaps do not count.
class ResetCarDisabler : public Component {
    void Describe(Fields& /*fields*/) override {}
    void OnTriggerStay(Collider& other) override {
        if (Moves(other)) SetReset(false);
    }
    void OnTriggerExit(Collider& other) override {
        if (Moves(other)) SetReset(true);
    }
    static bool Moves(const Collider& other) { return static_cast<bool>(other.GetComponentInParent<Rigidbody>()); }
    static void SetReset(bool interactable) {
        const Ref<Vorn::MobileUI> hud = Vorn::MobileUI::Instance();
        if (hud && hud->ResetCarButton) hud->ResetCarButton->SetInteractable(interactable);
    }
};

/// Keeps its place beside its parent, whichever way the parent turns or grows.
class LockPosition : public Component {
    void Describe(Fields& /*fields*/) override {}
    void Awake() override { offset = transform().LocalPosition(); }
    void Update() override {
        if (const Ref<Transform> parent = transform().Parent()) transform().SetPosition(parent->Position() + offset);
    }

    Vec3 offset;
};

/// For editing: gives each listed object a random heading, its tilt kept.
class RandomObjectsRotation : public Component {
    void Describe(Fields& fields) override {
        fields.Optional("objetcsToChangeRotation", objects);
        fields.Operation("ChangeRotation", this, &RandomObjectsRotation::ChangeRotation);
    }

    void ChangeRotation() {
        for (const Ref<Transform>& object : objects) {
            const Quat local = object->LocalRotation();
            object->SetRotation(Quat(local.w, local.x, Random().Range(0.0f, 1.0f), local.z));
        }
    }

    std::vector<Ref<Transform>> objects;
};

/// A sign that swings on a motor while it can be seen, or while the camera is near, and hangs still otherwise.
class HIngeJointVisibleHandler : public Component {
    void Describe(Fields& fields) override {
        fields.Optional("joint", joint);
        fields.Optional("rb", rb);
        fields.Optional("needTimeToRefresh", needTimeToRefresh);
    }

    static constexpr float kNearCamera = 100;  // metres

    void Awake() override {
        if (!joint) joint = GetComponent<HingeJoint>();
        if (!rb) rb = GetComponent<Rigidbody>();
        for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) renderer->ReportVisibility();
    }
    void Start() override { mainCamera = Camera::Main(); }

    void OnBecameInvisible() override {
        if (!isActive) return;
        isActive = false;
        joint->useMotor = false;
        lastVelocity = rb->Velocity();
        lastAngularVelocity = rb->AngularVelocity();
        rb->SetUseGravity(false);
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }

    void OnBecameVisible() override { Activate(); }

    void Activate() {
        if (isActive) return;
        isActive = true;
        joint->useMotor = true;
        rb->SetVelocity(lastVelocity);
        rb->SetAngularVelocity(lastAngularVelocity);
        rb->SetUseGravity(true);
    }

    void Update() override {
        if (Time::Now() - lastTime < needTimeToRefresh) return;
        lastTime = Time::Now();
        if (mainCamera && Distance(mainCamera->transform().Position(), transform().Position()) <= kNearCamera)
            Activate();
    }

    Ref<HingeJoint> joint;
    Ref<Rigidbody> rb;
    Ref<Camera> mainCamera;
    Vec3 lastVelocity;
    Vec3 lastAngularVelocity;
    float lastTime = 0;
    float needTimeToRefresh = 0.5f;  // seconds
    bool isActive = false;
};

/// Draws shadows close round a first-person camera, where the cabin is all there is to shade, and far outside.
class InteriorShadowDistanceController : public Component {
    void Describe(Fields& fields) override {
        fields.Optional("cameraController", cameraController);
        fields.Optional("indoorShadowDistance", indoorShadowDistance);
        fields.Optional("_outdoorShadowDistance", outdoorShadowDistance);
        fields.Optional("transitionSpeed", transitionSpeed);
        fields.Operation("SetIndoorShadows", this, &InteriorShadowDistanceController::SetIndoorShadows);
    }

    /// Each level's own distance, read without drawing a frame at it.
    void Awake() override {
        const int current = Quality::Level();
        for (int level = 0; level < Quality::Count(); ++level) {
            Quality::SetLevel(level);
            originalShadowDistances[level] = Quality::Current().shadowDistance;
        }
        Quality::SetLevel(current);
    }

    // The player's camera rig is made with the player's car, after the scene has woken, and may start in the cabin.
    void OnEnable() override {
        Vorn::GameController::OnCarInited().Add(this, &InteriorShadowDistanceController::FindRig);
        Bind(cameraController ? cameraController : FindObjectOfType<Vorn::CameraController>());
    }
    void OnDisable() override {
        Vorn::GameController::OnCarInited().Remove(this, &InteriorShadowDistanceController::FindRig);
        Bind(nullptr);
    }

    void FindRig(Vorn::CarController&) { Bind(FindObjectOfType<Vorn::CameraController>()); }

    void Bind(Ref<Vorn::CameraController> rig) {
        if (bound && bound == rig) return;
        if (bound) bound->OnChangeCameraAction.Remove(this, &InteriorShadowDistanceController::OnCameraChange);
        bound = rig;
        if (!bound) return;
        cameraController = bound;
        bound->OnChangeCameraAction.Add(this, &InteriorShadowDistanceController::OnCameraChange);
        if (bound->ActivePreset().IsFirstPerson) OnCameraChange(true);
    }

    /// The next scene starts from the level's own distance.
    void OnDestroy() override {
        if (const auto own = originalShadowDistances.find(Quality::Level()); own != originalShadowDistances.end()) {
            Quality::SetShadowDistance(own->second);
        }
    }

    void OnCameraChange(bool firstPerson) {
        if (firstPerson) {
            MoveTo(indoorShadowDistance);
            return;
        }
        const auto own = originalShadowDistances.find(Quality::Level());
        MoveTo(own != originalShadowDistances.end() ? own->second : outdoorShadowDistance);
    }

    void SetIndoorShadows() { MoveTo(indoorShadowDistance); }

    void MoveTo(float target) {
        transition.Stop();
        transition = StartRoutine(Transition(target));
    }

    Routine Transition(float target) {
        while (true) {
            const float current = Quality::Current().shadowDistance;
            const float gap = target - current;
            const float tolerance =
                std::max(1e-6f * std::max(std::abs(current), std::abs(target)), 8 * std::numeric_limits<float>::min());
            if (std::abs(gap) < tolerance) {
                Quality::SetShadowDistance(target);
                co_return;
            }
            Quality::SetShadowDistance(current + gap * Clamp01(Time::Delta() * transitionSpeed));
            co_await NextFrame();
        }
    }

    Ref<Vorn::CameraController> cameraController;
    Ref<Vorn::CameraController> bound;
    float indoorShadowDistance = 5;    // metres
    float outdoorShadowDistance = 30;  // metres, for a level that was not recorded
    float transitionSpeed = 5;
    std::map<int, float> originalShadowDistances;
    RoutineHandle transition;
};

/// The first scene's wishes of the display: it may turn to either landscape, never to a portrait, and never sleeps.
class InitScreenAutoRotation : public Component {
    void Describe(Fields& /*fields*/) override {}
    void Start() override {
        Screen::Wishes& screen = Screen::Settings();
        screen.rotateToLandscapeLeft = screen.rotateToLandscapeRight = true;
        screen.rotateToPortrait = screen.rotateToPortraitUpsideDown = false;
        screen.sleepTimeout = Screen::SleepTimeout::NeverSleep;
    }
};

const Registered<InitScreenAutoRotation, ObjectRotation, FaceCamera, ResetCarDisabler, LockPosition,
                 RandomObjectsRotation, HIngeJointVisibleHandler, InteriorShadowDistanceController>
    kTypes;

}  // namespace
}  // namespace dentwell
