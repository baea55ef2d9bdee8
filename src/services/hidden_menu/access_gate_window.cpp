/*
 * Builds a code prompt on a canvas of its own and calls back when the typed text equals the
 * expected code. Open fills the fields and wires the buttons, Enter to CheckValidPassword and
 * Cancel to CancelGate.
 */
#include "services/hidden_menu/access_gate_window.h"

#include "framework/layout/canvas_constructor.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"

namespace dentwell {

using Zelq::CanvasConstructor;

Ref<AccessGateWindow> AccessGateWindow::Open(std::string code, Callback<const std::string&> onSuccess,
                                             std::string scene, bool destroyOnSuccess) {
    RectTransform& root = CanvasConstructor::AddVertical(CanvasConstructor::CreateSimpleCanvas());
    root.gameObject().SetName("AccessGate");
    // The anchors are fractions of the parent, so the panel takes 60% of its width and 40% of its
    // height.
    root.Place({{0.2f, 0.25f}, {0.8f, 0.65f}});
    root.GetComponent<VerticalLayoutGroup>()->spacing = 10;

    AccessGateWindow& window = *root.gameObject().AddComponent<AccessGateWindow>();
    window.targetValue = std::move(code);
    window.OnSuccess.Add(std::move(onSuccess));
    window.returnToSceneOnCancel = std::move(scene);
    window.destroyWindowOnSuccses = destroyOnSuccess;
    window.passwordInput = CanvasConstructor::AddInputField(root);
    window.passwordInput->contentType = InputField::ContentType::Pin;
    CanvasConstructor::AddButton(root, "Enter", {&window, &AccessGateWindow::CheckValidPassword});
    CanvasConstructor::AddButton(root, "Cancel", {&window, &AccessGateWindow::CancelGate});
    return window;
}

void AccessGateWindow::CheckValidPassword() {
    // An empty expected code matches nothing, so an unset value keeps the gate shut instead of
    // opening it on empty input.
    if (OnSuccess.Count() == 0 || targetValue.empty() || passwordInput->GetText() != targetValue) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccess.Raise(returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
    if (returnToSceneOnCancel.empty()) return DestroyWindow();
    SceneManager::LoadScene(returnToSceneOnCancel);
}

// Starts from the root, so the canvas goes with the panel.
void AccessGateWindow::DestroyWindow() { Destroy(transform().Root().gameObject()); }

}  // namespace dentwell
