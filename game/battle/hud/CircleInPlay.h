#pragma once
// The magic circle the cards are played on.

namespace Vexlore {

class MagicCircle;

// The HUD's circle; the scene's own when the battle runs without a HUD. Null when there is neither.
MagicCircle* CircleInPlay();

}  // namespace Vexlore
