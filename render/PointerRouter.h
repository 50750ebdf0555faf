#pragma once
#include <map>

#include "engine/base/Math.h"
#include "render/GameColumn.h"

namespace Render {

// Hands a window's pointer and back key to the platform's overlays first (dialogs, the ad
// placeholder, the medium rectangle, the banner) and to the game otherwise. A press an overlay
// takes keeps its moves and release away from the game too. Positions are screen pixels with the
// origin bottom-left, in the whole window: the router maps them into the game's column (see
// GameColumn), and a press on the bars beside it goes nowhere. Any windowed front end (desktop,
// web) feeds it the same way.
class PointerRouter {
public:
    // The window's drawable size in pixels.
    void SetWindow(int width, int height);
    const GameColumn& column() const { return column_; }
    void Down(int id, Engine::Vec2 p);
    void Move(int id, Engine::Vec2 p);
    void Up(int id, Engine::Vec2 p);
    void Back();

private:
    GameColumn column_;
    std::map<int, bool> swallowed_;
};

}  // namespace Render
