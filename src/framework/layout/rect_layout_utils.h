#pragma once

#include "platform/core/maths.h"

namespace dentwell {

class RectTransform;

namespace Zelq::RectLayoutUtils {

/// Without moving the rectangle on the screen.
void CenterPivot(RectTransform& rect);

template <class... Factors>
Vec2 MultiplyV2(Factors... factors) {
    return (Vec2(1) * ... * factors);
}

}  // namespace Zelq::RectLayoutUtils

namespace TransformExtensions {

void SetAnchoredX(RectTransform& rect, float x);
void SetAnchoredY(RectTransform& rect, float y);
void SetAnchoredZ(RectTransform& rect, float z);

}  // namespace TransformExtensions
}  // namespace dentwell
