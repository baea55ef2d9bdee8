#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace dentwell {

class Component;
class GameObject;
class Transform;

enum class Inactive { Skip, Include };

namespace detail {

/// Gives the entity as the wanted type, or null.
using Cast = void* (*)(Tracked&);

template <class T>
void* CastTo(Tracked& entity) {
    return dynamic_cast<T*>(&entity);
}

struct Found {
    void* pointer = nullptr;
    Lifetime life;

    template <class T>
    Ref<T> As() const {
        return {static_cast<T*>(pointer), life};
    }
};

enum class Reach { Self, Parents, Children, Everywhere };

struct Search {
    const GameObject* from;
    Reach reach;
    Inactive inactive;
    Cast cast;

    Found First() const;
    std::vector<Found> All() const;
};

template <class T>
Ref<T> FindFirst(const GameObject* from, Reach reach, Inactive inactive) {
    return Search{from, reach, inactive, &CastTo<T>}.First().template As<T>();
}

template <class T>
std::vector<Ref<T>> FindAll(const GameObject* from, Reach reach, Inactive inactive) {
    std::vector<Ref<T>> all;
    for (const Found& found : Search{from, reach, inactive, &CastTo<T>}.All()) all.push_back(found.As<T>());
    return all;
}

}  // namespace detail

/// What objects and components have in common: both can be asked about the object, and for its components.
/// `T` may be a base class or an interface. Searches begin with the object itself, active or not.
class Entity : public Tracked {
public:
    GameObject& gameObject() const { return *hostObject; }
    Transform& transform() const { return *hostTransform; }
    const std::string& Name() const;
    /// As "Root/Child/Object", for messages.
    std::string Path() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    Ref<T> GetComponent() const {
        return detail::FindFirst<T>(hostObject, detail::Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return detail::FindAll<T>(hostObject, detail::Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return detail::FindFirst<T>(hostObject, detail::Reach::Parents, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return detail::FindAll<T>(hostObject, detail::Reach::Parents, Inactive::Include);
    }
    /// Depth first. `Skip` leaves out the branches that are switched off below this object.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::FindFirst<T>(hostObject, detail::Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::FindAll<T>(hostObject, detail::Reach::Children, inactive);
    }

private:
    friend class GameObject;
    friend class World;

    GameObject* hostObject = nullptr;
    Transform* hostTransform = nullptr;
    bool dying = false;
};

/// Destroys an object with all below it, or one component, at the end of the frame in which `delay` game seconds
/// have passed. An empty target and a second call are harmless.
void Destroy(Ref<Entity> target, float delay = 0);
/// The same at once; the memory stays until the end of the frame, so running callbacks can finish.
void DestroyNow(Ref<Entity> target);
/// Makes the object a root that survives changes of scene.
void DontDestroyOnLoad(GameObject& object);

/// These search every open scene and the persistent objects.
template <class T>
Ref<T> FindObjectOfType(Inactive inactive = Inactive::Skip) {
    return detail::FindFirst<T>(nullptr, detail::Reach::Everywhere, inactive);
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType(Inactive inactive = Inactive::Skip) {
    return detail::FindAll<T>(nullptr, detail::Reach::Everywhere, inactive);
}
Ref<GameObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
Ref<GameObject> FindWithTag(std::string_view tag);
std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

}  // namespace dentwell
