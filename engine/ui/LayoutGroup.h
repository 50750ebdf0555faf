#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object in sibling order. Children it places get their anchors
// and pivot-independent position from the parent's upper-left corner. Runs in the widget pass each
// frame; Rebuild places them at once (after adding children, before reading their positions).
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Rebuild();
    // Size the children ask for, padding included (for content size fitters).
    virtual Vec2 PreferredSize() const = 0;
    // Engine-internal: places the children (the widget pass calls it top-down).
    virtual void SetChildren() = 0;

protected:
    // Active children with a rectangle that do not ignore layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // The child's wanted size on one axis: its layout element's preferred size, else its own.
    static float ChildSize(const RectTransform& child, int axis);
    // Puts the child's upper-left corner at (x, y) measured from this rectangle's upper-left
    // corner (y downward), with the given size.
    void PlaceChild(RectTransform& child, Vec2 upperLeft, Vec2 size) const;
};

}  // namespace Engine
