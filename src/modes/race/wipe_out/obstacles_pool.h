#pragma once

#include <vector>

#include "platform/core/error.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"

namespace dentwell {

/// What a pool lends out; a destroyer volume hands it back.
class ObstaclePooledObject : public Component {
public:
    virtual void PushToPool() = 0;
};

/// What a destroyer volume clears away for good.
class IDestroyableObstacle {
public:
    virtual ~IDestroyableObstacle() = default;
    virtual void Destroy() = 0;
};

/// Copies of one obstacle under a holder of their own, reused once they are switched off. It grows when all are out,
/// and never shrinks.
template <class T>
class ObstaclesPool {
public:
    ObstaclesPool(Template obstacle, int preloadCount)
        : obstacle(std::move(obstacle)), poolObject(Ref<Transform>(GameObject::Create("ObstaclesPool")->transform())) {
        for (int i = 0; i < preloadCount; ++i) Add()->gameObject().SetActive(false);
    }

    /// Active, but where it was left.
    Ref<T> Pop() {
        for (const Ref<T>& each : obstacles) {
            if (each && !each->gameObject().ActiveInHierarchy()) {
                each->gameObject().SetActive(true);
                return each;
            }
        }
        return Add();
    }

    std::size_t Size() const { return obstacles.size(); }

private:
    Ref<T> Add() {
        const Ref<T> made = Instantiate(obstacle, poolObject)->template GetComponent<T>();
        if (!made) throw Error("the pool's template has no obstacle of the pooled kind");
        obstacles.push_back(made);
        return made;
    }

    Template obstacle;
    Ref<Transform> poolObject;
    std::vector<Ref<T>> obstacles;
};

}  // namespace dentwell
