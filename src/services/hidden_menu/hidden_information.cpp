/*
 * Counts quick taps on one object and at the sixth swaps the scene for one with a camera and the
 * code prompt. Taps come in by two ways, OnPointerClick for a UI element and a ray cast in Update
 * for a collider, and both end in CountTap. The name of the scene that is left goes to the gate
 * and from there to the developer menu, so both can lead back.
 */
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/sound/audio_listener.h"
#include "platform/ui/pointer_events.h"
#include "services/hidden_menu/access_gate_window.h"
#include "services/hidden_menu/hidden_window.h"

namespace dentwell {

namespace {

constexpr int kTapsToOpen = 6;
constexpr float kTapWindow = 8;  // seconds from the first tap
constexpr Color kBackground{140 / 255.0f, 57 / 255.0f, 57 / 255.0f};

/// content/settings/hidden_menu.yaml.
class HiddenMenuSettings : public Resource {
public:
    void Describe(Fields& fields) override { fields.Required("passValue", passValue); }

    std::string passValue;
};

/// Replaces the running scene by an empty one with the gate in it.
void ShowAccessWindow() {
    const std::string passValue = Resources::Load<HiddenMenuSettings>("settings/hidden_menu")->passValue;
    // Read before the switch, since afterwards the active scene is the empty one.
    const std::string backToScene = SceneManager::ActiveScene().Name();
    SceneManager::SetActiveScene(SceneManager::CreateScene("HiddenMenu"));
    SceneManager::UnloadSceneAsync(backToScene);
    const Ref<GameObject> eye = GameObject::Create("Camera");
    eye->AddComponent<AudioListener>();
    eye->AddComponent<Camera>([](Camera& camera) {
        camera.backdrop = Backdrop::Color;
        camera.background = kBackground;
    });
    AccessGateWindow::Open(passValue, &HiddenWindow::ShowWindow, backToScene, true);
}

/// The spot, on a UI element or a collider, that leads to the developer menu when it is tapped often enough.
class HiddenInformation : public Component, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override { fields.Optional("active", active); }
    void OnPointerClick(const PointerEventData&) override { CountTap(); }

private:
    void Update() override {
        if (Input::GetMouseButtonDown() && IsColliderUnderMouse()) CountTap();
    }

    bool IsColliderUnderMouse() const {
        const Ref<Collider> collider = GetComponent<Collider>();
        const Ref<Camera> camera = Camera::Main();
        if (!collider || !camera) return false;
        const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
        const auto hit = Physics::Raycast(ray.origin, ray.direction, camera->farClip);
        // The ray has to hit this very collider, so a tap that meets another one first does not
        // count.
        return hit && hit->collider == collider;
    }

    void CountTap() {
        if (!active) return;
        // A series lasts 8 seconds from its first tap, and later taps do not extend it. A first
        // tap at 10 s sets the end to 18: a sixth at 17 opens the gate, while a tap at 18 counts
        // as the first of a new series.
        if (Time::UnscaledNow() >= seriesEnd) clicksInRow = 0;
        if (clicksInRow == 0) seriesEnd = Time::UnscaledNow() + kTapWindow;
        if (++clicksInRow < kTapsToOpen) return;
        clicksInRow = 0;
        ShowAccessWindow();
    }

    bool active = true;
    int clicksInRow = 0;
    float seriesEnd = 0;  // unscaled seconds
};

const Registered<HiddenInformation, HiddenMenuSettings> kTypes;

}  // namespace
}  // namespace dentwell
