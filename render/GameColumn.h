#pragma once
#include "engine/base/Math.h"

namespace Render {

// The game is portrait. In a window of any other shape it is drawn in a centred column of 9:16
// (or taller, when the window is), with bars at the sides; the game, its widgets and the platform's
// overlays only ever see the column. Pixels, origin bottom-left.
struct GameColumn {
    int x = 0, y = 0, width = 1, height = 1;

    // The column in a window of width × height pixels.
    static GameColumn Fit(int windowWidth, int windowHeight);
    // A window position as a position in the column (outside the column it lies beyond its edges).
    Engine::Vec2 FromWindow(Engine::Vec2 p) const {
        return {p.x - static_cast<float>(x), p.y - static_cast<float>(y)};
    }
    bool Contains(Engine::Vec2 windowPoint) const;
    bool FillsWindow(int windowWidth, int windowHeight) const {
        return x == 0 && y == 0 && width == windowWidth && height == windowHeight;
    }
};

}  // namespace Render
