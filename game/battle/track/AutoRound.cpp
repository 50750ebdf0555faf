/*
 * Turns by velocity times speed, so with the default speed of 0 nothing moves even when isRound is
 * set.
 */
#include "game/battle/track/AutoRound.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vexlore {

void AutoRound::Update() {
    if (isRound) transform().Rotate(velocity * speed * Engine::Time::deltaTime());
}

}  // namespace Vexlore
