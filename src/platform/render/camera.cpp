/*
 * Works out what a camera shows and converts points between the world, the viewport and the
 * screen. Enabled cameras enter themselves in the RenderScene's list, from which Main picks one.
 * The projection matrix and the point conversions share HalfView but apply lensShift and the pose
 * separately, so a change to one path must be matched in the other.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/application.h"
#include "platform/prelude.h"
#include "platform/render/render_scene.h"

namespace dentwell {

const Registered<Camera> kTypes;

Frustum::Frustum(const Mat4& worldToClip) {
    // In clip space a visible point has x, y and z between -w and w, so each plane is the w row
    // plus or minus another. GLM indexes columns, hence the transpose. The planes are not
    // normalized, as Intersects needs only the sign.
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // The last term is the box's reach along the normal: with normal (1, 0, 0), w 0, centre x
        // -2 and extent 3, the sum is 1 and the box counts as inside.
        return Dot(Vec3(plane), box.center) + plane.w + Dot(glm::abs(Vec3(plane)), box.extents) >= 0;
    });
}

Ref<Camera> Camera::Main() {
    auto found = std::ranges::find_if(All(), [](const Camera* camera) { return camera->CompareTag("MainCamera"); });
    if (found == All().end()) found = std::ranges::find_if(All(), [](const Camera* camera) { return !camera->target; });
    return found == All().end() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::All() { return RenderScene::Get().cameras; }

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("nearClip", nearClip);
    fields.Optional("farClip", farClip);
    fields.Optional("orthographic", orthographic);
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("lensShift", lensShift);
    fields.Optional("cullingMask", cullingMask);
    fields.Optional("depth", depth);
    fields.Optional("backdrop", backdrop);
    fields.Optional("background", background);
    fields.Optional("target", target);
}

void Camera::OnEnable() { RenderScene::Get().cameras.push_back(this); }

// The list holds plain pointers, so a camera must leave it when disabled.
void Camera::OnDisable() { std::erase(RenderScene::Get().cameras, this); }

// At least one pixel each way, or Aspect could divide by zero.
glm::ivec2 Camera::PixelSize() const { return target ? target->Size() : glm::max(Screen::Size(), 1); }

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfView(float aspect) const {
    return Vec2(aspect, 1) * (orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2));
}

Mat4 Camera::ViewToClip(float aspect) const {
    const Vec2 half = HalfView(aspect);
    const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
    // Coming after the lens, the shift is scaled by w and so survives the perspective divide. It
    // is doubled because clip space runs from -1 to 1.
    return glm::translate(Mat4(), Vec3(lensShift * 2.0f, 0)) * lens;
}

Mat4 Camera::WorldToClip(float aspect) const {
    const Pose& pose = transform().WorldPose();
    return ViewToClip(aspect) * glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -pose.position);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    constexpr float kLeastDepth = 1e-6f;
    const Vec3 seen = transform().WorldPose().ToLocal(point);
    const float spread = orthographic ? 1 : Sign(seen.z) * std::max(std::abs(seen.z), kLeastDepth);
    // With a 90 degree view and aspect 1, local (1, 0, 2) gives x = 1 / (1 * 2 * 2) + 0.5 = 0.75.
    return {Vec2(seen) / (HalfView(Aspect()) * spread * 2.0f) + 0.5f + lensShift, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec2 across = (Vec2(point) - 0.5f - lensShift) * 2.0f * HalfView(Aspect()) * (orthographic ? 1 : point.z);
    return transform().WorldPose().ToWorld({across, point.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(PixelSize(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Starts on the near plane, not at the eye, so orthographic rays run parallel.
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

}  // namespace dentwell
