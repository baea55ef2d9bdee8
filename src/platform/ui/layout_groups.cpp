// Rows, columns and grids.
#include "platform/prelude.h"
#include "platform/ui/layout.h"

namespace dentwell {

void LineLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("childWidth", childWidth);
    fields.Optional("childHeight", childHeight);
}

// A fixed size on the child's `LayoutElement` comes first, then its `flexible` share, which counts
// only along the line, and last the group's own rule for the axis.
LineLayoutGroup::Wish LineLayoutGroup::WishOf(const RectTransform& child, int axis) const {
    const ChildSize rule = axis == 0 ? childWidth : childHeight;
    if (const Ref<LayoutElement> element = child.GetComponent<LayoutElement>()) {
        if (const std::optional<float> fixed = axis == 0 ? element->width : element->height) return {*fixed};
        if (axis == lineAxis && element->flexible > 0) return {0, element->flexible};
    }
    if (rule == ChildSize::Keep) return {child.Size()[axis]};
    // `Fill` keeps the preferred size beside its share of 1: `PreferredSize` adds up the sizes,
    // while `Arrange` lets the share replace them.
    return {Layout::PreferredSize(child, axis), rule == ChildSize::Fill ? 1.0f : 0.0f};
}

std::optional<float> LineLayoutGroup::PreferredSize(int axis) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    // A gap is added with each child, so the sum starts one gap short: three children of 10 with a
    // spacing of 2 make -2 + 12 + 12 + 12 = 34.
    float size = axis == lineAxis && !children.empty() ? -spacing : 0;
    for (const RectTransform* child : children) {
        const float wanted = WishOf(*child, axis).size;
        size = axis == lineAxis ? size + spacing + wanted : std::max(size, wanted);
    }
    return size + padding.Total()[axis];
}

void LineLayoutGroup::Arrange(int axis) {
    const float room = rectTransform().Size()[axis] - padding.Total()[axis];
    const std::vector<RectTransform*> children = LaidOutChildren();
    std::vector<Wish> wishes;
    float taken = -spacing;
    float shares = 0;
    for (const RectTransform* child : children) {
        const Wish wish = wishes.emplace_back(WishOf(*child, axis));
        taken += spacing + (wish.share > 0 ? 0 : wish.size);
        shares += wish.share;
    }
    // With room for 110, a spacing of 10, a fixed child of 30 and shares of 1 and 2, `taken` is 50
    // and the 60 left become 20 and 40. When the fixed sizes already overflow, sharing children
    // get 0.
    const float spare = shares > 0 ? std::max(0.0f, room - taken) : 0;
    float position = StartOffset(axis, taken + spare);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Wish& wish = wishes[i];
        const float size = wish.share <= 0 ? wish.size : axis == lineAxis ? spare * wish.share / shares : room;
        SetChildAlongAxis(*children[i], axis, axis == lineAxis ? position : StartOffset(axis, size), size);
        position += size + spacing;
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("cellSize", cellSize);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Optional("rows", rows);
}

// Columns in x and rows in y. The division rounds up, so seven children in threes need (7 + 2) / 3
// = 3 lines.
glm::ivec2 GridLayoutGroup::CellCounts(int children) const {
    const auto linesOf = [children](int each) { return (children + each - 1) / each; };
    if (rows > 0) return {linesOf(rows), std::min(rows, children)};
    // One spacing is added because n cells have n - 1 gaps: 320 units hold (320 + 10) / (100 + 10)
    // = 3 cells. The small addition keeps a rounding error from costing a column, and the least of
    // 1 keeps `linesOf` from dividing by 0.
    const float room = rectTransform().Width() - padding.Total().x + spacing.x;
    const int across = columns > 0 ? columns : std::max(1, FloorToInt(room / (cellSize.x + spacing.x) + 1e-3f));
    return {std::min(across, children), linesOf(across)};
}

float GridLayoutGroup::Extent(int axis, int children) const {
    const auto cells = static_cast<float>(CellCounts(children)[axis]);
    // Without children this would be minus one spacing, hence the floor of 0.
    return std::max(0.0f, cells * (cellSize[axis] + spacing[axis]) - spacing[axis]);
}

std::optional<float> GridLayoutGroup::PreferredSize(int axis) {
    return Extent(axis, static_cast<int>(LaidOutChildren().size())) + padding.Total()[axis];
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    const glm::ivec2 cells = CellCounts(count);
    const float start = StartOffset(axis, Extent(axis, count));
    for (int i = 0; i < count; ++i) {
        // With two rows, index 5 goes to column 5 / 2 = 2 and row 5 % 2 = 1.
        const Vec2 cell = rows > 0 ? Vec2(i / cells.y, i % cells.y) : Vec2(i % cells.x, i / cells.x);
        SetChildAlongAxis(*children[i], axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

const Registered<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup> kTypes;

}  // namespace dentwell
