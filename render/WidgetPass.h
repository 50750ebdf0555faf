#pragma once
#include "engine/base/Math.h"
#include "render/QuadBatch.h"
#include "render/QuadPainter.h"

namespace Engine {
struct UiDrawItem;
class World;
}  // namespace Engine

namespace Render {

// Draws the widget canvases over the scene from the widgets' draw list, back to front: images as
// their sprite's look (panels, circles, rings, font icons) with colour, button tint and fill;
// texts with their colour runs, wrapped in their rectangles. Masks clip with the scissor.
class WidgetPass {
public:
    void Draw(Engine::World& world, int width, int height, QuadPainter& painter, QuadBatch& batch,
              GLuint atlas);

private:
    void DrawImage(const Engine::UiDrawItem& item, QuadPainter& painter);
    void DrawText(const Engine::UiDrawItem& item, QuadPainter& painter);
};

}  // namespace Render
