#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Image;
class Text;

/// A notice that fades in beside the countdown and then goes.
class BonusApplyDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    /// Without a colour the text keeps its last.
    void Show(std::string message, std::optional<Color> textColor = {});
    void KillTweens();

private:
    Ref<Image> icon;
    Ref<Text> text;
    float fadeDuration = 1;  // seconds
    Tween textFade;
    Tween iconFade;
};

/// A countdown on game time that turns yellow at half time and red in its last third.
class TimerDisplay : public Component {
public:
    /// Each once a crossing; added time can bring another.
    Event<> OnHalfTime;
    Event<> OnLowTime;
    Event<> OnTimeEnd;

    void Describe(Fields& fields) override;

    void StartTimer(float seconds);
    /// Also restarts a timer that has ended.
    void AddTime(float seconds, bool updateLowTimeValue);
    void DecreaseTime(float seconds);
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    /// Stops without raising anything.
    void Finish() { isFinished = true; }
    void SetTextVisible(bool visible);

    bool IsActive() const { return !isFinished; }
    bool IsPaused() const { return isPaused; }
    bool IsCounting() const { return !isFinished && !isPaused; }
    float TimeLeft() const { return timeLeft; }
    /// All the time started or added, less what is left.
    float TimeSpent() const { return totalTime - timeLeft; }
    std::string GetTotalSpentTime() const;
    /// As the clock shows it: "03 : 20".
    static std::string GetTimeString(float seconds);

private:
    struct Mark {
        float seconds = 0;
        bool passed = false;
    };

    void Update() override;
    void PlaceMarks();
    void CheckMarks();
    bool Check(Mark& mark, const Event<>& onPassing) const;
    void WriteTime();

    Ref<Text> timerText;
    Ref<BonusApplyDisplay> timeAddDisplay;
    float totalTime = 0;
    float timeLeft = 0;
    Mark lowTime;
    Mark halfTime;
    bool isFinished = true;
    bool isPaused = false;
};

}  // namespace dentwell
