#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class CountDownTimer;
class DriftCheckPointsController;
class Text;

/// A drift mission against the clock: a budget of seconds, more for each success, and one outcome, the finish or the
/// time-out, for whoever runs the level.
class TimeMissionBase : public Component {
public:
    Event<> OnFinishReached;
    Event<> OnTimeExpired;

    void Describe(Fields& fields) override;

    virtual void StartRace();
    virtual void Finish();
    virtual void TimeExpired();
    virtual void AddTime();
    /// Shows a line on the message line for 2 s.
    void DisplayInfoMessage(std::string textToDisplay);
    void StopTimerCountDown();

    /// A finish or a time-out has been raised; the other can no longer follow.
    bool HasEnded() const { return ended; }
    float StartTime() const { return startTime; }
    Ref<CountDownTimer> Timer() const { return timer; }
    Ref<DriftCheckPointsController> CheckPoints() const { return checkPointsController; }

protected:
    explicit TimeMissionBase(float startTime = 30, float additionalTime = 10)
        : startTime(startTime), additionalTime(additionalTime) {}

    void Start() override;
    void OnDestroy() override;
    /// Raises the outcome unless one has been raised.
    bool End();

    Ref<Text> infoText;
    float startTime;       // seconds
    float additionalTime;  // seconds

private:
    Routine ShowMessage(std::string message);
    void BoundTimeExpired() { TimeExpired(); }
    void BoundFinish() { Finish(); }

    Ref<CountDownTimer> timer;
    Ref<DriftCheckPointsController> checkPointsController;
    bool ended = false;
};

/// Each gate of the chain adds time, and the last ends the mission.
class CheckPointsTimeMission : public TimeMissionBase {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BoundAddTime() { AddTime(); }
};

}  // namespace dentwell
