/*
 * Creates objects and attaches components, leaving it to the world to wake them. Changes that
 * caches of the tree care about raise the world's tree version.
 */
#include "platform/scene/game_object.h"

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace dentwell {

GameObject::GameObject() {
    // The object and its transform share the same host pointers, so a search gives the same answer
    // from either.
    hostObject = place.hostObject = this;
    hostTransform = place.hostTransform = &place;
}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    World& world = World::Get();
    GameObject& object = world.NewAsleep(std::move(name), *world.activeScene, parent.Get());
    world.Release(std::array{&object.place});
    return object;
}

void GameObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= kLayerCount) throw Error("there is no layer {}", newLayer);
    if (std::exchange(layer, newLayer) != newLayer) ++World::Get().treeVersion;
}

void GameObject::SetActive(bool active) {
    // An object that has been destroyed still records the flag, but nothing below it is woken or
    // disabled.
    if (std::exchange(activeSelf, active) != active && Life().IsAlive()) World::Get().RefreshActivity(*this);
}

std::uint64_t GameObject::TreeVersion() { return World::Get().treeVersion; }

Component& GameObject::Attach(detail::ComponentFactory factory) {
    if (!Life().IsAlive()) throw Error("{} has been destroyed", name);
    // The host pointers are set only after the factory returns, so a component's constructor
    // cannot yet ask for its object, name or siblings.
    Component& component = *components.emplace_back(factory());
    component.hostObject = this;
    component.hostTransform = &place;
    component.createAlike = factory;
    ++World::Get().treeVersion;
    return component;
}

void GameObject::WakeAdded(Component& component) { World::Get().Settle(component); }

}  // namespace dentwell
