/*
 * Shows an overlay with the frame rate and, once opened, system facts and a time scale slider, and
 * collects the errors logged while it is enabled. Switch creates or destroys it, and IsOn looks
 * for a living instance, so no separate flag has to be kept in step. OnEnable subscribes to the
 * log, the ads and the slider, and OnDisable undoes all three. The log listener writes the error
 * count and text and the display code reads them, both under errorsMutex.
 */
#include "services/hidden_menu/test_helper.h"

#include "audio/audio_controller.h"
#include "framework/ads/ads_interop.h"
#include "framework/hosts/service_container.h"
#include "platform/input/input.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace dentwell {

namespace {

const Registered<TestHelper> kTypes;

constexpr int kPoorFps = 15;
constexpr int kGoodFps = 50;
constexpr float kTimeScaleStep = 0.5f;
// An error in every frame would otherwise grow the text without end. The count goes on.
constexpr std::size_t kMaxLogBytes = 64 * 1024;

}  // namespace

bool TestHelper::IsOn() { return static_cast<bool>(FindObjectOfType<TestHelper>()); }

void TestHelper::Switch(bool on) {
    const Ref<TestHelper> helper = FindObjectOfType<TestHelper>();
    // Both tests look at what exists, so asking for the state that already holds does nothing.
    if (on && !helper) Zelq::ServiceContainer::Instantiate(Template::Load("services/test_helper"));
    if (!on && helper) Destroy(helper->gameObject());
}

void TestHelper::Describe(Fields& fields) {
    fields.Required("handle", handle);
    fields.Required("mainLabel", mainLabel);
    fields.Required("systemInfo", systemInfo);
    fields.Required("timeSlider", timeSlider);
    fields.Required("timeLabel", timeLabel);
    fields.Required("errorButtons", errorButtons);
    fields.Required("errorsLabel", errorsLabel);
    fields.Required("errorsLog", errorsLog);
    fields.Required("errorsScroll", errorsScroll);
    fields.Required("errorContent", errorContent);
    fields.Operation("ToggleOpen", this, &TestHelper::ToggleOpen);
    fields.Operation("OpenErrorsLog", this, &TestHelper::OpenErrorsLog);
    fields.Operation("CopyErrors", this, &TestHelper::CopyErrors);
}

void TestHelper::OnEnable() {
    listener.emplace([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) RecordError(line);
    });
    Zelq::AdsInterop::OnFullscreenAdVisibilityChanged().Add(this, &TestHelper::CountAd);
    timeSlider->onValueChanged.Add(this, &TestHelper::SetTimeScale);
}

void TestHelper::OnDisable() {
    listener.reset();
    Zelq::AdsInterop::OnFullscreenAdVisibilityChanged().Remove(this, &TestHelper::CountAd);
    timeSlider->onValueChanged.Remove(this, &TestHelper::SetTimeScale);
}

void TestHelper::OnDrag(const PointerEventData& event) {
    handle->transform().SetPosition(handle->transform().Position() + Vec3(event.delta, 0));
}

void TestHelper::LateUpdate() {
    if (Time::UnscaledNow() > nextUpdateTime) {
        nextUpdateTime = Time::UnscaledNow() + 1;
        // Taken from a single frame once a second, not averaged: a frame of 0.03 s shows as 33. A
        // frame of no length gives 0 instead of a division by zero.
        lastFPS = Time::UnscaledDelta() > 0 ? static_cast<int>(1 / Time::UnscaledDelta()) : 0;
        if (open) systemInfo->SetText(SystemInfo());
    }
    mainLabel->SetText(open ? "Hide" : std::to_string(lastFPS));
    systemInfo->gameObject().SetActive(open);
    timeSlider->gameObject().SetActive(open);
    // Keeps the slider in step with scale changes made elsewhere. A notifying write would call
    // SetTimeScale, which rounds the scale down to a half step.
    timeSlider->SetValueWithoutNotify(Time::Scale() / kTimeScaleStep);
    timeLabel->SetText(fmt::format("<b>Scale x{}</b>", Time::Scale()));
    // The lock covers just the copy, so an error logged by the label calls below does not meet a
    // lock that is still held.
    const int count = [this] {
        const std::scoped_lock lock(errorsMutex);
        return errorsCount;
    }();
    errorButtons->SetActive(count > 0);
    errorsLabel->SetText(fmt::format("ERRORS: {}", count));
}

std::string TestHelper::SystemInfo() const {
    std::string fps = fmt::format(" FPS: {}", lastFPS);
    // Below 15 is red, 15 to 49 is orange, and from 50 on the text has no colour tag.
    if (lastFPS < kGoodFps) fps = fmt::format("<color={}>{}</color>", lastFPS < kPoorFps ? "red" : "orange", fps);
    const int seconds = FloorToInt(Time::UnscaledNow());
    // Minutes are not folded into hours: 3725 seconds show as 62:05.
    return fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                       SceneManager::ActiveScene().Name(), FloorToInt(Time::SinceSceneLoad()), interShownCount,
                       seconds / 60, seconds % 60, fps);
}

void TestHelper::SetTimeScale(float halves) {
    // The slider counts half steps, and fractions are dropped: 3 and 3.7 both give a scale of 1.5.
    Time::SetScale(std::floor(halves) * kTimeScaleStep);
    // The flag is cleared as it is read, so later changes do not call the audio bridge again.
    if (std::exchange(firstChange, false)) Zelq::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

void TestHelper::RecordError(std::string_view message) {
    const std::scoped_lock lock(errorsMutex);
    ++errorsCount;
    // The size is tested before the append, so a message is kept whole or left out, and the text
    // can end above the limit by one entry.
    if (errorsList.size() < kMaxLogBytes) errorsList += fmt::format("-- {}\n\n", message);
}

std::string TestHelper::ErrorsText() const {
    // The caller gets a copy made under the lock and can use it while further errors come in.
    const std::scoped_lock lock(errorsMutex);
    return errorsList;
}

void TestHelper::OpenErrorsLog() {
    errorsLog->SetActive(true);
    errorContent->SetText(ErrorsText());
    errorsScroll->SetVerticalNormalizedPosition(0);
}

void TestHelper::CopyErrors() { Clipboard::SetText(ErrorsText()); }

}  // namespace dentwell
