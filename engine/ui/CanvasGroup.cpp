/*
 * Combines the enabled groups found on an object and up through its parents; with none, alpha is 1
 * and both flags are true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {
namespace {
template <class F>
void ForEachGroup(const GameObject& object, F&& fn) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) fn(*g);
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    // Each alpha is clamped before multiplying, so one group above 1 cannot brighten another: 2
    // and 0.5 give 0.5.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    // A single false anywhere up the chain decides the result.
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace Engine
