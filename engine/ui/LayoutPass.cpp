/*
 * Visits a widget tree from parent to child, because fitters and groups work from a rectangle that
 * must already be current.
 */
#include "engine/ui/LayoutPass.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::detail {

void LayoutSubtree(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    if (const RectTransform* rt = RectTransform::Of(go)) rt->Refresh();
    if (auto* fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled())
        fitter->Apply();
    if (auto* group = go.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled())
        group->SetChildren();
    // Taken after the group has run and held by value, so the loop walks a fixed list.
    const std::vector<Transform*> children = go.transform().children();
    for (Transform* child : children) LayoutSubtree(*child->gameObject());
}

}  // namespace Engine::detail
