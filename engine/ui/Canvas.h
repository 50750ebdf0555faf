#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class World;

enum class CanvasScaleMode {
    ConstantPixelSize,    // scale factor = constantScaleFactor
    ScaleWithScreenSize,  // match the reference resolution (see scaleFactor)
};

// The root of a widget tree drawn over the screen (overlay). A root canvas (one with no canvas
// above it) places itself every frame: its rectangle covers the whole screen, measured in canvas
// units, and its Transform sits at the screen centre scaled by the scale factor, so the widgets'
// world positions are screen pixels. A canvas under another canvas is part of that one and
// has no effect of its own. Root canvases draw in increasing sorting order, ties in hierarchy
// order; later ones are on top and get the pointer first.
class Canvas final : public Behaviour {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height, between blends them logarithmically.
    float matchWidthOrHeight = 0;
    float constantScaleFactor = 1;

    // Screen pixels per canvas unit. With ScaleWithScreenSize:
    // 2 ^ lerp(log2(screen width / reference width), log2(screen height / reference height), match).
    float scaleFactor() const;
    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself when it is one).
    Canvas* rootCanvas() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Puts a root canvas over the screen (nothing for a nested one).
    void Place();

    // Places every root canvas and lays out its widgets. Runs in the input stage (before the
    // pointer is routed) and before a draw list is made.
    static void UpdateAll();
    static void UpdateAll(World& world);
    // Enabled root canvases on active objects, back to front.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    static std::vector<Canvas*> RootCanvasesInDrawOrder(World& world);
};

}  // namespace Engine
