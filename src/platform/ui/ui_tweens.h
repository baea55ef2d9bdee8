/*
 * Declares tweens for the position, colour, alpha and fill of UI elements.
 */
#pragma once

#include "platform/core/color.h"
#include "platform/tween/tween.h"

namespace dentwell {

// Declarations are enough, since these types appear below only as references.
class Graphic;
class Image;
class RectTransform;

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 end, float duration);
Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float end, float duration);
Tween TweenAlpha(Graphic& graphic, float end, float duration);
Tween TweenColor(Graphic& graphic, Color end, float duration);
Tween TweenFill(Image& image, float end, float duration);

}  // namespace dentwell
