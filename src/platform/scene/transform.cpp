/*
 * Stores each object's local pose and scale, and derives the world ones from the parent when they
 * are read. Setters for world values convert into the parent's space and end in the local setters,
 * which mark the subtree stale through MarkMoved and tell the watchers. The next read calls
 * Refresh, which brings the ancestors up to date first. Reparenting goes through Unlink and Link,
 * which keep the child lists, the watcher counts and the world's tree version in step.
 */
#include "platform/scene/transform.h"

#include "platform/content/fields.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/scene/world.h"

namespace dentwell {
namespace {

/// An axis that is scaled to nothing gives 0.
Vec3 Unscaled(Vec3 vector, Vec3 scale) {
    // For example, (4, 6, 1) over a scale of (2, 3, 0) gives (2, 2, 0).
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] != 0 ? vector[axis] / scale[axis] : 0;
    return vector;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved(*this);
}

void Transform::SetLocalRotation(Quat rotation) { SetLocalPose({localPosition, rotation}); }

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved(*this);
}

void Transform::SetLocalPose(const Pose& pose) {
    // Only drift is corrected, so that writing back what was read changes nothing.
    const bool isUnit = std::abs(glm::dot(pose.rotation, pose.rotation) - 1) < 1e-5f;
    localRotation = isUnit ? pose.rotation : glm::normalize(pose.rotation);
    // Marks the move for the rotation too, so watchers are told once for the whole pose.
    SetLocalPosition(pose.position);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetWorldPose(const Pose& pose) {
    if (!parent) return SetLocalPose(pose);
    SetLocalPose({parent->InverseTransformPoint(pose.position), Inverse(parent->Rotation()) * pose.rotation});
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // The offset from the point is turned and added back. An object at x 3 turned 180 degrees
    // about a vertical axis at x 1 has its offset go from 2 to -2 and ends at x -1.
    SetWorldPose({point + turn * (Position() - point), turn * Rotation()});
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    // At the target itself there is no direction to face, so the rotation is kept.
    if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

Vec3 Transform::WorldScale() const {
    if (stale) Refresh();
    return worldScale;
}

Mat4 Transform::LocalToWorld() const {
    // Rotation() refreshes a stale transform, so `worldScale` and `world` can be read directly
    // below.
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    return {Vec4(axes[0] * worldScale.x, 0), Vec4(axes[1] * worldScale.y, 0), Vec4(axes[2] * worldScale.z, 0),
            Vec4(world.position, 1)};
}

Vec3 Transform::InverseTransformVector(Vec3 vector) const {
    // Undoes TransformVector in reverse order: turned back first, then unscaled along the local
    // axes.
    return Unscaled(InverseTransformDirection(vector), WorldScale());
}

std::uint32_t Transform::Version() const {
    // The version rises only in Refresh, so a pending move must be worked out before it is read.
    // Several moves between two reads count as one.
    if (stale) Refresh();
    return version;
}

void Transform::Refresh() const {
    if (parent) {
        // As the parent's TransformPoint and Rotation give them, with its pose brought up to date only once.
        const Pose& above = parent->WorldPose();
        // Under an unturned parent at x 10 with scale 2, a local x of 3 gives 10 + 3 * 2 = 16.
        world = {above.position + above.rotation * (localPosition * parent->worldScale),
                 above.rotation * localRotation};
        worldScale = parent->worldScale * localScale;
    } else {
        world = LocalPose();
        worldScale = localScale;
    }
    // The parent was refreshed first, so a transform that is up to date never sits below a stale
    // one. MarkMoved relies on this to stop early.
    stale = false;
    ++version;
}

// Below a stale transform everything is stale already, so only watchers make it worth going on.
void Transform::MarkMoved(const Transform& written) {
    if (stale && watchersBelow == 0) return;
    stale = true;
    for (Transform* child : children) {
        if (!child->stale || child->watchersBelow != 0) child->MarkMoved(written);
    }
    for (TransformWatcher* watcher : watchers) watcher->OnMoved(written);
}

void Transform::Watch(TransformWatcher& watcher) {
    watchers.push_back(&watcher);
    CountWatchers(1);
}

// Removes each entry for this watcher, however often it was added, and lowers the counts by the
// number actually removed, which may be 0.
void Transform::Unwatch(TransformWatcher& watcher) { CountWatchers(-static_cast<int>(std::erase(watchers, &watcher))); }

void Transform::CountWatchers(int change) {
    // Each ancestor's count covers its whole subtree, which lets MarkMoved skip stale branches
    // that nobody watches.
    for (Transform* above = this; above; above = above->parent) above->watchersBelow += change;
}

std::vector<Transform*>& Transform::Siblings() const { return parent ? parent->children : gameObject().scene->roots; }

void Transform::Link(Transform* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    if (parent) parent->CountWatchers(watchersBelow);
    ++World::Get().treeVersion;
}

void Transform::Unlink() {
    // Siblings depends on `parent`, so the list must be left before `parent` is cleared.
    std::erase(Siblings(), this);
    if (parent) parent->CountWatchers(-watchersBelow);
    parent = nullptr;
    ++World::Get().treeVersion;
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent == parent || !Life().IsAlive()) return;
    // Also catches the transform itself, and comes before any change, so a refused call leaves the
    // tree as it was.
    if (newParent && newParent->IsChildOf(*this)) throw Error("{} cannot become a child of itself", Path());
    if (keep == Keep::WorldPose) {
        const Pose pose = WorldPose();
        localPosition = newParent ? newParent->InverseTransformPoint(pose.position) : pose.position;
        localRotation = newParent ? Inverse(newParent->Rotation()) * pose.rotation : pose.rotation;
        // Under a parent that is scaled to nothing no scale would do, so the old one is kept for when it grows.
        const Vec3 parentScale = newParent ? newParent->WorldScale() : Vec3(1);
        // WorldPose has refreshed `worldScale` by now. A world scale of 6 under a parent of scale
        // 2 becomes a local scale of 3.
        if (parentScale.x * parentScale.y * parentScale.z != 0) localScale = worldScale / parentScale;
    }
    // A root is listed in its scene, so it must leave that list before MoveToScene changes the
    // scene. With no new parent it becomes a root of the scene it is already in.
    Unlink();
    if (newParent) World::MoveToScene(gameObject(), newParent->gameObject().GetScene());
    Link(newParent.Get());
    MarkMoved(*this);

    std::vector<Ref<GameObject>> moved;
    // Collected before any callback runs, since OnParentChanged may destroy or reparent objects;
    // those gone by their turn are skipped.
    VisitTree(*this, [&](GameObject& object) { moved.emplace_back(object); });
    World::Get().RefreshActivity(gameObject());
    for (const Ref<GameObject>& object : moved) {
        if (object) object->Send(&Component::OnParentChanged);
    }
}

Transform& Transform::Root() { return parent ? parent->Root() : *this; }

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
    return *children[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // When siblings share a name, a failed search below one goes on to the next: "Door/Handle"
        // finds the handle even if only the second Door has one.
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts places after removal: of 4 siblings 3 remain, so 3 is the last place and 9
    // is clamped to it.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ++World::Get().treeVersion;
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void Transform::Describe(Fields& fields) { fields.Operation("SetActive", &gameObject(), &GameObject::SetActive); }

}  // namespace dentwell
