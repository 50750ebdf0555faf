/*
 * Lays children out in a grid of equal cells. GridSize settles the columns and rows, either from
 * the fixed count or from how many cells fit the padded rectangle; PreferredSize turns them into a
 * size, and SetChildren into a position for each child. Positions are measured from the upper-left
 * corner with y growing downwards, as PlaceChild expects.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
int CeilDiv(int a, int b) {
    // Rounds up, so a part-filled line counts as a whole one: 7 children in lines of 3 give (7 +
    // 2) / 3 = 3.
    return b <= 0 ? a : (a + b - 1) / b;
}

// How many cells of `cell` with `gap` between them fit in `space` (at least one).
int Fit(float space, float cell, float gap) {
    // Cells that take no room would divide by zero or less, so a huge count stands for "all fit".
    // Callers cap it by the number of children.
    if (cell + gap <= 0) return 1 << 20;
    // n cells have only n - 1 gaps, so one gap is added to the space first: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell that
    // fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

std::pair<int, int> GridLayoutGroup::GridSize(int n) const {
    const RectTransform* rt = RectTransform::Of(*gameObject());
    const Rect r = rt ? rt->rect() : Rect{};
    const int count = std::max(1, constraintCount);
    n = std::max(n, 0);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return {count, CeilDiv(n, count)};
        case Constraint::FixedRowCount:
            return {CeilDiv(n, count), count};
        case Constraint::Flexible:
            break;
    }
    if (startAxis == Axis::Horizontal) {
        const int cols = Fit(r.width - padding.left - padding.right, cellSize.x, spacing.x);
        return {cols, CeilDiv(n, cols)};
    }
    const int rows = Fit(r.height - padding.top - padding.bottom, cellSize.y, spacing.y);
    return {CeilDiv(n, rows), rows};
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    auto [cols, rows] = GridSize(n);
    // A flexible grid reports as many columns as would fit, so the count is cut to the children
    // there are: two children with room for five ask for two columns.
    if (constraint == Constraint::Flexible && startAxis == Axis::Horizontal)
        cols = std::min(cols, std::max(n, 1));
    if (constraint == Constraint::Flexible && startAxis == Axis::Vertical)
        rows = std::min(rows, std::max(n, 1));
    auto extent = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return Vec2(padding.left + padding.right + extent(cols, cellSize.x, spacing.x),
                padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y));
}

void GridLayoutGroup::SetChildren() {
    const RectTransform* rt = RectTransform::Of(*gameObject());
    if (!rt) return;
    std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const auto [cols, rows] = GridSize(n);
    const bool horizontal = startAxis == Axis::Horizontal;
    const int perMain = std::max(1, horizontal ? cols : rows);
    // Counts only the cells in use, since that block is what gets aligned: 2 children in 4 fixed
    // columns are aligned as a block 2 wide.
    const int usedCols = horizontal ? std::min(cols, n) : CeilDiv(n, perMain);
    const int usedRows = horizontal ? CeilDiv(n, perMain) : std::min(rows, n);

    const Rect r = rt->rect();
    const Vec2 inner(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
    const Vec2 used(static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x,
                    static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
    // The spare room goes negative when the block is larger than the padded area; a fraction of
    // 0.5 then lets it overhang equally on both sides.
    const Vec2 start(padding.left + (inner.x - used.x) * AnchorFractionX(childAlignment),
                     padding.top + (inner.y - used.y) * AnchorFractionFromTop(childAlignment));
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 5 lands at x = 2, y = 1. Starting from the right mirrors x within
        // the used columns, here to 0.
        int x = horizontal ? i % perMain : i / perMain;
        int y = horizontal ? i / perMain : i % perMain;
        if (fromRight) x = usedCols - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        const Vec2 corner = start + Vec2(static_cast<float>(x) * (cellSize.x + spacing.x),
                                         static_cast<float>(y) * (cellSize.y + spacing.y));
        PlaceChild(*children[static_cast<size_t>(i)], corner, cellSize);
    }
}

}  // namespace Engine
