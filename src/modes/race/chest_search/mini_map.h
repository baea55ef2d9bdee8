#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "platform/scene/instantiate.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Animator;
class Button;
class CarModel;
class FadeClickHandler;
class PopUpPanel;
class TimerDisplay;

namespace Vorn {
class CarController;
}

/// A map icon that hangs above what it follows and turns with it.
class MiniMapObject : public Component {
public:
    static constexpr float kHeight = 10;  // metres above the target

    void SetTarget(Transform& target) { _target = target; }

private:
    void FixedUpdate() override;

    Ref<Transform> _target;
};

/// Makes the map button pulse and glow a few times, to remind the player that the map helps.
class MapButtonHint : public Component {
public:
    void Describe(Fields& fields) override;
    void Hint();

private:
    void Awake() override;
    void OnDestroy() override { _scaleTween.Kill(); }
    Routine HintRoutine();

    Ref<Animator> glowAnimator;
    Ref<Transform> buttonTransfrom;
    float scaleCoefficient = 1.25f;
    float scaleDuration = 0.3f;  // seconds, one grow or one shrink
    float loopDelay = 1;         // seconds between pulses
    int loosCount = 3;           // pulses a hint
    Tween _scaleTween;
    Vec3 _defaultButtonScale{1};
};

/// The map button and the map it opens, with the car marked on it; the clock's half and low marks hint at it.
class MiniMapController : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Vorn::CarController& controller);
    void MapButtonClick();
    void HideComplete();
    void ActivateMapButton();
    void HintMapButton();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<CarModel> carModelLoader;
    Template carminiMapObjectPrefab;
    Ref<PopUpPanel> mapPanel;
    Ref<Button> mapButton;
    Ref<FadeClickHandler> fade;
    Ref<TimerDisplay> timer;
    Ref<MapButtonHint> mapButtonHint;
};

}  // namespace dentwell
