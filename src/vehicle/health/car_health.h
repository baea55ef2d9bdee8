#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/instantiate.h"

namespace dentwell {

class Image;
class Text;

namespace Vorn {
class CarController;
class DamageableObject;
}  // namespace Vorn

/// Folds the wheels, the engine and the dents into one health, and says when the car is dead.
/// Authored, all optional: `healthCanvas` (the small bar on the car) with its `healthImage`, `precentageText`, `from`,
/// `to` and `healthbarShowScale`; `healthCanvasPrefab` (the bar on the screen); `meshHealthText` and
/// `wheelsAndEngineHealthText` (for tuning); `wreckedAt`, the health at or below which the car is dead (a bot in a
/// war can be made to give up sooner than a player's car).
class CarHealth : public Component {
public:
    /// The car is alive above this, unless the scene says otherwise.
    static constexpr float minHealthValue = 0.05f;

    /// Once for each death.
    Event<> OnDie;
    /// With every update at or below half health.
    Event<> OnCarHalfHealth;
    /// With every update, as a percentage in 1..100.
    Event<int> OnCarHealthChanged;

    void Describe(Fields& fields) override;

    void Init(Vorn::CarController& controller);
    /// 1 when undamaged.
    float GetCurrentHealth() const;
    bool IsAlive() const;
    static int GetHealthPercent(float currentHealth);
    void UpdateHealthBar();
    /// Deals the same damage to the engine and to every wheel.
    void AddDamage(float damage);
    void ShowPlayerHealth();
    void ShowEnemyHealth();

private:
    using Parts = std::vector<Ref<Vorn::DamageableObject>>;

    void Awake() override;
    void OnEnable() override;
    void Start() override { UpdateHealthBar(); }
    void OnDisable() override;
    void OnChangedHealth() { UpdateHealthBar(); }
    template <class Visit>
    void ForEachPart(Visit visit) const;
    float WheelsAndEngineHealth() const;
    float MeshHealth() const;
    void ShowHealth(float health);
    void Die();

    Ref<GameObject> healthCanvas;
    Ref<Image> healthImage;
    float healthbarShowScale = 0.0352f;
    float wreckedAt = minHealthValue;
    Ref<Text> precentageText;
    Ref<Text> meshHealthText;
    Ref<Text> wheelsAndEngineHealthText;
    Color from;  // the label at full health
    Color to;    // and at none
    Template healthCanvasPrefab;

    Ref<Vorn::CarController> car;
    Parts driveWheels;
    Parts controlWheels;
    bool isCrashed = false;
};

}  // namespace dentwell
