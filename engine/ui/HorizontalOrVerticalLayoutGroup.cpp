/*
 * Places children one after another along a main axis, with one body of code for rows and columns.
 * Sizes are indexed by axis, 0 for width and 1 for height, and `vertical_` picks which is main.
 * SetChildren first measures all the children, then shares out spare room, and only then places
 * them, because the start position depends on the total.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const auto children = LayoutChildren();
    float along = 0, across = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        along += ChildSize(*children[i], main) + (i > 0 ? spacing : 0.0f);
        across = std::max(across, ChildSize(*children[i], cross));
    }
    Vec2 size;
    size[main] = along;
    size[cross] = across;
    return size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::SetChildren() {
    const RectTransform* rt = RectTransform::Of(*gameObject());
    if (!rt) return;
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const Rect r = rt->rect();
    const Vec2 inner(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
    const Vec2 lead(padding.left, padding.top);
    const float align[2] = {AnchorFractionX(childAlignment), AnchorFractionFromTop(childAlignment)};

    const size_t n = children.size();
    std::vector<float> sizes(n), slots(n);
    float total = spacing * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        sizes[i] = control[main] ? ChildSize(*children[i], main) : children[i]->rect().size()[main];
        // The slot is the room a child is given and the size is what it fills. They differ only
        // when room is shared out to children whose size is not controlled.
        slots[i] = sizes[i];
        total += sizes[i];
    }
    if (expand[main] && inner[main] > total) {
        // Two children of 100 with spacing 20 in 300 leave 80, so each slot grows by 40 to 140. A
        // controlled child grows with it; another stays at 100.
        const float extra = (inner[main] - total) / static_cast<float>(n);
        for (size_t i = 0; i < n; ++i) {
            slots[i] += extra;
            if (control[main]) sizes[i] += extra;
        }
        // The slots now fill the row, so the alignment offset below comes to zero.
        total = inner[main];
    }
    float pos = lead[main] + (inner[main] - total) * align[main];
    for (size_t i = 0; i < n; ++i) {
        RectTransform& child = *children[i];
        float crossSize = child.rect().size()[cross];
        if (control[cross]) crossSize = expand[cross] ? inner[cross] : ChildSize(child, cross);
        Vec2 size, corner;
        size[main] = sizes[i];
        size[cross] = crossSize;
        // Aligns a child inside a wider slot: 100 in a slot of 140 at a fraction of 0.5 moves in
        // by 20.
        corner[main] = pos + (slots[i] - sizes[i]) * align[main];
        corner[cross] = lead[cross] + (inner[cross] - crossSize) * align[cross];
        PlaceChild(child, corner, size);
        pos += slots[i] + spacing;
    }
}

}  // namespace Engine
