#pragma once

#include "platform/scene/component.h"
#include "platform/scene/instantiate.h"

namespace dentwell {

/// Rain that rides on the main camera and comes and goes every few seconds, on devices that can afford it.
class WeatherController : public Component {
public:
    static constexpr int MinQualityLevelToActivate = 2;

    void Describe(Fields& fields) override;

    bool IsRainActive() const { return isRainActive; }
    static bool CheckQualityLevel();
    void StartRain();
    void StopRain();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void QualityChanged(int);
    void StartCycle();
    Routine Cycle();

    Template rainTemplate;
    bool startRainAutomatically = false;
    float minChangeWatherInterval = 5;   // seconds
    float maxChangeWatherInterval = 10;  // seconds
    Ref<GameObject> rain;
    bool isRainActive = false;
    RoutineHandle cycle;
};

}  // namespace dentwell
