/*
 * Enters a renderer in the scene's list while it is enabled, and works out its visibility from the
 * cameras' layer masks and views when asked, without any drawing.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/game_object.h"

namespace dentwell {

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    return std::ranges::any_of(Camera::All(), [this](const Camera* camera) {
        return camera->cullingMask.Contains(gameObject().Layer()) && camera->Sees(WorldBounds());
    });
}

void Renderer::ReportVisibility() {
    // The flag is set on the first call, so that repeated calls leave one entry in the watched
    // list and one message for each change.
    if (!std::exchange(reportsVisibility, true)) RenderScene::Get().WatchVisibility(*this);
}

void Renderer::OnEnable() { RenderScene::Get().Add(*this); }

void Renderer::OnDisable() { RenderScene::Get().Remove(*this); }

}  // namespace dentwell
