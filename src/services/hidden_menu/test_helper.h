#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/core/log_listener.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace dentwell {

class RectTransform;
class ScrollRect;
class Slider;
class Text;

/// The testers' overlay, which stays over every scene: frame rate, times, a time-scale slider and the errors so far.
class TestHelper : public Component, public IDragHandler {
public:
    static bool IsOn();
    static void Switch(bool on);

    void Describe(Fields& fields) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void CountAd(bool visible) { interShownCount += visible ? 1 : 0; }
    void RecordError(std::string_view message);
    std::string ErrorsText() const;
    std::string SystemInfo() const;
    void ToggleOpen() { open = !open; }
    void SetTimeScale(float halves);
    void OpenErrorsLog();
    void CopyErrors();

    Ref<RectTransform> handle;  // what is dragged
    Ref<Text> mainLabel;
    Ref<Text> systemInfo;
    Ref<Slider> timeSlider;
    Ref<Text> timeLabel;
    Ref<GameObject> errorButtons;
    Ref<Text> errorsLabel;
    Ref<GameObject> errorsLog;
    Ref<ScrollRect> errorsScroll;
    Ref<Text> errorContent;

    bool open = true;
    bool firstChange = true;
    int interShownCount = 0;
    int lastFPS = 0;
    float nextUpdateTime = 0;  // unscaled seconds

    mutable std::mutex errorsMutex;  // any thread may log
    int errorsCount = 0;
    std::string errorsList;
    std::optional<Log::Listener> listener;
};

}  // namespace dentwell
