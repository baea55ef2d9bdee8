#pragma once

#include <array>
#include <optional>

#include "platform/content/fields.h"

namespace dentwell {

/// A share of the parent's rectangle, from (0, 0) at its bottom left to (1, 1). Authored as `[x, y]`, as
/// `[minX, minY, maxX, maxY]` or by name: see docs/ui.md.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

inline constexpr Anchors kFillParent{Vec2(0), Vec2(1)};

/// Authored as one number, as `[x, y]` or as `[left, top, right, bottom]`.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
};

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

/// From (0, 0) for the lower left to (1, 1) for the upper right.
Vec2 AnchorPoint(TextAnchor anchor);

template <>
struct FieldCodec<Anchors> {
    static void Read(const Node& node, Anchors& value, const Reading&);
};

template <>
struct FieldCodec<Insets> {
    static void Read(const Node& node, Insets& value, const Reading&);
};

/// An object's rectangle, placed against the nearest one above it; content calls it `Rect`. The pivot is the
/// transform's position, and moving either moves the other. Under a screen canvas, world units are pixels.
class RectTransform final : public Component {
public:
    /// The object's rectangle. An object without one gets one that fills its parent.
    static RectTransform& Of(const Entity& entity);
    /// A new object with a rectangle that fills its parent.
    static Ref<RectTransform> Create(std::string name, Ref<Transform> parent = {});

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return -1000; }

    Vec2 AnchorMin() const { return anchors.min; }
    Vec2 AnchorMax() const { return anchors.max; }
    Vec2 Pivot() const { return pivot.value_or(Vec2(0.5f)); }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// The size beyond that of the anchors' span.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchors.min, max); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 point);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    /// All of the above at once.
    void Place(Anchors newAnchors, Vec2 position = {}, Vec2 delta = {}, Vec2 newPivot = Vec2(0.5f));
    /// Gives it this size under the anchors it has.
    void SetSize(Vec2 newSize);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// With the pivot at the origin.
    Rect LocalRect() const { return {-Pivot() * Size(), Size()}; }
    /// The box round it in world x and y: pixels, under a screen canvas.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    Ref<RectTransform> ParentRect() const;

private:
    void OnLoaded() override;
    void Awake() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

    Vec2 AnchorOrigin(const RectTransform& parent) const;
    Vec2 SizeUnder(const RectTransform* parent) const;
    void FollowTransform();
    void Refresh();
    void Apply();
    static void RefreshBelow(const Transform& parent);

    Anchors anchors;
    std::optional<Vec2> pivot;
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100};
    Insets margin;  // authored only: folded into the position and the size at load

    Rect applied;  // the local rectangle that the children were placed against
    std::optional<Vec2>
        writtenPlace;  // the local position last given to the transform; any other means that somebody moved it
    const Transform* placedUnder = nullptr;  // only compared
    bool placed = false;
};

}  // namespace dentwell
