#pragma once

#include <string>

#include "platform/scene/component.h"

namespace dentwell {

class Text;

/// The race's stopwatch, in scaled game time.
class RaceTimer : public Component {
public:
    /// Minutes, seconds and hundredths, each cut down: 75.456 s is "01:15.45".
    static std::string FormatTime(float seconds);

    void Describe(Fields& fields) override;

    void StartTimer();
    void StopTimer();
    void ResetTimer();
    float ElapsedTime() const { return elapsedTime; }
    bool IsRunning() const { return isRunning; }

private:
    void Update() override;
    void Show();

    Ref<Text> timerText;
    float startTime = 0;
    float elapsedTime = 0;
    bool isRunning = false;
};

}  // namespace dentwell
