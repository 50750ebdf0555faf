/*
 * Resizes a rectangle to its layout group's preferred size, separately on each axis set to
 * PreferredSize; without an enabled group it does nothing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Apply() {
    RectTransform* rt = RectTransform::Of(*gameObject());
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    if (!rt || !group || !group->enabled()) return;
    const Vec2 want = group->PreferredSize();
    const Vec2 have = rt->rect().size();
    // Sizes that already match are not written again, so a settled layout is left alone.
    if (horizontalFit == FitMode::PreferredSize && have.x != want.x)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
    if (verticalFit == FitMode::PreferredSize && have.y != want.y)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
}

}  // namespace Engine
