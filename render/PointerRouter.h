#pragma once
#include <map>

#include "engine/base/Math.h"

namespace Render {

// Hands a window's pointer and back key to the platform's overlays first (dialogs, the ad
// placeholder, the medium rectangle, the banner) and to the game otherwise. A press an overlay
// takes keeps its moves and release away from the game too. Positions are screen pixels with the
// origin bottom-left. Any windowed front end (desktop, web) feeds it the same way.
class PointerRouter {
public:
    void SetScreen(int width, int height);
    void Down(int id, Engine::Vec2 p);
    void Move(int id, Engine::Vec2 p);
    void Up(int id, Engine::Vec2 p);
    void Back();

private:
    int width_ = 1, height_ = 1;
    std::map<int, bool> swallowed_;
};

}  // namespace Render
