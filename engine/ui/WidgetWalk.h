#pragma once
#include <functional>

#include "engine/base/Math.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Canvas;
class Graphic;
class World;
}  // namespace Engine

namespace Engine::detail {

// What a graphic inherits from above it.
struct WidgetContext {
    float alpha = 1;       // canvas groups
    bool blocks = true;    // canvas groups' blocksRaycasts
    bool clipped = false;  // under a RectMask2D
    Rect clip;             // screen rectangle it is clipped to
    Mat4 world{1.0f};      // the visited object's local-to-world matrix
};

// Visits every enabled graphic of every drawn root canvas, back to front. With applyTints, buttons
// and sliders push their state colour to their target graphics on the way. Reads the layout as it
// stands: lay the canvases out first (Canvas::UpdateAll).
void WalkWidgets(World& world, bool applyTints,
                 const std::function<void(Graphic&, const Canvas&, const WidgetContext&)>& visit);

}  // namespace Engine::detail
