#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class CanvasGroup;
class Text;

/// A mission's count-down in game time, shown as minutes and seconds, which pulses when time is added.
class CountDownTimer : public Component {
public:
    static constexpr float TimerTextScaleFactor = 1.5f;
    static constexpr float TimerTextScaleDuration = 0.3f;  // seconds, each way

    /// Once, on the first frame with no time left.
    Event<> OnTimeExpired;

    void Describe(Fields& fields) override;

    void StartCountdown(float seconds);
    void AddTime(float seconds);
    void StopCountdown() { isRunning = false; }
    void Show();
    void Hide();
    float TimeLeft() const { return timeLeft; }
    bool IsRunning() const { return isRunning; }
    bool IsShown() const;

private:
    void Update() override;
    void OnDestroy() override { pulse.Kill(); }

    Ref<Text> timerText;
    Ref<CanvasGroup> canvasGroup;
    float timeLeft = 0;  // seconds
    bool isRunning = false;
    Tween pulse;
};

}  // namespace dentwell
