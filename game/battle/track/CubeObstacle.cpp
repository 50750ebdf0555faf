/*
 * Decides how a block trap breaks, both after a normal hit and, for doors, on an empty hand.
 */
#include "game/battle/track/CubeObstacle.h"

namespace Vexlore {

void CubeObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    map.Remap(hideObject);
}

bool CubeObstacle::EffectPosition(Engine::Vec3& out) const {
    out = root ? root->transform().position() : transform().position();
    return true;
}

void CubeObstacle::AfterHit() {
    if (typeTrap != TypeTrap::Cube)
        if (Engine::GameObject* part = hideObject.get()) part->SetActive(false);
    Deactivate();
}

// Hit returns right after this call without reaching AfterHit, so the door has to hide its part
// and deactivate here.
void CubeObstacle::OnEmptyHand() {
    if (typeTrap != TypeTrap::Door) return;
    if (Engine::GameObject* part = hideObject.get()) part->SetActive(false);
    Deactivate();
}

}  // namespace Vexlore
