#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/ui_element.h"

// Axis 0 is the width and axis 1 the height. Widths are settled first, so that a height may depend on one.
namespace dentwell {

/// A component that knows how large its object would like to be.
class ILayoutSource {
public:
    virtual std::optional<float> PreferredSize(int axis) = 0;

protected:
    ~ILayoutSource() = default;
};

/// Layout runs by itself late in a frame in which something that it depends on has changed.
namespace Layout {

void MarkDirty(const Entity& changed);
/// For code that must read sizes or positions at once.
void UpdateNow();
/// What the object's sources ask for, else its present size.
float PreferredSize(const RectTransform& rect, int axis);

}  // namespace Layout

/// An object's own wishes towards the group that it is in.
class LayoutElement final : public UiElement {
public:
    void Describe(Fields& fields) override;

    std::optional<float> width;
    std::optional<float> height;
    /// Above 0 it takes this share of the room that is left along a row or column.
    float flexible = 0;
    bool ignoreLayout = false;
};

/// Sizes its own rectangle to what its text or its group asks for.
class ContentSizeFitter final : public UiElement {
public:
    void Describe(Fields& fields) override;

    bool width = false;
    bool height = false;

private:
    void OnEnable() override;
};

/// Base of whatever places its active children. After changing a field at run time, call `Layout::MarkDirty`.
class LayoutGroup : public UiElement, public ILayoutSource {
public:
    void Describe(Fields& fields) override;
    std::optional<float> PreferredSize(int) override { return std::nullopt; }
    /// Places the children along one axis.
    virtual void Arrange(int axis) = 0;
    /// Whether children have come, gone or changed places since the last call.
    bool ChildrenChanged();

    Insets padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The active children that do not ignore layout.
    std::vector<RectTransform*> LaidOutChildren() const;
    /// `position` counts from the left edge, or down from the top.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    /// Where something of that size starts, by the padding and the alignment.
    float StartOffset(int axis, float size) const;

private:
    std::uint64_t childrenHash = 0;
};

enum class ChildSize {
    Keep,       // as its rectangle has it
    Preferred,  // as its text or its own group asks
    Fill,       // across the line, all the room; along it, an equal share
};

/// A row or a column.
class LineLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    std::optional<float> PreferredSize(int axis) override;
    void Arrange(int axis) override;

    float spacing = 0;
    ChildSize childWidth = ChildSize::Keep;
    ChildSize childHeight = ChildSize::Keep;

protected:
    explicit LineLayoutGroup(int axis) : lineAxis(axis) {}

private:
    struct Wish {
        float size = 0;
        float share = 0;  // of the room left over; above 0 it takes the place of `size`
    };
    Wish WishOf(const RectTransform& child, int axis) const;

    int lineAxis;
};

class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

/// Equal cells: `rows` of them filled column by column, else `columns`, else as many as fit the width.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    std::optional<float> PreferredSize(int axis) override;
    void Arrange(int axis) override;

    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;
    int rows = 0;

private:
    glm::ivec2 CellCounts(int children) const;
    float Extent(int axis, int children) const;
};

}  // namespace dentwell
