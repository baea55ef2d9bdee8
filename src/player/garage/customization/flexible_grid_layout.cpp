/*
 * Lays the children of a rectangle out as a grid, filling one row from the left before starting
 * the next. A call of Arrange handles a single axis: CountCells turns the number of children into
 * columns and rows, a fitted axis then gets its cell size from the room available, and the
 * laid-out children are placed by their index.
 */
#include "platform/prelude.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace dentwell {

enum class GridFitType { Uniform, Width, Height, FitRows, FitColumns };

namespace {

/// A grid whose cells can share out its rectangle. Inactive children count towards its rows and columns.
class FlexibleGridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override {
        LayoutGroup::Describe(fields);
        fields.Optional("fitType", fitType);
        fields.Optional("spacing", spacing);
        fields.Optional("cellSize", cellSize);
        fields.Optional("fitX", fitX);
        fields.Optional("fitY", fitY);
        fields.Optional("rows", rows);
        fields.Optional("columns", columns);
    }

    void Arrange(int axis) override {
        // With no children the side would be 0, and linesOf would divide by it.
        if (transform().ChildCount() == 0) return;
        const glm::ivec2 cells = CountCells(transform().ChildCount());
        if (axis == 0 ? fitX : fitY) {
            const auto count = static_cast<float>(cells[axis]);
            const float room = RectTransform::Of(*this).Size()[axis] - padding.Total()[axis];
            // Padding and the gaps between cells come off first: 320 wide with 10 of padding,
            // spacing 5 and 3 columns gives (310 - 10) / 3 = 100. The result overwrites the
            // configured size on this axis.
            cellSize[axis] = (room - spacing[axis] * (count - 1)) / count;
        }
        const float start = axis == 0 ? padding.left : padding.top;
        int index = 0;
        for (RectTransform* child : LaidOutChildren()) {
            // With 3 columns, index 4 falls in column 1 (4 % 3) and row 1 (4 / 3).
            const auto cell = static_cast<float>(axis == 0 ? index % cells.x : index / cells.x);
            SetChildAlongAxis(*child, axis, start + (cellSize[axis] + spacing[axis]) * cell, cellSize[axis]);
            ++index;
        }
    }

private:
    /// Columns and rows.
    glm::ivec2 CountCells(int children) const {
        // Side of the smallest square that holds the children: 7 need 3, since 2 x 2 is too few.
        const int side = static_cast<int>(std::ceil(std::sqrt(children)));
        const int across = fitType == GridFitType::FitColumns ? std::max(columns, 1) : side;
        const int down = fitType == GridFitType::FitRows ? std::max(rows, 1) : side;
        // Division rounded up, so a part-filled line counts: 7 children in lines of 3 make (7 + 2)
        // / 3 = 3 lines.
        const auto linesOf = [children](int length) { return (children + length - 1) / length; };
        if (fitType == GridFitType::Width || fitType == GridFitType::FitColumns) return {across, linesOf(across)};
        if (fitType == GridFitType::Height || fitType == GridFitType::FitRows) return {linesOf(down), down};
        // Keeps the full square even if the last row stays empty, as with 5 children in 3 x 3.
        return {side, side};
    }

    GridFitType fitType = GridFitType::Uniform;
    Vec2 spacing;
    Vec2 cellSize{100};  // along an axis that is not fitted
    bool fitX = false;
    bool fitY = false;
    int rows = 1;     // for FitRows
    int columns = 1;  // for FitColumns
};

const Registered<FlexibleGridLayout> kTypes;

}  // namespace
}  // namespace dentwell
