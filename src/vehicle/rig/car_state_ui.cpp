/*
 * Shows a bound vehicle's state on the dashboard. Initialize clears what an earlier bind left,
 * shows or hides the gauges to suit the car, lays out an icon for each wheel and subscribes to the
 * health of the wheels and the engine. From then on Update polls speed, gear, revs, turbo and
 * boost, while the icons change colour through health events. A vehicle that is no car gets the
 * speed and the wheel icons alone.
 */
#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/package/settings.h"
#include "vehicle/rig/initialize_player.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

/// A reading between its two ends.
struct Scale {
    float zero = 0;
    float max = 0;

    // The ends may run backwards: with turboAngle's 0 and -90, a share of 0.5 gives -45.
    float At(float share) const { return Lerp(zero, max, share); }
};

/// The dials: speed, gear, revs, turbo, boost, and a plan of the wheels and the engine coloured by their health.
class CarStateUI : public InitializePlayer {
public:
    void Describe(Fields& fields) override {
        InitializePlayer::Describe(fields);
        fields.Optional("UpdateSpeedTime", updateSpeedTime);
        fields.Required("CurrentSpeedText", speedText);
        fields.Required("CurrentGearText", gearText);
        fields.Required("MeasurementUnits", unitsText);
        fields.Required("GearCircleImage", gearCircle);
        fields.Required("ArrowImage", needleImage);
        fields.Required("ArrowRotateTransform", needle);
        fields.Optional("ZeroRpmArrowAngle", needleAngle.zero);
        fields.Optional("MaxRpmArrowAnle", needleAngle.max);
        fields.Required("FillTachometrImage", revsImage);
        fields.Optional("ZeroRpmFill", revsFill.zero);
        fields.Optional("MaxRpmFill", revsFill.max);
        fields.Optional("LowRpmColor", rpmColors[0]);
        fields.Optional("MediumRpmColor", rpmColors[1]);
        fields.Optional("HighRpmColor", rpmColors[2]);
        fields.Optional("ChangeColorSpeed", changeColorSpeed);
        fields.Required("TurboStateGO", turboGauge);
        fields.Required("TurboArrowTransform", turboNeedle);
        fields.Optional("ZeroTurboAngle", turboAngle.zero);
        fields.Optional("MaxTurboAngle", turboAngle.max);
        fields.Required("BoostStateGO", boostGauge);
        fields.Required("BoostFillImage", boostImage);
        fields.Optional("ZeroBoostFillAmount", boostFill.zero);
        fields.Optional("MaxBoostFillAmount", boostFill.max);
        fields.Optional("FullHPPartColor", wholeColor);
        fields.Optional("HightHPPartColor", healthyColor);
        fields.Optional("LowHPPartColor", failingColor);
        fields.Optional("DeadPartColor", deadColor);
        fields.Optional("MaxLocalDistanceBetweenWheels", planRadius);
        fields.Required("WheelImageRef", wheelIcon);
        fields.Required("EngineImage", engineIcon);
    }

    // Clearing comes first, so a second bind neither doubles the wheel icons nor leaves handlers
    // on the old parts, and a failed bind leaves none behind either.
    bool Initialize(Ref<VehicleController> target) override {
        ForgetParts();
        if (!InitializePlayer::Initialize(target)) return false;
        turboGauge->SetActive(car && car->Engine.EnableTurbo);
        boostGauge->SetActive(car && car->Engine.EnableBoost);
        DrawWheelPlan();
        const Ref<DamageableObject> engine = car ? car->EngineDamageableObject : nullptr;
        engineIcon->gameObject().SetActive(static_cast<bool>(engine));
        if (engine) Watch(engine, engineIcon);
        return true;
    }

private:
    // The values index rpmColors, so they must keep the order in which Describe fills that array.
    enum class RpmState { Low = 0, Medium = 1, High = 2 };

    void Awake() override {
        unitsText->SetText(B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? "kmh" : "mph");
    }

    void Update() override {
        if (!IsInitialized()) return;
        ShowSpeed();
        if (!car) return;
        ShowGear();
        ShowRevs();
        if (car->Engine.EnableTurbo) turboNeedle->SetLocalEulerAngles({0, 0, turboAngle.At(car->CurrentTurbo())});
        if (car->Engine.EnableBoost) {
            boostImage->SetFillAmount(boostFill.At(InverseLerp(0, car->Engine.BoostAmount, car->BoostAmount())));
        }
    }

    // The text changes only on a frame that finds the timer run out. With a period of 0.1 s and
    // frames of 0.04 s, the timer falls to 0.06, 0.02 and -0.02, and the fourth frame writes; a
    // period of 0 writes every frame.
    void ShowSpeed() {
        if (updateSpeedTimer > 0) {
            updateSpeedTimer -= Time::Delta();
            return;
        }
        speedText->SetText(std::to_string(RoundToInt(vehicle->SpeedInHour())));
        updateSpeedTimer = updateSpeedTime;
    }

