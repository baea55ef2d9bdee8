#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace dentwell {

class Rigidbody;

namespace Vorn {
class DamageableObject;
}

/// The crash-test dummy. It rides rigidly until one of the watched parts dies, and is then thrown out for good.
/// Authored: `_rigidbodys`, `_damageableObjects`, `_spine`, `_renderingPart`, `_minDamage`, `_force`.
class Manequen : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    void OnTakeDamage(float reportedForce, Transform& part, Ref<Rigidbody> other);

    std::vector<Ref<Rigidbody>> rigidbodys;
    std::vector<Ref<Vorn::DamageableObject>> damageableObjects;
    Ref<Rigidbody> spine;
    Ref<GameObject> renderingPart;
    float minDamage = 5;
    float force = 100;  // N s
    bool isTakeDamage = false;
};

/// A limb of the dummy: once it has touched the floor, cars can hit it.
class ManequenPart : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace dentwell
