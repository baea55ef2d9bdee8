/*
 * Keeps the tree of scenes and objects and drives each component from waking to burial. A change
 * of activity runs in two steps: MarkActivity updates the tree and collects the components it
 * touched, then Settle makes the callbacks in execution order. A component that comes to run waits
 * in toStart until its Start, and after that holds a slot in the tick lists that RunTick walks.
 * Destruction empties references at once but leaves the memory in graveyard and closedScenes until
 * FreeTheDead, so callbacks further up the stack can still return through it.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/core/clock_state.h"
#include "platform/core/run_state.h"
#include "platform/scene/routine_runner.h"

namespace dentwell {
namespace {

constexpr std::array kTicks{World::Tick::Fixed, World::Tick::Update, World::Tick::Late};

std::size_t IndexOf(World::Tick tick) { return static_cast<std::size_t>(tick); }

void SortByExecutionOrder(std::vector<Ref<Component>>& components) {
    // A reference that has gone empty counts as order 0. The sort is stable, so components of
    // equal order keep the sequence in which they were collected.
    const auto order = [](const Ref<Component>& component) { return component ? component->ExecutionOrder() : 0; };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

}  // namespace

World& World::Get() { return RunState<World>(); }

World::World() { persistent.name = "Persistent"; }

Scene& World::OpenScene(std::string name, int buildIndex) {
    // Scenes are allocated one by one, so a reference to one holds when the vector grows or closes
    // a gap.
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>());
    scene.name = std::move(name);
    scene.buildIndex = buildIndex;
    return scene;
}

void World::CloseScene(Scene& scene) {
    // What the dying objects create as they go dies with them.
    while (!scene.roots.empty()) DestroyTrees(scene.roots);
    const auto owner = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    // Moved aside, not deleted: the lines below still use the scene, and buried objects name it
    // until they are freed.
    closedScenes.push_back(std::move(*owner));
    scenes.erase(owner);
    // Expiring comes before the next test, because it is what empties activeScene when the closed
    // scene was the active one. The first remaining scene then takes over, or the persistent one.
    scene.Expire();
    if (!activeScene) activeScene = scenes.empty() ? &persistent : scenes.front().get();
}

std::vector<Ref<Scene>> World::Scenes() const {
    std::vector<Ref<Scene>> all;
    for (const auto& scene : scenes) all.emplace_back(scene.get());
    // The persistent scene comes last, so ActiveObjects also lists its objects after those of the
    // opened scenes.
    all.emplace_back(const_cast<Scene&>(persistent));
    return all;
}

void World::DestroyEverything() {
    while (!scenes.empty()) CloseScene(*scenes.back());
    while (!persistent.roots.empty()) DestroyTrees(persistent.roots);
    FinishFrame();
}

GameObject& World::NewAsleep(std::string name, Scene& scene, Transform* parent) {
    auto* object = new GameObject;  // owned through the tree until it is buried
    object->name = std::move(name);
    // A parent decides the scene and layer; the scene argument counts for roots only.
    object->scene = parent ? parent->gameObject().scene : &scene;
    object->layer = parent ? parent->gameObject().layer : 0;
    object->heldAsleep = true;
    object->place.Link(parent);
    ++objectCount;
    return *object;
}

GameObject& World::NewChild(std::string name, Transform& parent) {
    GameObject& object = NewAsleep(std::move(name), parent.gameObject().GetScene(), &parent);
    // Clearing the flag calls nothing. The child turns active when MarkActivity next reaches it,
    // usually through the Release of the tree it is built into.
    object.heldAsleep = false;
    return object;
}

void World::Release(std::span<Transform* const> roots) {
    std::vector<Ref<Component>> changed;
    for (Transform* root : roots) {
        root->gameObject().heldAsleep = false;
        MarkActivity(root->gameObject(), changed);
    }
    SettleInOrder(std::move(changed));
}

void World::RefreshActivity(GameObject& root) {
    std::vector<Ref<Component>> changed;
    MarkActivity(root, changed);
    SettleInOrder(std::move(changed));
}

// The whole tree is marked before anything is called, so that every callback sees it as it will be.
void World::MarkActivity(GameObject& object, std::vector<Ref<Component>>& changed) {
    const Transform* parent = object.place.parent;
    const bool active = object.activeSelf && !object.heldAsleep && (!parent || parent->gameObject().activeInHierarchy);
    // An unchanged object ends the descent, since its children depend on it only through
    // activeInHierarchy. A switch flipped further down therefore needs a refresh that starts at
    // that object.
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    ++treeVersion;
    for (const auto& component : object.components) {
        // Routines stop here, before any OnDisable of this change is called.
        if (!active) component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (Transform* child : object.place.children) MarkActivity(child->gameObject(), changed);
}

void World::SettleInOrder(std::vector<Ref<Component>> components) {
    SortByExecutionOrder(components);
    for (const Ref<Component>& component : components) {
        // An earlier callback may have destroyed this component or switched it back, so the
        // reference is tested and Settle works out afresh what is due.
        if (component) Settle(*component);
    }
}

void World::Settle(Component& component) {
    // Evaluated again after Awake, which may itself deactivate the object or destroy the
    // component.
    const auto present = [&] { return component.gameObject().activeInHierarchy && !component.dying; };
    if (!component.awake && present()) {
        // While waking is set, a nested Settle returns before the enabling part, and the outer
        // call finishes the job. If Awake disables its own component, shouldRun and running are
        // both false, and neither OnEnable nor OnDisable follows.
        component.awake = component.waking = true;
        Guarded(component, [&] { component.Awake(); });
        component.waking = false;
    }
    const bool shouldRun = component.enabled && present();
    if (component.waking || shouldRun == component.running) return;

    // Set before the callbacks, so that a nested Settle compares against the new state and does
    // not repeat the call.
    component.running = shouldRun;
    ++treeVersion;
    if (!shouldRun) {
        for (const Tick tick : kTicks) Unlist(component, tick);
        Guarded(component, [&] { component.OnDisable(); });
        return;
    }
    if (component.started) {
        List(component);
    } else {
        // Enabling twice before the first Start queues a component twice; StartNewComponents skips
        // the second entry because started is set by then.
        toStart.emplace_back(component);
    }
    Guarded(component, [&] { component.OnEnable(); });
}

void World::MoveToScene(GameObject& root, Scene& scene) {
    VisitTree(root.place, [&](GameObject& object) { object.scene = &scene; });
}

void World::MoveRoot(GameObject& root, Scene& scene) {
    if (root.scene == &scene || root.dying) return;
    // Unlinked while it still names the old scene, and linked again once the whole tree names the
    // new one.
    root.place.Unlink();
    MoveToScene(root, scene);
    root.place.Link(nullptr);
}

void World::StartNewComponents() {
    while (!toStart.empty()) {
        // The queue is taken whole, so components enabled by a Start gather in a fresh one, which
        // the outer loop handles before any tick runs.
        std::vector<Ref<Component>> starting = std::exchange(toStart, {});
        SortByExecutionOrder(starting);
        for (const Ref<Component>& next : starting) {
            Component* component = next.Get();
            if (!component || !component->running || component->started) continue;
            component->started = true;
            // Listed before the call, so that a Start which disables its component finds the slots
            // to clear.
            List(*component);
            Guarded(*component, [&] { component->Start(); });
        }
    }
}

void World::List(Component& component) {
    const int order = component.ExecutionOrder();
    for (const Tick tick : kTicks) {
        int& slot = component.tickSlots[IndexOf(tick)];
        // Passes over ticks where the component is listed already and those that NeverTick has
        // ruled out.
        if (slot != Component::kNoSlot) continue;
        TickList& list = tickLists[IndexOf(tick)];
        // Only an entry that belongs further forward spoils the order: after 0 and 10, adding 5
        // marks the list untidy, while adding 10 does not.
        list.untidy |= !list.tickers.empty() && list.tickers.back().order > order;
        slot = static_cast<int>(list.tickers.size());
        list.tickers.push_back({&component, order});
    }
}

void World::Unlist(Component& component, Tick tick) {
    int& slot = component.tickSlots[IndexOf(tick)];
    if (slot < 0) return;
    TickList& list = tickLists[IndexOf(tick)];
    // The entry is blanked, not erased, because RunTick may be walking the list and other
    // components hold indices into it.
    list.tickers[slot].component = nullptr;
    list.untidy = true;
    slot = Component::kNoSlot;
}

void World::NeverTick(Component& component, Tick tick) {
    Unlist(component, tick);
    // List fills only slots that read kNoSlot, so this mark outlasts later disabling and enabling.
    component.tickSlots[IndexOf(tick)] = Component::kNeverListed;
}

void World::Tidy(Tick tick) {
    TickList& list = tickLists[IndexOf(tick)];
    if (!std::exchange(list.untidy, false)) return;
    // Blank entries must go before the renumbering, which dereferences each one. If slot 1 of 0, 1
    // and 2 was blanked, the last component moves to slot 1.
    std::erase_if(list.tickers, [](const Ticker& ticker) { return !ticker.component; });
    if (!std::ranges::is_sorted(list.tickers, {}, &Ticker::order)) {
        std::ranges::stable_sort(list.tickers, {}, &Ticker::order);
    }
    int slot = 0;
    for (const Ticker& ticker : list.tickers) ticker.component->tickSlots[IndexOf(tick)] = slot++;
}

void World::RunTick(Tick tick) {
    // Indexed by Tick, so the order must match the enum's.
    constexpr std::array kCallbacks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    StartNewComponents();
    Tidy(tick);
    const std::vector<Ticker>& tickers = tickLists[IndexOf(tick)].tickers;
    const auto callback = kCallbacks[IndexOf(tick)];
    // The count is fixed up front: a component listed during the pass lands behind it and waits
    // for the next one. Indexing also survives the vector's growth.
    for (std::size_t i = 0, count = tickers.size(); i < count; ++i) {
        if (Component* component = tickers[i].component) Guarded(*component, [&] { (component->*callback)(); });
    }
}

void World::DestroyLater(Entity& target, float delay) {
    // Without a positive delay the time is 0, which is due at the next FinishFrame. A delay of 2
    // asked for at 10 is stored as 12.
    sentences.push_back({target, delay > 0 ? RunState<ClockState>().Now() + delay : 0});
}

void World::DestroyNow(Entity& target) {
    if (target.dying) return;
    // Destroying the transform means destroying its object with everything below it. Any other
    // target must be a component, as the cast relies on it.
    if (&target == &target.gameObject() || &target == &target.transform()) {
        DestroyTrees({&target.transform()});
    } else {
        DestroyComponent(static_cast<Component&>(target));
    }
}

void World::DestroyComponent(Component& component) {
    component.dying = true;
    // With dying set, Settle can no longer wake or enable, only disable. One that never woke gets
    // no OnDestroy either.
    Settle(component);
    if (component.awake) Guarded(component, [&] { component.OnDestroy(); });
    component.StopAllRoutines();
    component.Expire();
    withDeadComponents.emplace_back(component.gameObject());
    ++treeVersion;
}

// Everything is disabled, then everything is told, and only then does anything read as empty.
void World::DestroyTrees(std::vector<Transform*> roots) {
    std::vector<Ref<Component>> components;
    for (Transform* root : roots) {
        VisitTree(*root, [&](GameObject& object) {
            object.dying = object.place.dying = true;
            for (const auto& component : object.components) {
                // Components already on their way out are left alone, so none is told twice.
                if (!std::exchange(component->dying, true)) components.emplace_back(component.get());
            }
        });
    }
    // SettleInOrder sorts its own copy, so OnDisable goes by execution order but OnDestroy below
    // by tree order, parents first.
    SettleInOrder(components);
    for (const Ref<Component>& component : components) {
        if (component && component->awake) Guarded(*component, [&] { component->OnDestroy(); });
    }
    for (Transform* root : roots) {
        // A callback may have buried this root already, for instance by closing its scene.
        if (!root->Life().IsAlive()) continue;
        root->Unlink();
        Bury(root->gameObject());
    }
}

void World::Bury(GameObject& object) {
    object.activeInHierarchy = false;
    object.dying = object.place.dying = true;
    // Children enter the graveyard before their parent, the order in which FreeTheDead releases
    // them.
    for (Transform* child : std::vector(object.place.children)) Bury(child->gameObject());
    // The size is read on each step because an OnDestroy called here may add another component.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (!component.dying) DestroyComponent(component);  // it was added while the tree was going
        component.StopAllRoutines();
        component.Expire();
    }
    object.place.Expire();
    object.Expire();
    graveyard.emplace_back(&object);
    --objectCount;
}

void World::FinishFrame() {
    const double now = RunState<ClockState>().gameTime + kClockTolerance;
    // Callbacks may append sentences during the loop. Indexing copes with that, and those already
    // due are carried out in the same pass.
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (sentences[i].target && sentences[i].time <= now) DestroyNow(*sentences[i].target);
    }
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.target; });

    // Dead components leave their object only here, since its list may be in use further up the
    // stack when they die.
    for (const Ref<GameObject>& object : std::exchange(withDeadComponents, {})) {
        if (object) std::erase_if(object->components, [](const auto& kept) { return !kept->Life().IsAlive(); });
    }
    FreeTheDead();
}

void World::FreeTheDead() {
    for (auto& object : std::exchange(graveyard, {})) object.reset();  // children before their parents
    closedScenes.clear();
}

std::vector<Ref<GameObject>> World::ActiveObjects() const {
    std::vector<Ref<GameObject>> active;
    for (const Ref<Scene>& scene : Scenes()) {
        for (Transform* root : scene->roots) {
            VisitTree(*root, [&](GameObject& object) {
                if (object.activeInHierarchy) active.emplace_back(object);
            });
        }
    }
    return active;
}

}  // namespace dentwell
