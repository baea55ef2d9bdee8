#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class AudioSource;

namespace Vorn {
class CarController;
}

/// A pick-up, beside a trigger collider. The first car to touch it, the player's or a bot, uses it up.
class BoosterBase : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    /// Brings the pick-up back after so many seconds, in place of any earlier such request.
    void StartReactivationRoutine(float time);
    void ActivateBooster();

private:
    virtual void UseBooster(Vorn::CarController& car) = 0;

    /// Outside this object, which is switched off as the sound begins.
    Ref<AudioSource> boosterAdudioSource;
    RoutineHandle reactivation;
};

/// Worth money to the player, whoever collects it.
class MoneyBooster : public BoosterBase {
public:
    Event<int> OnMoneyBoosted;

    void Describe(Fields& fields) override;

private:
    void UseBooster(Vorn::CarController&) override { OnMoneyBoosted.Raise(moneyAmount); }

    int moneyAmount = 10;
};

}  // namespace dentwell
