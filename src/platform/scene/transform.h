#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

enum class Keep { WorldPose, LocalPose };

/// For engine parts that mirror a pose elsewhere and cannot afford to poll it.
class TransformWatcher {
public:
    /// `written` is the watched transform or the ancestor that moved. Take note and return: change nothing here.
    virtual void OnMoved(const Transform& written) = 0;

protected:
    ~TransformWatcher() = default;
};

/// An object's place in the tree and in the world. Scales multiply axis by axis; nothing is ever sheared.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return dentwell::EulerAngles(localRotation); }
    Pose LocalPose() const { return {localPosition, localRotation}; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(const Pose& pose);

    const Pose& WorldPose() const {
        if (stale) Refresh();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return dentwell::EulerAngles(Rotation()); }
    Vec3 WorldScale() const;
    Mat4 LocalToWorld() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetWorldPose(const Pose& pose);
    /// Turns about the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(localRotation * turn); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 up = kUp);

    /// Points are scaled, turned and moved; vectors scaled and turned; directions only turned.
    Vec3 TransformPoint(Vec3 local) const { return Position() + TransformVector(local); }
    Vec3 TransformVector(Vec3 local) const { return Rotation() * (local * WorldScale()); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 point) const { return InverseTransformVector(point - Position()); }
    Vec3 InverseTransformVector(Vec3 vector) const;
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    Ref<Transform> Parent() const { return parent; }
    Transform& Root();
    /// An empty parent makes this a root of its scene.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    /// A live view: copy it before a loop that reparents, creates or destroys children.
    std::span<Transform* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const;
    /// By names, as "Door/Handle"; inactive objects count.
    Ref<Transform> Find(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsChildOf(const Transform& ancestor) const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Changes whenever the world pose or scale may have.
    std::uint32_t Version() const;
    void Watch(TransformWatcher& watcher);
    void Unwatch(TransformWatcher& watcher);

    void Describe(Fields& fields) override;

private:
    friend class GameObject;
    friend class ObjectLoader;
    friend class World;

    void Refresh() const;
    void MarkMoved(const Transform& written);
    void CountWatchers(int change);
    std::vector<Transform*>& Siblings() const;
    void Link(Transform* newParent);
    void Unlink();

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Pose world;
    mutable Vec3 worldScale{1};
    mutable std::uint32_t version = 0;
    mutable bool stale = true;
    int watchersBelow = 0;  // its own included
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<TransformWatcher*> watchers;
};

}  // namespace dentwell
