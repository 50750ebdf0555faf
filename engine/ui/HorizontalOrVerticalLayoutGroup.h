#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row (or a column) with `spacing` between them. With childControl on an axis the
// group sets the children's size there (their preferred size, see LayoutElement); with
// childForceExpand the spare room along the row is shared out equally (grown children when it also
// controls that size, wider slots otherwise), and across the row a controlled child fills it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childControlWidth = false;
    bool childControlHeight = false;

    Vec2 PreferredSize() const override;
    void SetChildren() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine
