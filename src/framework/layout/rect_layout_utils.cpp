#include "framework/layout/rect_layout_utils.h"

#include "framework/utils/extensions.h"
#include "platform/ui/rect_transform.h"

namespace dentwell {

void Zelq::RectLayoutUtils::CenterPivot(RectTransform& rect) {
    const Vec2 middle(0.5f);
    // With the anchors apart, the point that the position counts from moves with the pivot and covers their span.
    const Vec2 scaled = MultiplyV2(rect.Size(), Vec2(rect.transform().LocalScale()));
    const Vec2 shift = (middle - rect.Pivot()) * (scaled - (rect.Size() - rect.SizeDelta()));
    rect.Place({rect.AnchorMin(), rect.AnchorMax()}, rect.AnchoredPosition() + shift, rect.SizeDelta(), middle);
}

namespace TransformExtensions {

void SetAnchoredX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }
void SetAnchoredY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }
void SetAnchoredZ(RectTransform& rect, float z) { SetLocalZ(rect.transform(), z); }

}  // namespace TransformExtensions
}  // namespace dentwell
