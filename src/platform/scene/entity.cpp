/*
 * Searches the object tree for components, names and tags, and hands destruction on to the world.
 * A Search walks the objects within its reach through VisitReach, whose visitor returns true to
 * stop, and Match tests each candidate with the type's cast. The walk goes depth first, parents
 * before children, so results come in tree order.
 */
#include "platform/scene/entity.h"

#include "platform/scene/world.h"

namespace dentwell {
namespace {

/// Calls `visit` on the objects that a search reaches until it returns true.
template <class Visit>
bool VisitBelow(const Transform& from, Inactive inactive, const Visit& visit) {
    if (visit(from.gameObject())) return true;
    for (const Transform* child : from.Children()) {
        // The object's own switch is enough here, since a skipping walk has already turned away
        // from inactive branches above it. The starting object itself is visited whatever its
        // state.
        const bool reached = inactive == Inactive::Include || child->gameObject().ActiveSelf();
        if (reached && VisitBelow(*child, inactive, visit)) return true;
    }
    return false;
}

template <class Visit>
void VisitEverywhere(Inactive inactive, const Visit& visit) {
    for (const Ref<Scene>& scene : World::Get().Scenes()) {
        for (const Transform* root : scene->Roots()) {
            const bool reached = inactive == Inactive::Include || root->gameObject().ActiveInHierarchy();
            if (reached && VisitBelow(*root, inactive, visit)) return;
        }
    }
}

// Everywhere has to be handled first, because such a search has no starting object. Self visits
// one object, and Parents climbs to the root without regard to the inactive setting.
template <class Visit>
void VisitReach(const detail::Search& search, const Visit& visit) {
    if (search.reach == detail::Reach::Everywhere) return VisitEverywhere(search.inactive, visit);
    const Transform* from = &search.from->transform();
    if (search.reach == detail::Reach::Children) {
        VisitBelow(*from, search.inactive, visit);
        return;
    }
    while (from && !visit(from->gameObject()) && search.reach == detail::Reach::Parents) from = from->Parent().Get();
}

// Destroyed components stay in their object's list until the end of the frame, so dead ones are
// passed over here. The pointer is the cast's own result and may be turned back only into that
// same type, which is what lets an interface be found.
detail::Found Match(Component& component, detail::Cast cast) {
    void* pointer = component.Life().IsAlive() ? cast(component) : nullptr;
    return pointer ? detail::Found{pointer, component.Life()} : detail::Found{};
}

}  // namespace

// Tries the added components before the transform, whereas All lists the transform first. Asked
// for plain Component on an object with A and B added, this gives A, while All gives the
// transform, A, B.
detail::Found detail::Search::First() const {
    Found found;
    VisitReach(*this, [&](GameObject& object) {
        for (const auto& component : object.components) {
            if (found = Match(*component, cast); found.pointer) return true;
        }
        found = Match(object.transform(), cast);
        return found.pointer != nullptr;
    });
    return found;
}

std::vector<detail::Found> detail::Search::All() const {
    std::vector<Found> all;
    const auto consider = [&](Component& component) {
        if (const Found found = Match(component, cast); found.pointer) all.push_back(found);
    };
    VisitReach(*this, [&](GameObject& object) {
        consider(object.transform());
        for (const auto& component : object.components) consider(*component);
        return false;
    });
    return all;
}

const std::string& Entity::Name() const { return hostObject->name; }

std::string Entity::Path() const {
    const Ref<Transform> parent = transform().Parent();
    return parent ? parent->Path() + "/" + Name() : Name();
}

bool Entity::CompareTag(std::string_view tag) const { return hostObject->tag == tag; }

void Destroy(Ref<Entity> target, float delay) {
    if (target) World::Get().DestroyLater(*target, delay);
}

void DestroyNow(Ref<Entity> target) {
    if (target) World::Get().DestroyNow(*target);
}

Ref<GameObject> FindObject(std::string_view name, Inactive inactive) {
    Ref<GameObject> found;
    VisitEverywhere(inactive, [&](GameObject& object) {
        if (object.Name() == name) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

// Walks all open scenes even when the first object matches, and does not find inactive objects.
Ref<GameObject> FindWithTag(std::string_view tag) {
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> all;
    VisitEverywhere(Inactive::Skip, [&](GameObject& object) {
        if (object.CompareTag(tag)) all.emplace_back(object);
        return false;
    });
    return all;
}

void DontDestroyOnLoad(GameObject& object) {
    // Detaching comes first, as only a root can be moved between scenes: Root/Child becomes a root
    // named Child and leaves Root behind.
    object.transform().SetParent(nullptr);
    World::MoveRoot(object, World::Get().PersistentScene());
}

}  // namespace dentwell
