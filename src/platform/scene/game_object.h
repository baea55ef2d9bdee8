#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace dentwell {

class Scene;

/// A named node of a scene's tree that owns its components and its children.
class GameObject final : public Entity {
public:
    /// An active, empty object at its parent's origin, or a root of the active scene.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});

    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    /// This object only, not its children.
    void SetLayer(int newLayer);
    Scene& GetScene() const { return *scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes, enables or disables everything below before it returns.
    void SetActive(bool active);

    /// On an active object the component wakes inside the call.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// Lets `setUp` fill in the fields before the component wakes.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(&detail::CreateComponent<T>));
        const Ref<T> added = component;
        setUp(component);
        WakeAdded(component);
        return added;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    /// Calls a message on each awake component, guarded: `Send(&Component::OnTriggerEnter, other)`.
    /// `Receiver` may also be an interface, to reach only the components that have it.
    template <class Receiver, class... Parameters, class... Args>
    void Send(void (Receiver::*message)(Parameters...), Args&&... args) {
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            Component& component = *components[i];
            if (!component.awake || !component.Life().IsAlive()) continue;
            if (auto* receiver = dynamic_cast<Receiver*>(&component)) {
                Guarded(component, [&] { (receiver->*message)(args...); });
            }
        }
    }

    /// Changes whenever an object is created, destroyed, reparented, reordered, activated or deactivated anywhere,
    /// or a component is added, removed, enabled or disabled: a cheap test for caches of the tree.
    static std::uint64_t TreeVersion();

    ~GameObject() override;

private:
    friend class Entity;
    friend class ObjectLoader;
    friend class Transform;
    friend class World;
    friend struct detail::Search;

    GameObject();
    Component& Attach(detail::ComponentFactory factory);
    static void WakeAdded(Component& component);

    Transform place;
    std::vector<std::unique_ptr<Component>> components;  // destroyed ones leave at the end of the frame
    std::string name;
    std::string tag;
    Scene* scene = nullptr;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool heldAsleep = false;  // the root of a tree that is still being built
};

}  // namespace dentwell
