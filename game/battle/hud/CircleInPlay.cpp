/*
 * Looks the circle up afresh on each call, so a HUD without a circle also falls back to the
 * scene's.
 */
#include "game/battle/hud/CircleInPlay.h"

#include "game/battle/circle/MagicCircle.h"
#include "game/battle/hud/UiController.h"

namespace Vexlore {

MagicCircle* CircleInPlay() {
    if (UiController* hud = UiController::Instance())
        if (MagicCircle* circle = hud->circle.get()) return circle;
    return MagicCircle::Instance();
}

}  // namespace Vexlore
