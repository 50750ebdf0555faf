#pragma once

namespace Render {

// Where the game's column starts in the window's framebuffer (see GameColumn). The passes draw a
// width × height picture and place it there: every viewport and scissor of theirs is offset by it.
struct Viewport {
    static void SetOrigin(int x, int y);
    static int X();
    static int Y();
    // glViewport at the origin.
    static void Apply(int width, int height);
};

}  // namespace Render
