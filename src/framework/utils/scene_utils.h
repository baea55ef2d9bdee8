#pragma once

#include <string_view>

#include "platform/core/callback.h"
#include "platform/scene/routine.h"

namespace dentwell {
class Animator;
class CanvasGroup;
}  // namespace dentwell

// The helpers that work on components.
namespace dentwell::Zelq::Utils {

/// Where the main camera's aspect lies between the two, in 0..1; 0 without a camera or a range.
float GetAspectDelta(float minAspect, float maxAspect);
/// In seconds; 0, with an error in the log, when the animator has no such clip.
float GetClipLength(const Animator& animator, std::string_view clipName);
/// Fades in real time. With `toggle_object` the group's object is switched on to fade in, and off once faded out.
Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action callback, bool toggle_object);

}  // namespace dentwell::Zelq::Utils
