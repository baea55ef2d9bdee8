/*
 * Builds tweens of a transform's position or scale from a member function that reads and one that
 * writes. Whole vectors bind the pair straight to the transform, while a single axis wraps it to
 * change one component. The callables hold the transform's bare address, so it is also passed as
 * the tween's target, whose death stops the updates.
 */
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

namespace dentwell {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

Tween TweenVector(Transform& transform, Getter get, Setter set, Vec3 end, float duration) {
    return Tween::To(transform, std::bind_front(get, &transform), std::bind_front(set, &transform), end, duration);
}

Tween TweenAxis(Transform& transform, Getter get, Setter set, Axis axis, float end, float duration) {
    // `Axis` counts X, Y, Z from 0, so its order must match that of the vector's components.
    const int index = static_cast<int>(axis);
    const auto read = [&transform, get, index] { return (transform.*get)()[index]; };
    const auto write = [&transform, get, set, index](float value) {
        // Read afresh at each update, so that tweens on X and Y of one transform can run together
        // without undoing each other.
        Vec3 vector = (transform.*get)();
        vector[index] = value;
        (transform.*set)(vector);
    };
    return Tween::To(transform, read, write, end, duration);
}

}  // namespace

Tween TweenMove(Transform& transform, Vec3 end, float duration) {
    return TweenVector(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tween TweenMove(Transform& transform, Axis axis, float end, float duration) {
    return TweenAxis(transform, &Transform::Position, &Transform::SetPosition, axis, end, duration);
}

Tween TweenLocalMove(Transform& transform, Axis axis, float end, float duration) {
    return TweenAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, end, duration);
}

Tween TweenScale(Transform& transform, Vec3 end, float duration) {
    return TweenVector(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Tween TweenScale(Transform& transform, float end, float duration) { return TweenScale(transform, Vec3(end), duration); }

}  // namespace dentwell
