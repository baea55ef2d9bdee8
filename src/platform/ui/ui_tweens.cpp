/*
 * Builds tweens for common UI properties from pairs of getters and setters. TweenProperty() wraps
 * such a pair for Tween::To(), which also receives the target itself; the single-axis move needs
 * closures of its own.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace dentwell {
namespace {

template <class Target, class T>
Tween TweenProperty(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float duration) {
    // The closures hold the target by reference, so they must not be called once it is gone.
    return Tween::To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, end,
        duration);
}

}  // namespace

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 end, float duration) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float end, float duration) {
    const int index = axis == Axis::X ? 0 : 1;
    const auto set = [&rect, index](float value) {
        // Reads the position anew at each step and replaces one component, so a tween on the other
        // axis can run at the same time without being overwritten.
        Vec2 position = rect.AnchoredPosition();
        position[index] = value;
        rect.SetAnchoredPosition(position);
    };
    return Tween::To(
        rect, [&rect, index] { return rect.AnchoredPosition()[index]; }, set, end, duration);
}

Tween TweenAlpha(Graphic& graphic, float end, float duration) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, end, duration);
}

Tween TweenColor(Graphic& graphic, Color end, float duration) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween TweenFill(Image& image, float end, float duration) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, end, duration);
}

}  // namespace dentwell