    // A gear change in progress reads as neutral. The text is written only when the gear differs
    // from shownGear.
    void ShowGear() {
        const int gear = car->InChangeGear() ? 0 : car->CurrentGear();
        if (std::exchange(shownGear, gear) != gear)
            gearText->SetText(gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear));
    }

    // The needle and the fill are scaled to MaxRPM, but the colour goes by the distance to
    // CutOffRPM: with a cut-off of 7000, 6800 rpm is High, 6000 is Medium, and 5500, exactly 1500
    // below, is Low.
    void ShowRevs() {
        constexpr float kHighMargin = 300, kMediumMargin = 1500;  // rpm below the cut-off
        const float share = InverseLerp(0, car->MaxRPM(), car->EngineRPM());
        needle->SetLocalEulerAngles({0, 0, needleAngle.At(share)});
        revsImage->SetFillAmount(revsFill.At(share));

        const float margin = car->Engine.CutOffRPM - car->EngineRPM();
        const RpmState state = margin < kHighMargin     ? RpmState::High
                               : margin < kMediumMargin ? RpmState::Medium
                                                        : RpmState::Low;
        if (std::exchange(rpmState, state) == state) return;
        // Two fades at once would write the same graphics in turn, so the running one ends first.
        colorFade.Stop();
        colorFade = StartRoutine(FadeTo(rpmColors[static_cast<std::size_t>(state)]));
    }

    // The start is the gear text's present colour, so a fade that was cut short goes on without a
    // jump. It lasts 1 / changeColorSpeed seconds, 0.1 s at the default of 10.
    Routine FadeTo(Color target) {
        const Color start = gearText->GetColor();
        for (float t = 0; t < 1;) {
            t += Time::Delta() * changeColorSpeed;
            for (const Ref<Graphic>& graphic : std::array<Ref<Graphic>, 3>{gearText, gearCircle, needleImage}) {
                graphic->SetColor(Lerp(start, target, t));
            }
            co_await NextFrame();
        }
    }

    // The farthest wheel sets the scale. If it is 2 m out and planRadius is 20, the factor is 10,
    // and a wheel at x 0.8, z 1.5 lands at (8, 15). With every wheel at the origin the factor is
    // 0, which avoids dividing by zero.
    void DrawWheelPlan() {
        float reach = 0;
        for (const Ref<Wheel>& wheel : vehicle->Wheels) reach = std::max(reach, Length(wheel->LocalPositionOnAwake()));
        wheelIcon->gameObject().SetActive(false);
        for (const Ref<Wheel>& wheel : vehicle->Wheels) {
            const Ref<Image> icon = Instantiate(wheelIcon, wheelIcon->transform().Parent());
            const Vec3 place = wheel->LocalPositionOnAwake() * (reach > 0 ? planRadius / reach : 0);
            icon->gameObject().SetName(fmt::format("{}_{}", wheelIcon->Name(), wheelImages.size()));
            icon->gameObject().SetActive(true);
            RectTransform::Of(*icon).SetAnchoredPosition({place.x, place.z});
            wheelImages.push_back(icon);
            Watch(wheel, icon);
        }
    }

    // Colours the icon at once, since the event reports only later changes. Full and zero health
    // have colours of their own; between them, 0.25 gives a quarter of the way from failingColor
    // to healthyColor.
    void Watch(Ref<DamageableObject> part, Ref<Image> icon) {
        const auto showHealth = [this, part, icon] {
            const float health = part->HealthPercent();
            icon->SetColor(health >= 1   ? wholeColor
                           : health <= 0 ? deadColor
                                         : Lerp(failingColor, healthyColor, health));
        };
        showHealth();
        part->OnChangeHealthAction.Add(this, showHealth);
        watchedParts.push_back(part);
    }

    // Parts that have been destroyed since they were watched are skipped. Only the wheel icons are
    // copies to destroy; the engine's icon is authored and used again by the next bind.
    void ForgetParts() {
        for (const Ref<DamageableObject>& part : std::exchange(watchedParts, {})) {
            if (part) part->OnChangeHealthAction.RemoveAll(this);
        }
        for (const Ref<Image>& icon : std::exchange(wheelImages, {})) Destroy(icon->gameObject());
    }

    float updateSpeedTime = 0;  // seconds
    Ref<Text> speedText, gearText, unitsText;
    Ref<Image> gearCircle, needleImage, revsImage, boostImage, wheelIcon, engineIcon;
    Ref<Transform> needle, turboNeedle;
    Ref<GameObject> turboGauge, boostGauge;
    Scale needleAngle;
    Scale revsFill;
    Scale turboAngle{0, -90};
    Scale boostFill{0, 1};
    std::array<Color, 3> rpmColors;  // by state
    float changeColorSpeed = 10;
    Color wholeColor, healthyColor, failingColor, deadColor;
    float planRadius = 20;  // canvas units

    int shownGear = 0;
    float updateSpeedTimer = 0;
    RpmState rpmState = RpmState::Low;
    RoutineHandle colorFade;
    std::vector<Ref<Image>> wheelImages;
    std::vector<Ref<DamageableObject>> watchedParts;
};

const Registered<CarStateUI> kTypes;

}  // namespace
}  // namespace dentwell::Vorn
