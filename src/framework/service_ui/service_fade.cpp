/*
 * Darkens or clears the screen, by changing the alpha of a cover or by wiping an image over it,
 * and tells the listed receivers and a callback about it. FadeScreen and FadeScreenFillAmount
 * first end the running job, then set up the parts they need and start a routine that finishes in
 * EndJob. The fields fadeJob and jobCallback belong together and are emptied before the callback
 * is called, so that a callback can start the next fade.
 */
#include "framework/service_ui/service_fade.h"

#include "framework/events/coroutine_handler.h"
#include "framework/log/zelq_debug.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace dentwell::Zelq {
namespace {

constexpr float kDark = 0.9f;              // a target above it darkens the screen
constexpr float kClearEnough = 0.01f;      // one below it clears it
constexpr float kLongestWipeStep = 0.02f;  // of the screen, in a frame

struct FadeReceivers {
    std::vector<Ref<IFadeCallbackReceiver>> fade_receivers;
};

std::vector<Ref<IFadeCallbackReceiver>>& Listed() { return RunState<FadeReceivers>().fade_receivers; }

void Tell(void (IFadeCallbackReceiver::*message)()) {
    // The round runs over a copy, because a receiver may add or remove others while it is told.
    // One that has gone or been removed meanwhile is skipped, and one that was added waits for the
    // next message.
    for (const Ref<IFadeCallbackReceiver> receiver : std::vector(Listed())) {
        if (!receiver || std::ranges::count(Listed(), receiver) == 0) continue;
        TryLogged("ServiceFade", [&] { (*receiver.*message)(); });
    }
}

void CallBack(const Action& callback) { TryLogged("Service Fade Callback", callback); }

Ref<ServiceFade> FadeOrNone() {
    ServiceFade::CheckUIAgent("FadeScreen", true);
    return ServiceFade::Instance();
}

RoutineHandle FadeWithoutTemplate(float target, const Action& callback) {
    // These limits are not kDark and kClearEnough: a target of 0.95 is announced as dark with the
    // template but not here.
    if (target > 0.99f) Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
    if (target < 0.1f) Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    CallBack(callback);
    return {};
}

const Registered<ServiceFade> kTypes;

}  // namespace

void ServiceFade::OnBecameAgent() {
    fade_group = *GetComponent<CanvasGroup>();
    background = *GetComponent<Image>();
    imageFillAmount = *transform().GetChild(0).GetComponent<Image>();
    // Read before any fade can recolour the background, as this is what a clear colour later
    // brings back.
    default_color = background->GetColor();
    gameObject().SetActive(false);
}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback, Color background_color) {
    const Ref<ServiceFade> fade = FadeOrNone();
    if (!fade) return FadeWithoutTemplate(target_alpha, callback);
    // The old callback runs here, before the new fade is set up, so the settings below have the
    // last word.
    fade->FinishJob();
    fade->fade_group->SetEnabled(true);
    fade->background->SetEnabled(true);
    fade->background->SetColor(background_color == kClear ? fade->default_color : background_color);
    // The image is left full, so that a later wipe to clear has something to take away.
    fade->imageFillAmount->SetFillAmount(1);
    fade->imageFillAmount->gameObject().SetActive(false);
    if (target_alpha > kDark) {
        Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        fade->gameObject().SetActive(true);
    }
    return fade->StartJob(fade->FadeJob(Clamp01(target_alpha), duration), std::move(callback));
}

RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, Action callback,
                                                bool visible_loading_ui) {
    const Ref<ServiceFade> fade = FadeOrNone();
    if (!fade) return FadeWithoutTemplate(target, callback);
    fade->FinishJob();
    fade->gameObject().SetActive(true);
    fade->fade_group->SetEnabled(false);
    fade->background->SetEnabled(false);
    fade->imageFillAmount->gameObject().SetActive(true);
    if (target > kDark) {
        Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        // A wipe to 1 starts from 0. A wipe to a low target starts from the fill the image already
        // has, such as the full one that FadeScreen leaves.
        fade->imageFillAmount->SetFillAmount(1 - target);
    }
    return fade->StartJob(fade->FadeJobFillAmount(Clamp01(target), duration, visible_loading_ui), std::move(callback));
}

RoutineHandle ServiceFade::SceneTransition(bool open, Action callback, float fade_time) {
    return FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
    const Ref<ServiceFade> fade = FadeOrNone();
    if (!fade) return;
    fade->FinishJob();
    fade->fade_group->SetAlpha(target_alpha);
}

