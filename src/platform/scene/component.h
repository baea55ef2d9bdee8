#pragma once

#include <array>
#include <memory>

#include "platform/scene/entity.h"
#include "platform/scene/routine.h"

namespace dentwell {

class Collider;
class Fields;
struct Collision;

/// One behaviour of an object. A type that content may name is announced in its .cpp file, with `Registered<T>`.
/// An exception in any callback is logged with the object's path and ends only that callback.
class Component : public Entity {
public:
    /// Lists the authored fields and the operations that buttons may call. A subclass calls its base's first.
    virtual void Describe(Fields&) {}
    /// Among components that wake, start or update together, lower goes first; equals keep the order of the tree.
    virtual int ExecutionOrder() const { return 0; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }
    bool IsAwake() const { return awake; }

    /// Runs the routine to its first wait. It ends when this component is destroyed or its object is deactivated,
    /// but not when the component is merely disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Messages. They reach every awake component of the object, enabled or not: see `GameObject::Send`.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnJointBreak(float /*force*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// This object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class ObjectLoader;
    friend class RoutineRunner;
    friend class World;

    /// The whole file's fields have been read and nothing in it has woken. It is called on inactive objects too,
    /// but not on clones: the place to generate what an editor would have stored, and to throw on faulty fields.
    virtual void OnLoaded() {}
    /// Once, when the object is first active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before this component's first step or frame.
    virtual void Start() {}
    // The defaults take the component off the engine's list, so only overrides cost anything per frame.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Only on a component that has woken. References to it and to all that dies with it still hold.
    virtual void OnDestroy() {}

    static constexpr int kNoSlot = -1;
    static constexpr int kNeverListed = -2;

    std::unique_ptr<Component> (*createAlike)() = nullptr;
    std::array<int, 3> tickSlots{kNoSlot, kNoSlot, kNoSlot};
    int hostedRoutines = 0;
    bool enabled = true;
    bool awake = false;
    bool waking = false;
    bool running = false;
    bool started = false;
};

namespace detail {

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> CreateComponent() {
    return std::make_unique<T>();
}

/// For a catch block: logs the exception in flight as thrown by `source`, and throws a `FatalError` on.
void ReportException(const Entity& source);
void ReportException(std::string_view source);

}  // namespace detail

/// Runs `code` as a callback of `source`, an entity or a plain name: an exception is logged and goes no further.
template <class Source, class Code>
void Guarded(const Source& source, Code&& code) {
    try {
        code();
    } catch (...) {
        detail::ReportException(source);
    }
}

}  // namespace dentwell
