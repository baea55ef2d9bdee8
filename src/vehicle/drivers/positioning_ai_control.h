#pragma once

#include "vehicle/drivers/ai_path.h"
#include "vehicle/drivers/base_ai_control.h"

namespace dentwell::Vorn {

/// Base of the drivers that follow a route: it knows how far along the car is.
/// Without a route or a tuning asset it logs an error and disables itself.
class PositioningAIControl : public BaseAIControl {
public:
    /// By default `AIPath::FirstPath()`.
    Ref<Vorn::AIPath> AIPath;

    void Describe(Fields& fields) override;

    /// Metres; it goes on growing lap after lap.
    float ProgressDistance() const { return progressDistance; }
    const RoutePoint& ProgressPoint() const { return progressPoint; }
    float SpeedLimit() const { return speedLimit; }
    /// At the end of an open route.
    bool Finished() const;
    /// Where the driver steers, and where it looks for the next bend.
    const RoutePoint& TargetPoint() const { return targetPoint; }
    const RoutePoint& TurnPredictionPoint() const { return turnPredictionPoint; }

    virtual void ResetProgress();

protected:
    void UpdateProgress();
    void LookAhead();

private:
    void Start() final;
    void FixedUpdate() final;
    bool HasRoute() const;
    bool TryStart();
    void SetProgress(float distance);
    float NearestDistance() const;

    /// The route, the tuning and the car have been found.
    virtual void OnStarted() {}
    /// One fixed step.
    virtual void Drive() { UpdateProgress(); }

    float progressDistance = 0;
    float speedLimit = 0;
    RoutePoint progressPoint;
    RoutePoint targetPoint;
    RoutePoint turnPredictionPoint;
};

}  // namespace dentwell::Vorn
