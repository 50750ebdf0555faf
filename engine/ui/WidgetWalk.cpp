#include "engine/ui/WidgetWalk.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::detail {
namespace {

using Visit = std::function<void(Graphic&, const Canvas&, const WidgetContext&)>;

void Walk(GameObject& go, WidgetContext ctx, const Canvas& canvas, bool applyTints, const Visit& visit) {
    if (!go.activeInHierarchy()) return;
    for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        ctx.alpha *= g->alpha < 0 ? 0 : (g->alpha > 1 ? 1 : g->alpha);
        ctx.blocks = ctx.blocks && g->blocksRaycasts;
    }
    if (const RectMask2D* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        if (const RectTransform* rt = RectTransform::Of(go)) {
            const Rect r = rt->ScreenRect();
            ctx.clip = ctx.clipped ? ctx.clip.Intersect(r) : r;
            ctx.clipped = true;
        }
    }
    if (applyTints)
        for (Selectable* s : go.GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) s->ApplyTint();
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) visit(*g, canvas, ctx);
    const std::vector<Transform*> children = go.transform().children();
    for (Transform* child : children) Walk(*child->gameObject(), ctx, canvas, applyTints, visit);
}

}  // namespace

void WalkWidgets(World& world, bool applyTints, const Visit& visit) {
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder(world)) Walk(*c->gameObject(), WidgetContext{}, *c, applyTints, visit);
}

}  // namespace Engine::detail
