/*
 * Works out the world rectangle that an orthographic camera shows and converts points between
 * screen and world, looking the camera up again on each call that is not given one.
 */
#include "framework/layout/get_screen.h"

#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace dentwell::Zelq::GetScreen {
namespace {

// orthographicSize is half the height: a size of 5 at an aspect of 2 gives (10, 5, 0).
Vec3 HalfView(const Camera& camera) { return Vec3(camera.Aspect(), 1, 0) * camera.orthographicSize; }

}  // namespace

Ref<Camera> FindCamera() {
    if (const Ref<Camera> main = Camera::Main()) return main;
    return Camera::All().empty() ? nullptr : Camera::All().front();
}

Vec3 MinWorld(const Camera& camera) { return camera.transform().Position() - HalfView(camera); }

Vec3 MaxWorld(const Camera& camera) { return camera.transform().Position() + HalfView(camera); }

Rect View() {
    const Camera& camera = *FindCamera();
    return {MinWorld(camera), HalfView(camera) * 2.0f};
}

Vec3 ScreenToWorldPoint(Vec2 point) { return FindCamera()->ScreenToWorldPoint({point, 0}); }

Vec2 WorldToScreenPoint(Vec3 point) { return FindCamera()->WorldToScreenPoint(point); }

}  // namespace dentwell::Zelq::GetScreen
