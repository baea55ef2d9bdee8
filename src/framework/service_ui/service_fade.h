#pragma once

#include <vector>

#include "framework/hosts/agent_object.h"
#include "platform/core/callback.h"
#include "platform/core/color.h"

namespace dentwell {
class CanvasGroup;
class Image;
}  // namespace dentwell

namespace dentwell::Zelq {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

/// The cover over the whole screen, made from the template "FadeScreen". It runs on real time. A new fade ends
/// the running one where it stands and calls it back; without the template every fade calls back at once.
class ServiceFade : public AgentObject<ServiceFade> {
public:
    /// A clear colour stands for the template's own. The handle is empty when the fade is already over.
    static RoutineHandle FadeScreen(float target_alpha, float duration, Action callback = {},
                                    Color background_color = kClear);
    /// Wipes an image across the screen instead.
    static RoutineHandle FadeScreenFillAmount(float target, float duration, Action callback, bool visible_loading_ui);
    static RoutineHandle SceneTransition(bool open, Action callback, float fade_time);
    static void SetAlpha(float target_alpha);
    /// Lays the cover over the screen still clear, so that it takes every press until a fade moves it.
    static void Cover();
    static void ShowLoadingUI();
    static void HideLoadingUI();

    static void AddReceiver(Ref<IFadeCallbackReceiver> receiver);
    static void RemoveReceiver(Ref<IFadeCallbackReceiver> receiver);
    template <class T>
    static void RemoveReceiver() {
        while (const Ref<T> receiver = FindReceiver<T>()) RemoveReceiver(receiver);
    }
    template <class T>
    static Ref<T> FindReceiver() {
        for (const auto& receiver : Receivers()) {
            if (const Ref<T> found = receiver.template As<T>()) return found;
        }
        return {};
    }

private:
    static const std::vector<Ref<IFadeCallbackReceiver>>& Receivers();

    void OnBecameAgent() override;
    void OnDestroy() override { fadeJob.Stop(); }
    void SetChildrenActive(bool active);
    void FinishJob();
    RoutineHandle StartJob(Routine job, Action callback);
    Routine FadeJob(float target, float duration);
    Routine FadeJobFillAmount(float target, float duration, bool visible_loading_ui);
    void EndJob(float target);

    Ref<CanvasGroup> fade_group;
    Ref<Image> background;
    Ref<Image> imageFillAmount;
    Color default_color;
    RoutineHandle fadeJob;
    Action jobCallback;
};

}  // namespace dentwell::Zelq
