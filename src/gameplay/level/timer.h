#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class Text;

/// A level's count-down in game time, and the total of the time spent.
class Timer : public Component {
public:
    /// In every frame from the time-out until `Stop`.
    Event<> OnTimeIsOver;

    void Describe(Fields& fields) override;

    void StartTimer() { SetCounting(true); }
    void Stop() { SetCounting(false); }
    void AddTime(float seconds) { timeLeft += seconds; }
    /// Carries over the time that an earlier attempt used.
    void AddTimeSpentBeforeCheckPoint(float seconds);
    float TimeSpent() const { return timeSpent; }
    void SetTimeSpent(float seconds) { timeSpent = seconds; }
    float TimeLeft() const { return timeLeft; }
    bool IsCounting() const { return isActive; }

private:
    void Start() override;
    void Update() override;
    void SetCounting(bool counting);

    float time = 0;  // seconds allowed
    bool activateOnStart = true;
    Ref<Text> timerText;
    bool isActive = false;
    float timeLeft = 0;
    float timeSpent = 0;
};

}  // namespace dentwell
