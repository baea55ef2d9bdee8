#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace dentwell {

/// The engine's side of the scene tree: it owns the scenes and objects and drives their life cycle.
class World {
public:
    enum class Tick { Fixed, Update, Late };

    static World& Get();
    World();

    Scene& OpenScene(std::string name, int buildIndex);
    /// Destroys the scene's objects, then the scene.
    void CloseScene(Scene& scene);
    std::vector<Ref<Scene>> Scenes() const;
    Scene& PersistentScene() { return persistent; }
    void DestroyEverything();

    /// An object that sleeps, with all that is built below it, until `Release`.
    GameObject& NewAsleep(std::string name, Scene& scene, Transform* parent);
    GameObject& NewChild(std::string name, Transform& parent);
    /// Wakes finished trees together, in their components' order.
    void Release(std::span<Transform* const> roots);
    /// Brings a tree's activity in line with its switches and its parent, calling back as needed.
    void RefreshActivity(GameObject& root);
    /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` is due.
    void Settle(Component& component);
    static void MoveToScene(GameObject& root, Scene& scene);
    static void MoveRoot(GameObject& root, Scene& scene);

    void DestroyLater(Entity& target, float delay);
    void DestroyNow(Entity& target);
    /// Carries out the destruction that is due and frees what has died.
    void FinishFrame();
    /// Frees what has died at once. Only where no callback is under way, as at the start of a frame.
    void FreeTheDead();

    void StartNewComponents();
    void RunTick(Tick tick);
    void NeverTick(Component& component, Tick tick);

    /// Every active object, parents first.
    std::vector<Ref<GameObject>> ActiveObjects() const;
    int ObjectCount() const { return objectCount; }

    Ref<Scene> activeScene;
    std::uint64_t treeVersion = 1;

private:
    struct Ticker {
        Component* component;  // null once it has left
        int order;
    };

    struct TickList {
        std::vector<Ticker> tickers;
        bool untidy = false;
    };

    struct Sentence {
        Ref<Entity> target;
        double time;
    };

    void MarkActivity(GameObject& object, std::vector<Ref<Component>>& changed);
    void SettleInOrder(std::vector<Ref<Component>> components);
    void List(Component& component);
    void Unlist(Component& component, Tick tick);
    void Tidy(Tick tick);
    void DestroyTrees(std::vector<Transform*> roots);
    void DestroyComponent(Component& component);
    void Bury(GameObject& object);

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene persistent;
    std::array<TickList, 3> tickLists;
    std::vector<Ref<Component>> toStart;
    std::vector<Sentence> sentences;
    std::vector<Ref<GameObject>> withDeadComponents;
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Scene>> closedScenes;
    int objectCount = 0;
};

/// Visits a tree, parents first. The visitor must not change it.
template <class Visit>
void VisitTree(Transform& root, const Visit& visit) {
    visit(root.gameObject());
    for (Transform* child : root.Children()) VisitTree(*child, visit);
}

}  // namespace dentwell
