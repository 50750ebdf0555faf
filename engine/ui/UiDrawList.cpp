/*
 * Lays the canvases out, then walks their widgets and turns each visible graphic into a draw item
 * in screen space. The walk supplies the inherited matrix, alpha and clip; the callback drops what
 * cannot be seen and appends the rest, so the items keep the walk's back-to-front order.
 */
#include "engine/ui/UiDrawList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetWalk.h"

namespace Engine {
namespace {
Color Mul(Color a, Color b) {
    return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

std::vector<UiDrawItem> BuildUiDrawList() {
    return BuildUiDrawList(World::Current());
}

std::vector<UiDrawItem> BuildUiDrawList(World& world) {
    Canvas::UpdateAll(world);
    std::vector<UiDrawItem> items;
    detail::WalkWidgets(world, true, [&](Graphic& g, const Canvas& canvas, const detail::WidgetContext& ctx) {
        const RectTransform* rt = g.rectTransform();
        if (!rt) return;
        Color tint = g.tint();
        // The group alpha goes into the tint because a text's runs are multiplied by that same
        // tint below.
        tint.a *= ctx.alpha;
        UiDrawItem item;
        item.color = Mul(g.color, tint);
        if (item.color.a <= 0) return;
        item.graphic = &g;
        item.image = dynamic_cast<const Image*>(&g);
        item.text = dynamic_cast<const Text*>(&g);
        item.canvas = &canvas;
        item.sortingOrder = canvas.sortingOrder;
        // Uses the walk's matrix, which includes the sink of a pressed control above or on this
        // object.
        const auto corners = rt->WorldCornersFor(ctx.world);
        for (size_t i = 0; i < 4; ++i) item.corners[i] = Vec2(corners[i]);
        item.screenRect = RectTransform::BoundsOf(corners);
        item.clipped = ctx.clipped;
        item.clipRect = ctx.clip;
        if (item.clipped) {  // wholly masked away: nothing to draw
            const Rect seen = item.screenRect.Intersect(item.clipRect);
            if (seen.width <= 0 || seen.height <= 0) return;
        }
        const float w = rt->rect().width;
        // Corners 0 and 3 are the ends of the bottom edge: 300 pixels on screen for a width of 100
        // units gives a scale of 3. A widget without width has no such ratio and falls back on its
        // x scale.
        const float edge = glm::length(item.corners[3] - item.corners[0]);
        item.pixelScale = w > 0 ? edge / w : std::fabs(g.transform().lossyScale().x);
        if (item.text) {
            item.runs = item.text->Runs();
            // Runs() was already given the text's own colour, so only the tint is applied;
            // item.color would bring that colour in twice.
            for (TextRun& r : item.runs) r.color = Mul(r.color, tint);
        }
        items.push_back(std::move(item));
    });
    return items;
}

}  // namespace Engine
