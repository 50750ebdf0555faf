/*
 * Walks each drawn root canvas depth first and hands its graphics to a visitor. The context is
 * passed by value, so what an object adds to the matrix, alpha or clip reaches its children but
 * not its siblings. An object's components are all read before its graphics are visited, so the
 * visitor gets the finished context whatever order the components are in.
 */
#include "engine/ui/WidgetWalk.h"

#include <glm/gtc/matrix_transform.hpp>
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

// Applied to a point from right to left: scale, then rotation, then translation.
Mat4 LocalMatrix(const Transform& t) {
    return glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1.0f), t.localScale());
}

void Walk(GameObject& go, WidgetContext ctx, const Canvas& canvas, bool applyTints, const Visit& visit) {
    if (!go.activeInHierarchy()) return;
    // Built up on the way down rather than read from the transform, so that a sink added to a
    // control carries on to its children.
    ctx.world = ctx.world * LocalMatrix(go.transform());
    // One look at each component: these lookups are most of the walk's cost.
    Graphic* graphics[4];
    std::vector<Graphic*> moreGraphics;  // seldom: an object with more than four graphics
    int graphicCount = 0;
    const RectTransform* rect = nullptr;
    bool masked = false;
    for (const auto& c : go.components()) {
        Component* comp = c.get();
        if (auto* rt = dynamic_cast<RectTransform*>(comp)) {
            rect = rt;
            continue;
        }
        auto* b = dynamic_cast<Behaviour*>(comp);
        if (!b) continue;
        if (auto* g = dynamic_cast<Graphic*>(b)) {
            if (!g->isActiveAndEnabled()) continue;
            if (graphicCount < 4)
                graphics[graphicCount++] = g;
            else
                moreGraphics.push_back(g);
        } else if (auto* s = dynamic_cast<Selectable*>(b)) {
            if (applyTints && s->isActiveAndEnabled()) {
                s->ApplyTint();
                // Drawn only: a pressed control sinks with what is on it; the pointer still
                // meets it where it stands.
                if (const float sink = s->SinkNow(); sink > 0)
                    ctx.world = ctx.world * glm::translate(Mat4(1.0f), Vec3(0, -sink, 0));
            }
        } else if (auto* group = dynamic_cast<CanvasGroup*>(b)) {
            if (!group->enabled()) continue;
            // Nested groups multiply: 0.5 under 0.5 gives 0.25. Each alpha is first held to 0 to
            // 1.
            ctx.alpha *= group->alpha < 0 ? 0 : (group->alpha > 1 ? 1 : group->alpha);
            // One group with blocksRaycasts off switches it off for everything below; a deeper
            // group cannot turn it back on.
            ctx.blocks = ctx.blocks && group->blocksRaycasts;
        } else if (dynamic_cast<RectMask2D*>(b)) {
            masked = masked || b->enabled();
        }
    }
    // Waits until the loop is done, because the rectangle may be listed after the mask and a sink
    // may still move the matrix. The mask also clips graphics on its own object, and a rotated one
    // clips to its bounding box.
    if (masked && rect) {
        const Rect r = RectTransform::BoundsOf(rect->WorldCornersFor(ctx.world));
        // Nested masks narrow each other: a span of 0 to 100 with 50 to 200 inside it leaves 50 to
        // 100.
        ctx.clip = ctx.clipped ? ctx.clip.Intersect(r) : r;
        ctx.clipped = true;
    }
    for (int i = 0; i < graphicCount; ++i) visit(*graphics[i], canvas, ctx);
    for (Graphic* g : moreGraphics) visit(*g, canvas, ctx);
    const std::vector<Transform*> children = go.transform().children();
    for (Transform* child : children) Walk(*child->gameObject(), ctx, canvas, applyTints, visit);
}

}  // namespace

void WalkWidgets(World& world, bool applyTints, const Visit& visit) {
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder(world)) {
        WidgetContext root;
        // Starts from the parent's matrix because Walk multiplies in the canvas's own local one;
        // starting from the canvas's matrix would apply that twice.
        if (const Transform* p = c->transform().parent()) root.world = p->localToWorldMatrix();
        Walk(*c->gameObject(), root, *c, applyTints, visit);
    }
}

}  // namespace Engine::detail
