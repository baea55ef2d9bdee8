/*
 * Measures the camera's aspect and an animator's clips, and fades a canvas group over several
 * frames in a routine that ends with a callback.
 */
#include "framework/utils/scene_utils.h"

#include "framework/utils/utils.h"
#include "platform/animation/animator.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace dentwell::Zelq::Utils {

float GetAspectDelta(float minAspect, float maxAspect) {
    const Ref<Camera> camera = Camera::Main();
    // The limits are sorted first, so they may come in either order: an aspect of 1.5 between 2
    // and 1 gives 0.5.
    return camera ? InverseLerp(std::min(minAspect, maxAspect), std::max(minAspect, maxAspect), camera->Aspect()) : 0;
}

float GetClipLength(const Animator& animator, std::string_view clipName) {
    const std::optional<float> length = animator.ClipLength(clipName);
    if (!length) Log::Error("Animator [{}] have no clip with name: {}", animator.Name(), clipName);
    return length.value_or(0);
}

Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action callback, bool toggle_object) {
    constexpr float kNearly = 0.01f;
    target = Clamp01(target);
    if (toggle_object && target > 1 - kNearly) group->gameObject().SetActive(true);
    // Once alpha equals the target the speed below is 0, so an instant fade skips the loop and
    // reaches the callback without waiting a frame.
    if (duration <= 0) group->SetAlpha(target);
    // Fixed from the starting alpha: 0.25 to 1 in 1.5 seconds moves 0.5 a second.
    const float speed = CalcMultiplier(group->Alpha(), target, duration);
    // The group may be destroyed while the routine waits, so it is tested again after each frame.
    // The callback runs even then.
    while (group && speed > 0 && group->Alpha() != target) {
        group->SetAlpha(MoveTowards(group->Alpha(), target, speed * Time::UnscaledDelta()));
        co_await NextFrame();
    }
    if (group && toggle_object && target < kNearly) group->gameObject().SetActive(false);
    callback();
}

}  // namespace dentwell::Zelq::Utils
