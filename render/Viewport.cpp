/*
 * Keeps one shared framebuffer origin and starts GL viewports there; it is 0, 0 until SetOrigin is
 * called.
 */
#include "render/Viewport.h"

#include "render/Gl.h"

namespace Render {
namespace {
int g_x = 0, g_y = 0;
}  // namespace

void Viewport::SetOrigin(int x, int y) {
    g_x = x;
    g_y = y;
}
int Viewport::X() {
    return g_x;
}
int Viewport::Y() {
    return g_y;
}
void Viewport::Apply(int width, int height) {
    glViewport(g_x, g_y, width, height);
}

}  // namespace Render
