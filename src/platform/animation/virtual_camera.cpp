#include "platform/animation/virtual_camera.h"

#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/scene/enabled_list.h"

namespace dentwell {

struct RunningBrains {
    static void Steer() { EnabledList<CameraBrain>::CallEach(&CameraBrain::Steer); }
};

namespace {

constexpr int kBeforeAllThatLook = -100;
constexpr float kTooClose = 0.5f;  // metres: nearer than this a subject gives no direction worth keeping

const Registered<VirtualCamera, CameraBrain> kTypes;
const Hook kSteer{Phase::AfterLateUpdate, "camera brains", &RunningBrains::Steer, kBeforeAllThatLook};

}  // namespace

Ref<VirtualCamera> VirtualCamera::Live() {
    Ref<VirtualCamera> live;
    for (const auto& camera : EnabledList<VirtualCamera>::All()) {
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("follow", follow);
    fields.Optional("followOffset", followOffset);
    fields.Optional("lookAt", lookAt);
    fields.Optional("lookOffset", lookOffset);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("priority", priority);
}

void VirtualCamera::OnEnable() { EnabledList<VirtualCamera>::Add(this); }
void VirtualCamera::OnDisable() { EnabledList<VirtualCamera>::Remove(this); }

void VirtualCamera::Track() {
    if (follow) transform().SetPosition(follow->Position() + followOffset);
    if (lookAt) transform().LookAt(lookAt->Position() + lookOffset);
}

void CameraBrain::Describe(Fields& fields) {
    fields.Optional("camera", camera);
    fields.Optional("blendTime", blendTime);
    fields.Optional("blendEase", blendEase);
    fields.Optional("blendIn", blendIn);
}

void CameraBrain::OnEnable() { EnabledList<CameraBrain>::Add(this); }

void CameraBrain::OnDisable() {
    EnabledList<CameraBrain>::Remove(this);
    Release();
}

void CameraBrain::Steer() {
    const auto next = VirtualCamera::Live();
    if (!next) return Release();
    if (!steered && !TakeOver()) return;
    if (next != live) SwitchTo(next);

    blended += Time::Delta();
    shown = ViewOf(*live);
    if (IsBlending()) {
        // One that was switched off stays where it was left: it may have been put back for its next use.
        if (outgoing && outgoing->IsActiveAndEnabled()) from = ViewOf(*outgoing);
        const float t = Eased(blendEase, blended / blendTime);
        const Vec3 position = BlendedPlace(from.pose.position, shown.pose.position, t);
        shown = {{position, BlendedTurn(from.pose, shown.pose, position, t)},
                 Lerp(from.fieldOfView, shown.fieldOfView, t)};
    }
    steered->transform().SetWorldPose(shown.pose);
    steered->fieldOfView = shown.fieldOfView;
}

bool CameraBrain::TakeOver() {
    steered = camera ? camera : GetComponent<Camera>();
    if (!steered) steered = Camera::Main();
    if (!steered) return false;
    own = {steered->transform().LocalPose(), steered->fieldOfView};
    from = {steered->transform().WorldPose(), steered->fieldOfView};
    live = VirtualCamera::Live();
    fromSubject = {};
    toSubject = live->LookAt();
    outgoing = {};
    blended = blendIn ? 0 : blendTime;
    return true;
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> next) {
    outgoing = IsBlending() ? nullptr : live;
    fromSubject = live ? live->LookAt() : nullptr;
    toSubject = next->LookAt();
    live = next;
    from = shown;
    blended = 0;
}

void CameraBrain::Release() {
    live = {};
    if (const auto released = std::exchange(steered, {})) {
        released->transform().SetLocalPose(own.pose);
        released->fieldOfView = own.fieldOfView;
    }
}

// Where the two ends look at different things, the point looked at moves from the one to the other.
std::optional<Vec3> CameraBrain::SubjectAt(float t) const {
    const Ref<Transform> first = fromSubject ? fromSubject : toSubject;
    const Ref<Transform> second = toSubject ? toSubject : fromSubject;
    if (!first || !second) return std::nullopt;
    return Lerp(first->Position(), second->Position(), t);
}

// Where the straight way between the two ends runs closer to the subject than either end stands, the camera swings
// round it at the nearer end's distance rather than passing through it.
Vec3 CameraBrain::BlendedPlace(Vec3 start, Vec3 end, float t) const {
    const Vec3 straight = Lerp(start, end, t);
    const auto at = SubjectAt(t);
    if (!at) return straight;
    const float keep = std::min(Distance(start, *SubjectAt(0)), Distance(end, *SubjectAt(1)));
    const Vec3 out = straight - *at;
    if (Length(out) < kTooClose || Length(out) >= keep) return straight;
    return *at + Normalized(out) * keep;
}

// Each end's turn away from its subject is blended, and the camera faces the subject from wherever the blend has
// brought it: a plain turn between two views that face apart would swing the subject out of the picture on the way.
Quat CameraBrain::BlendedTurn(const Pose& start, const Pose& end, Vec3 position, float t) const {
    constexpr float kSteep = 0.99f;  // a subject right above or below gives no upright turn to face it by
    const Quat plain = Slerp(start.rotation, end.rotation, t);
    if (!SubjectAt(t)) return plain;
    const Vec3 startAt = *SubjectAt(0), endAt = *SubjectAt(1), at = *SubjectAt(t);
    const auto usable = [](Vec3 towards) {
        return Length(towards) >= kTooClose && std::abs(Dot(Normalized(towards), kUp)) <= kSteep;
    };
    if (!usable(startAt - start.position) || !usable(endAt - end.position) || !usable(at - position)) return plain;
    const Quat startAway = Inverse(LookRotation(startAt - start.position)) * start.rotation;
    const Quat endAway = Inverse(LookRotation(endAt - end.position)) * end.rotation;
    return LookRotation(at - position) * Slerp(startAway, endAway, t);
}

CameraBrain::View CameraBrain::ViewOf(VirtualCamera& viewpoint) const {
    viewpoint.Track();
    return {viewpoint.transform().WorldPose(), viewpoint.fieldOfView.value_or(own.fieldOfView)};
}

}  // namespace dentwell
