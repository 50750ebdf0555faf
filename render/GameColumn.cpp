/*
 * Fits a portrait column into a window and tests points against it.
 */
#include "render/GameColumn.h"

#include <algorithm>
#include <cmath>

namespace Render {

GameColumn GameColumn::Fit(int windowWidth, int windowHeight) {
    GameColumn c;
    c.width = std::max(1, windowWidth);
    c.height = std::max(1, windowHeight);
    // Wider than 9:16: as wide as 9:16 of the height allows, centred.
    if (static_cast<long>(c.width) * 16 > static_cast<long>(c.height) * 9) {
        // A 1920 × 1080 window gives 607.5, rounded to 608, and x = 656.
        const int narrow = std::max(1, static_cast<int>(std::lround(c.height * 9.0 / 16.0)));
        c.x = (c.width - narrow) / 2;
        c.width = narrow;
    }
    return c;
}

bool GameColumn::Contains(Engine::Vec2 p) const {
    // Left and bottom edges count as inside, right and top do not.
    return p.x >= static_cast<float>(x) && p.x < static_cast<float>(x + width) &&
           p.y >= static_cast<float>(y) && p.y < static_cast<float>(y + height);
}

}  // namespace Render
