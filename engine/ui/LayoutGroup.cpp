/*
 * Gives layout groups their shared steps: which children take part, how large each wants to be,
 * and how a cell measured from the upper-left corner becomes a rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::Rebuild() {
    // The group's own rectangle is refreshed first, because the children are placed from its size.
    if (RectTransform* rt = RectTransform::Of(*gameObject())) rt->Refresh();
    detail::LayoutSubtree(*gameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        GameObject* go = child->gameObject();
        // Asks for the child's own flag, so an inactive parent does not empty the list.
        if (!go->activeSelf()) continue;
        RectTransform* rt = RectTransform::Of(*go);
        if (!rt) continue;
        const LayoutElement* le = go->GetComponent<LayoutElement>();
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::ChildSize(const RectTransform& child, int axis) {
    if (const LayoutElement* le = child.GetComponent<LayoutElement>(); le && le->enabled()) {
        const float p = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (p >= 0) return p;
    }
    return child.rect().size()[axis];
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 upperLeft, Vec2 size) const {
    const Vec2 corner(0, 1);
    const Vec2 pivot = child.pivot();
    // Turns y-down into y-up and moves from the corner to the pivot: corner (10, 20), size (100,
    // 50) and a centred pivot give (60, -45).
    const Vec2 pos(upperLeft.x + size.x * pivot.x, -(upperLeft.y + size.y * (1 - pivot.y)));
    // Skips Set when nothing would change.
    if (child.anchorMin() == corner && child.anchorMax() == corner && child.sizeDelta() == size &&
        child.anchoredPosition() == pos)
        return;
    child.Set(corner, corner, pivot, pos, size);
}

}  // namespace Engine