void ServiceFade::Cover() {
    const Ref<ServiceFade> fade = Instance();
    // A cover that is already active is left alone, since it may be dark or in the middle of a
    // fade.
    if (!fade || fade->gameObject().ActiveSelf()) return;
    fade->fade_group->SetAlpha(0);
    fade->fade_group->SetEnabled(true);
    fade->background->SetEnabled(true);
    fade->imageFillAmount->gameObject().SetActive(false);
    fade->gameObject().SetActive(true);
}

void ServiceFade::ShowLoadingUI() {
    if (Instance()) Instance()->SetChildrenActive(true);
}

void ServiceFade::HideLoadingUI() {
    if (Instance()) Instance()->SetChildrenActive(false);
}

void ServiceFade::SetChildrenActive(bool active) {
    for (const Transform* child : transform().Children()) child->gameObject().SetActive(active);
}

const std::vector<Ref<IFadeCallbackReceiver>>& ServiceFade::Receivers() { return Listed(); }

void ServiceFade::AddReceiver(Ref<IFadeCallbackReceiver> receiver) {
    if (receiver && std::ranges::count(Listed(), receiver) == 0) Listed().push_back(receiver);
}

void ServiceFade::RemoveReceiver(Ref<IFadeCallbackReceiver> receiver) { std::erase(Listed(), receiver); }

void ServiceFade::FinishJob() {
    while (fadeJob) {  // a callback may start another
        ZelqDebugExtensions::Warning(ZelqDebug::SceneLoader,
                                     "ServieFade ► The current dimming operation is interrupted to start a new one.");
        // Both fields are emptied before the call, so a callback runs once and a fade that it
        // starts is seen by the next turn of the loop.
        std::exchange(fadeJob, {}).Stop();
        CallBack(std::exchange(jobCallback, {}));
    }
}

RoutineHandle ServiceFade::StartJob(Routine job, Action callback) {
    // Stored before the start, because a job with no duration reaches EndJob inside Start and
    // takes the callback from there.
    jobCallback = std::move(callback);
    const RoutineHandle handle = CoroutineHandler::Start(std::move(job));
    if (handle) fadeJob = handle;  // one that is already over may have started the next
    return handle;
}

Routine ServiceFade::FadeJob(float target, float duration) {
    // Measured once, so the speed stays even: from 0 to 1 in 0.5 seconds, a frame of 0.1 seconds
    // adds 0.2.
    const float way = std::abs(target - fade_group->Alpha());
    while (duration > 0 && fade_group->Alpha() != target) {
        fade_group->SetAlpha(MoveTowards(fade_group->Alpha(), target, Time::UnscaledDelta() * way / duration));
        co_await NextFrame();
    }
    EndJob(target);
}

Routine ServiceFade::FadeJobFillAmount(float target, float duration, bool visible_loading_ui) {
    const float half = duration / 2;
    const float way = std::abs(target - imageFillAmount->FillAmount());
    while (half > 0 && imageFillAmount->FillAmount() != target) {
        // The limit can stretch the wipe: with a duration of 1, a frame of 0.016 seconds would add
        // 0.032 but adds 0.02, so a full wipe takes at least 50 frames.
        const float step = std::min(Time::UnscaledDelta() * way / half, kLongestWipeStep);
        imageFillAmount->SetFillAmount(MoveTowards(imageFillAmount->FillAmount(), target, step));
        co_await NextFrame();
    }
    imageFillAmount->SetFillAmount(target);
    if (visible_loading_ui && target > 0.5f) SetChildrenActive(true);
    // A covered screen is held for the second half of the duration; a wipe to 0 ends without the
    // hold.
    for (float held = 0; target > 0 && held < half; held += Time::UnscaledDelta()) co_await NextFrame();
    EndJob(target);
}

void ServiceFade::EndJob(float target) {
    fadeJob = {};
    // Taken out first, since a receiver told below may start a fade that stores its own callback.
    const Action callback = std::exchange(jobCallback, {});
    fade_group->SetAlpha(target);  // after a wipe too: the next standard fade starts from it
    if (target < kClearEnough) {
        gameObject().SetActive(false);
        Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    }
    CallBack(callback);
}

}  // namespace dentwell::Zelq
