#pragma once

#include "platform/core/maths.h"
#include "platform/core/ref.h"

namespace dentwell {
class Camera;
}

/// The screen's edges in world units, for an orthographic camera. Without any camera they throw.
namespace dentwell::Zelq::GetScreen {

/// The main camera, else any.
Ref<Camera> FindCamera();

/// The corners of the view, at the camera's own depth.
Vec3 MinWorld(const Camera& camera);
Vec3 MaxWorld(const Camera& camera);
/// What `FindCamera` shows.
Rect View();

inline float left() { return View().min.x; }
inline float right() { return View().Max().x; }
inline float bottom() { return View().min.y; }
inline float top() { return View().Max().y; }
inline float width() { return View().size.x; }
inline float height() { return View().size.y; }

Vec3 ScreenToWorldPoint(Vec2 point);
Vec2 WorldToScreenPoint(Vec3 point);

}  // namespace dentwell::Zelq::GetScreen
