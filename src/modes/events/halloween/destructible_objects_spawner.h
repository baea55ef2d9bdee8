#pragma once

#include <vector>

#include "platform/core/object_pool.h"
#include "platform/scene/instantiate.h"

namespace dentwell {

class DestructibleObject;
class ParticleSystem;

/// Hands out breakable props made from one template, and takes them back. Each hand-out is returned at most once, so
/// a return that was scheduled before a prop came back and went out again does nothing.
class DestructibleObjectsSpawner : public Component {
public:
    void Describe(Fields& fields) override;

    DestructibleObject& SpawnObject(Vec3 position, Quat rotation);
    /// A prop that is not out is left alone.
    void ReturnObject(DestructibleObject& pooledObject);
    /// Returns this hand-out of the prop after `delay` seconds, unless it is back already.
    void ReturnObjectLater(DestructibleObject& pooledObject, float delay);
    int CountActive() const { return active; }

private:
    struct HandOut {
        Ref<DestructibleObject> prop;
        int number = 0;
        bool out = false;
    };

    void Awake() override;
    HandOut* Find(const DestructibleObject& prop);
    Routine ReturnAfter(Ref<DestructibleObject> prop, int number, float delay);

    Template objectPrefab;
    Ref<ParticleSystem> spawnEffect;
    ObjectPool<Ref<DestructibleObject>> objectPool;
    std::vector<HandOut> handOuts;
    int active = 0;
};

}  // namespace dentwell
