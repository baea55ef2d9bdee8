#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class CarHealth;
class Collider;
class Image;
class PlayerDetectTrigger;
class Rigidbody;

/// A bomb that falls from the sky and bursts on what it meets. What it leaves behind is the kind's own.
class BombBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the bomb, warning on `alert` while it hurts the player.
    virtual void OnSpawn(Ref<Image> alert);
    /// Hidden, whole and falling again, ready for the next drop.
    virtual void ResetToDefault();
    /// It met a car or the ground.
    bool HasBurst() const;
    const Ref<Image>& AlertImage() const { return alertImage; }

protected:
    void Burst();

    Ref<Collider> bombCollder;
    Ref<GameObject> bombModel;
    Ref<Rigidbody> bombRigidbody;
    Ref<Image> alertImage;
};

/// A bomb that hurts a car it hits, and where it lands on the ground leaves a fire that burns the player for as long
/// as the car stays in it.
class BombWithDamageZone : public BombBase {
public:
    void Describe(Fields& fields) override;
    void ResetToDefault() override;
    void CompleteFadeTween() { fadeTween.Complete(); }

    /// Landed, and its fire burns until the bomb is cleared away.
    bool IsBurning() const;
    bool IsPlayerIn() const { return isPlayerIn; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { fadeTween.Kill(); }
    void OnCollisionEnter(const Collision& collision) override;
    void PlayerEntered(Collider& player);
    void PlayerLeft(Collider& player);
    Routine Burn(Ref<CarHealth> health);

    Ref<GameObject> damageZone;
    Ref<PlayerDetectTrigger> playerDetectTrigger;
    float hitDamageValue = 10;
    float inZoneStayDamageValue = 1;
    float damageTicDelay = 0.5f;  // seconds

    RoutineHandle damage;
    Tween fadeTween;
    bool isPlayerIn = false;
    int groundLayer = -1;
};

}  // namespace dentwell
