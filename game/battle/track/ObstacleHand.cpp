/*
 * Counts time only while the battle is in the Running state, so the wait pauses in other states
 * and resumes where it stopped.
 */
#include "game/battle/track/ObstacleHand.h"

#include "engine/core/Time.h"
#include "game/battle/level/GameController.h"

namespace Vexlore {

void ObstacleHand::Update() {
    GameController* battle = GameController::Instance();
    if (!battle || battle->currentState() != GameState::Running) return;
    timer += Engine::Time::deltaTime();
    if (timer < coolDown) return;
    timer = 0;
    if (Engine::Animator* a = anim.get()) a->Play("Steal");
}

}  // namespace Vexlore
