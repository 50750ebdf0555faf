/*
 * Reads and writes the ScreenState of the current world, looked up on every call, so the values
 * follow whichever world is current.
 */
#include "engine/camera/Screen.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {
namespace {
ScreenState& S() {
    return World::Current().Extension<ScreenState>();
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
Vec2 Screen::size() {
    return Vec2(static_cast<float>(S().width), static_cast<float>(S().height));
}
float Screen::dpi() {
    return S().dpi;
}

void Screen::SetResolution(int width, int height) {
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    // Zero, negative and NaN all fail the comparison and become 1.
    S().dpi = dpi > 0 ? dpi : 1.0f;
}

}  // namespace Engine
