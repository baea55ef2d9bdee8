#pragma once

#include <limits>
#include <optional>

#include "platform/core/event.h"
#include "platform/scene/transform.h"

namespace dentwell {
class Rigidbody;
}

namespace dentwell::Vorn {

/// A part of a car with a health of its own. It dies once, and only `ResetToDefault` brings it back.
class DamageableObject : public Component {
public:
    // Authored, under these names.
    float Health = 100;
    /// The most that one blow can take.
    float MaxDamage = std::numeric_limits<float>::infinity();

    /// With the change: negative for damage, the whole starting health for a repair.
    Event<float> OnChangeHealthAction;
    /// At death, with a force, the part, and no body.
    Event<float, Transform&, Ref<Rigidbody>> OnTakeDamage;
    Event<> OnDeathAction;

    void Describe(Fields& fields) override;

    bool IsInited() const { return isInited; }
    bool IsDead() const { return Health <= 0; }
    float InitHealth() const { return initHealth; }
    /// 0..1.
    float HealthPercent() const { return healthPercent; }
    /// Where blows are measured: the mean of the part's vertices, or its origin when it has no mesh.
    Vec3 LocalCenterPoint() const;
    float GetClampedDamage(float damage) const { return Clamp(damage, 0, MaxDamage); }

    /// Takes the present health as the full one. Only the first call counts.
    virtual void InitDamageObject();
    virtual void SetDamage(float damage);
    virtual void ResetToDefault();
    void Kill();
    /// Announces and shows a death without touching the health.
    void Death();

protected:
    void Awake() override { InitDamageObject(); }
    virtual void DoDeath();

private:
    bool isInited = false;
    float initHealth = 0;
    float healthPercent = 1;
    mutable std::optional<Vec3> localCenterPoint;
};

/// A part that dents push out of its place.
class MoveableDO : public DamageableObject {
public:
    virtual void MoveObject(Vec3 offset);
    void ResetToDefault() override;

protected:
    void Awake() override;

private:
    Vec3 defaultPosition;
};

}  // namespace dentwell::Vorn
