#pragma once

#include <limits>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"

// Small helpers of the game's code, by the type they work on.
namespace dentwell {

namespace MathExtentions {

/// Halves go to the even neighbour.
inline int ToInt(float value) { return RoundToInt(value); }
/// Wraps into min..max, both included.
int Repeat(int value, int min, int max);
/// Wraps into min..max, never giving `max`.
float Repeat(float value, float min, float max);
inline float Abs(float value) { return std::abs(value); }
inline int Abs(int value) { return value == std::numeric_limits<int>::min() ? value : std::abs(value); }
inline float Clamp(float value, float min = 0, float max = 1) { return dentwell::Clamp(value, min, max); }
inline float AbsClamp(float value, float min = 0, float max = 1) { return dentwell::Clamp(Abs(value), min, max); }
/// Packs -1..1 into a byte, and back.
std::uint8_t ToByte01(float value);
float ToFloat01(std::uint8_t byte);

}  // namespace MathExtentions

namespace MaskExtentions {

inline bool LayerInMask(LayerMask mask, int layer) { return mask.Contains(layer & (kLayerCount - 1)); }

}  // namespace MaskExtentions

namespace OtherExtentions {

inline void SetActive(const Entity& component, bool active) { component.gameObject().SetActive(active); }
void SetLayerRecursively(GameObject& object, int layer);

}  // namespace OtherExtentions

namespace TransformExtensions {

void SetGlobalX(Transform& transform, float x);
void SetGlobalY(Transform& transform, float y);
void SetGlobalZ(Transform& transform, float z);
void SetLocalX(Transform& transform, float x);
void SetLocalY(Transform& transform, float y);
void SetLocalZ(Transform& transform, float z);

/// Whether the candidate is above the transform, at any height.
inline bool CheckParent(const Transform& transform, const Transform& candidate) {
    return &transform != &candidate && transform.IsChildOf(candidate);
}

/// The `T` of the highest ancestor that has one; the transform's own object does not count.
template <class T>
Ref<T> GetTopmostParentComponent(const Transform& transform) {
    Ref<T> topmost;
    for (Ref<Transform> above = transform.Parent(); above; above = above->Parent()) {
        if (const Ref<T> found = above->GetComponent<T>()) topmost = found;
    }
    return topmost;
}

/// The default value for an index outside the array.
template <class T>
T GetSafe(const std::vector<T>& array, int index) {
    return index >= 0 && index < std::ssize(array) ? array[index] : T{};
}

}  // namespace TransformExtensions

namespace VectorExtentions {

inline Vec3 ZeroHeight(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// Follows a target that moved from `targetOld` to `targetCurrent` in `time`, alike at any frame rate.
Vec3 SuperSmoothLerp(Vec3 current, Vec3 targetOld, Vec3 targetCurrent, float time, float speed);

}  // namespace VectorExtentions

namespace TweenExtentions {

inline void KillIfValid(Tween tween) { tween.Kill(); }

}  // namespace TweenExtentions
}  // namespace dentwell
