#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace Engine {

class Canvas;
class Graphic;
class Image;
class Text;
class World;

// One widget to draw, with everything resolved that depends on the tree above it.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // set for images (sprite, type, fill: see Image::VisiblePolygon)
    const Text* text = nullptr;    // set for texts
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    // Screen pixels, origin bottom-left: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> corners{};
    Rect screenRect;  // the corners' bounding box
    // Graphic colour x button/slider tint x canvas group alpha.
    Color color;
    bool clipped = false;  // under a RectMask2D: draw only inside clipRect (screen pixels)
    Rect clipRect;
    // Screen pixels per canvas unit along the widget's x axis (font size x this = pixel size).
    float pixelScale = 1;
    // Texts: the runs with the draw colour applied (run colour x tint x group alpha).
    std::vector<TextRun> runs;
};

// Every visible widget of the world's drawn canvases, back to front (root canvases by sort order,
// then hierarchy order; inside a canvas, parents before children, siblings in order). Lays the
// canvases out first. Fully transparent widgets and widgets wholly outside their mask are left out. Pointers
// are valid until the next change to the scene (draw right away).
std::vector<UiDrawItem> BuildUiDrawList(World& world);
std::vector<UiDrawItem> BuildUiDrawList();

}  // namespace Engine
