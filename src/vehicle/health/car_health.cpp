/*
 * Multiplies the health of wheels, engine and bodywork into one value and reports its changes.
 * Init sorts the wheels into driven and other ones, and OnEnable subscribes to every part, so that
 * a change in any of them leads to UpdateHealthBar. That method raises the events, refreshes the
 * display and decides whether the car has just died or come back. Init must run before OnEnable,
 * because it does not subscribe by itself.
 */
#include "vehicle/health/car_health.h"

#include "platform/prelude.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/health_container.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell {
namespace {

const Registered<CarHealth> kTypes;

constexpr float kHalfHealth = 0.5f;
constexpr float kFatalDamage = 99999;
constexpr float kBarGrowTime = 0.5f;  // seconds

/// A car that drives all its wheels has an empty group, which takes nothing from its health.
float MeanHealth(const std::vector<Ref<Vorn::DamageableObject>>& parts) {
    // 1 is neutral in the product of health values, and returning here also avoids dividing by
    // zero.
    if (parts.empty()) return 1;
    float sum = 0;
    for (const auto& part : parts) sum += part->HealthPercent();
    return sum / static_cast<float>(parts.size());
}

/// Hue, saturation and value, each in 0..1.
Vec3 HsvOf(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float range = value - std::min({color.r, color.g, color.b});
    // Grey has no hue, and the divisions below need a range above zero.
    if (range == 0) return {0, 0, value};
    // The strongest channel picks the third of the colour wheel. For (1, 0, 0.5) the sector is
    // -0.5, and a sixth of it, wrapped into 0..1, gives a hue of about 0.917.
    const float sector = value == color.r   ? (color.g - color.b) / range
                         : value == color.g ? (color.b - color.r) / range + 2
                                            : (color.r - color.g) / range + 4;
    return {Repeat(sector / 6, 1), range / value, value};
}

}  // namespace

void CarHealth::Describe(Fields& fields) {
    fields.Optional("healthCanvas", healthCanvas);
    fields.Optional("healthImage", healthImage);
    fields.Optional("healthbarShowScale", healthbarShowScale);
    fields.Optional("wreckedAt", wreckedAt);
    fields.Optional("precentageText", precentageText);
    fields.Optional("meshHealthText", meshHealthText);
    fields.Optional("wheelsAndEngineHealthText", wheelsAndEngineHealthText);
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Optional("healthCanvasPrefab", healthCanvasPrefab);
    fields.Operation("ShowEnemyHealth", this, &CarHealth::ShowEnemyHealth);
}

template <class Visit>
void CarHealth::ForEachPart(Visit visit) const {
    // Without a car there are no parts to visit, so subscribing, unsubscribing and AddDamage then
    // do nothing.
    if (!car) return;
    if (car->EngineDamageableObject) visit(*car->EngineDamageableObject);
    for (const Parts* group : {&driveWheels, &controlWheels}) {
        for (const auto& wheel : *group) {
            if (wheel) visit(*wheel);
        }
    }
}

void CarHealth::Awake() {
    if (const auto controller = GetComponent<Vorn::CarController>()) Init(*controller);
}

void CarHealth::Init(Vorn::CarController& controller) {
    car = controller;
    // Emptying both groups lets Init be repeated without counting wheels twice.
    driveWheels.clear();
    controlWheels.clear();
    for (const Ref<Vorn::Wheel>& wheel : car->Wheels)
        (wheel->DriveWheel ? driveWheels : controlWheels).push_back(wheel);
}

void CarHealth::OnEnable() {
    ForEachPart([this](auto& part) { part.OnChangeHealthAction.Add(this, &CarHealth::OnChangedHealth); });
}

void CarHealth::OnDisable() {
    if (car && healthCanvas) healthCanvas->SetActive(false);
    ForEachPart([this](auto& part) { part.OnChangeHealthAction.Remove(this, &CarHealth::OnChangedHealth); });
}

// Wheels are averaged within a group, but the groups and the engine multiply. Drive wheels at 1
// and 0.5 give 0.75; with sound control wheels and an engine at 0.8 the result is 0.6. A mesh
// health of 0.5 then brings the car to 0.3.
float CarHealth::WheelsAndEngineHealth() const {
    return MeanHealth(driveWheels) * MeanHealth(controlWheels) * (car ? car->EngineHealth() : 1);
}

float CarHealth::MeshHealth() const {
    return car && car->DamageController() ? car->DamageController()->MeshHealth() : 1;
}

float CarHealth::GetCurrentHealth() const { return WheelsAndEngineHealth() * MeshHealth(); }

bool CarHealth::IsAlive() const {
    // The parts are initialised before their health is read. This happens on every call, so
    // InitDamageObject must tolerate being repeated.
    ForEachPart([](auto& part) { part.InitDamageObject(); });
    return GetCurrentHealth() > wreckedAt;
}

int CarHealth::GetHealthPercent(float currentHealth) {
    // The fraction is cut off, so 0.999 shows as 99, and anything below 0.01 shows as 1, even for
    // a dead car.
    return std::max(1, static_cast<int>(Clamp(currentHealth * 100, 0, 100)));
}

void CarHealth::UpdateHealthBar() {
    if (!car) return;
    const float health = GetCurrentHealth();
    OnCarHealthChanged.Raise(GetHealthPercent(health));
    ShowHealth(health);
    // The flag is cleared before the death check, so a repaired car can die, and raise OnDie,
    // again.
    if (IsAlive()) isCrashed = false;
    // Health is computed afresh here, so whatever the listeners above changed is taken into
    // account.
    if (GetCurrentHealth() <= kHalfHealth) OnCarHalfHealth.Raise();
    if (!isCrashed && !IsAlive()) Die();
}

void CarHealth::ShowHealth(float health) {
    if (healthImage) healthImage->SetFillAmount(health);
    if (precentageText) {
        const Vec3 full = HsvOf(from);
        // Only the hue is blended; saturation and value come from `from`. Between a red `to` (hue
        // 0) and a green `from` (hue 1/3), half health gives 1/6, which is yellow.
        precentageText->SetColor(Color::FromHsv(Lerp(HsvOf(to).x, full.x, health), full.y, full.z));
        precentageText->SetText(fmt::format("{}%", GetHealthPercent(health)));
    }
    if (meshHealthText) meshHealthText->SetText(fmt::format("{}%", MeshHealth()));
    if (wheelsAndEngineHealthText) wheelsAndEngineHealthText->SetText(fmt::format("{}%", WheelsAndEngineHealth()));
    if (healthCanvas) healthCanvas->SetActive(IsAlive());
}

void CarHealth::Die() {
    // This is set before anything is raised or damaged, because a health change of the engine
    // leads back into UpdateHealthBar, which would otherwise start a second death.
    isCrashed = true;
    Log::Info("OnDie callback invoked");
    OnDie.Raise();
    if (car && car->EngineDamageableObject) car->EngineDamageableObject->SetDamage(kFatalDamage);
}

void CarHealth::AddDamage(float damage) {
    // Each part may report its change at once, so the bar can update, and the car can die, before
    // the loop has reached the last wheel.
    ForEachPart([damage](auto& part) { part.SetDamage(damage); });
}

void CarHealth::ShowPlayerHealth() {
    Instantiate(healthCanvasPrefab)->GetComponent<HealthContainer>()->InitCarHealth(*this);
}

void CarHealth::ShowEnemyHealth() {
    if (!healthCanvas) return;
    healthCanvas->SetActive(true);
    TweenScale(healthCanvas->transform(), healthbarShowScale, kBarGrowTime);
}

}  // namespace dentwell
