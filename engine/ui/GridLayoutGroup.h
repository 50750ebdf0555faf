#pragma once
#include <utility>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, filled row by row (or column by column) from a start corner. The
// block of used cells is placed in the padded rectangle by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for n children at the current width and height.
    std::pair<int, int> GridSize(int n) const;
    Vec2 PreferredSize() const override;
    void SetChildren() override;
};

}  // namespace Engine
