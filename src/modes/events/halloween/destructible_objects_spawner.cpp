/*
 * Lends out props from a pool and keeps a record of each prop's current outing. SpawnObject takes
 * a prop, numbers the outing and marks it out; ReturnObject clears the mark and gives the prop
 * back. A delayed return carries the outing's number and acts only if that number still matches,
 * so an old timer cannot recall a prop that has gone out again.
 */
#include "modes/events/halloween/destructible_objects_spawner.h"

#include "gameplay/demolition/destructible_object.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"

namespace dentwell {
namespace {

const Registered<DestructibleObjectsSpawner> kTypes;

constexpr std::size_t kPoolStart = 10;
constexpr std::size_t kPoolKept = 20;

}  // namespace

void DestructibleObjectsSpawner::Describe(Fields& fields) {
    fields.Required("objectPrefab", objectPrefab);
    fields.Optional("spawnEffect", spawnEffect);
}

void DestructibleObjectsSpawner::Awake() {
    objectPool = ObjectPool<Ref<DestructibleObject>>({
        .create =
            [this] {
                const Ref<DestructibleObject> prop =
                    Instantiate(objectPrefab, transform())->GetComponent<DestructibleObject>();
                if (!prop) throw Error("{} spawns a template without a DestructibleObject", Path());
                // Made once per new prop and kept through reuse, so its number goes on rising.
                handOuts.push_back({prop});
                return prop;
            },
        .onTake = [](Ref<DestructibleObject>& prop) { prop->OnSpawn(); },
        .onReturn = [](Ref<DestructibleObject>& prop) { prop->OnDespawn(); },
        .onDestroy = [](Ref<DestructibleObject>& prop) { Destroy(prop->gameObject()); },
        .startCapacity = kPoolStart,
        .maxKept = kPoolKept,
    });
}

DestructibleObjectsSpawner::HandOut* DestructibleObjectsSpawner::Find(const DestructibleObject& prop) {
    for (HandOut& handOut : handOuts) {
        // A record can outlive its prop, so the reference is tested before it is followed.
        if (handOut.prop && &*handOut.prop == &prop) return &handOut;
    }
    return nullptr;
}

DestructibleObject& DestructibleObjectsSpawner::SpawnObject(Vec3 position, Quat rotation) {
    if (spawnEffect) {
        spawnEffect->transform().SetPosition(position);
        spawnEffect->Play();
    }
    const Ref<DestructibleObject> prop = objectPool.Take();
    prop->transform().SetWorldPose({position, rotation});
    // Never null, because creating a prop adds its record. Don't hold this reference across
    // another Take, which may grow the vector and move the records.
    HandOut& handOut = *Find(*prop);
    ++handOut.number;
    handOut.out = true;
    ++active;
    return *prop;
}

void DestructibleObjectsSpawner::ReturnObject(DestructibleObject& pooledObject) {
    HandOut* handOut = Find(pooledObject);
    // A second return of the same outing stops here; otherwise it would lower the active count
    // twice.
    if (!handOut || !handOut->out) return;
    handOut->out = false;
    --active;
    objectPool.Return(handOut->prop);
}

void DestructibleObjectsSpawner::ReturnObjectLater(DestructibleObject& pooledObject, float delay) {
    if (const HandOut* handOut = Find(pooledObject); handOut && handOut->out) {
        StartRoutine(ReturnAfter(handOut->prop, handOut->number, delay));
    }
}

Routine DestructibleObjectsSpawner::ReturnAfter(Ref<DestructibleObject> prop, int number, float delay) {
    co_await Seconds(delay);
    const HandOut* handOut = prop ? Find(*prop) : nullptr;
    // A timer set in outing 1 finds number 2 if the prop came back early and went out again, and
    // leaves it alone.
    if (handOut && handOut->number == number) ReturnObject(*prop);
}

}  // namespace dentwell
