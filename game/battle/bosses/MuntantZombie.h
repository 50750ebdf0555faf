#pragma once
// The mutant zombie: a boss that enrages, growing and attacking half as fast again.
#include "engine/base/Math.h"
#include "game/battle/bosses/BossBase.h"

namespace Vexlore {

class MuntantZombie : public BossBase {
public:
    // The rage skin. Our bodies are lit primitives without textures, so the skin is the body's
    // colour while enraged.
    Engine::Color rageTexture{0.85f, 0.15f, 0.1f, 1};

    static constexpr float kRageAttackSpeed = 1.5f;

    void Rage() override;
};

}  // namespace Vexlore
