#pragma once
#include "engine/core/Behaviour.h"

namespace Vexlore {

// A one-time overlay the HUD starts when it opens at its level (the hero upgrade at level 2, the
// card upgrade at level 8) while its profile flag is not yet set.
class UpgradeTutorial : public Engine::Behaviour {
public:
    virtual void StartTutUpgrade() = 0;
    // Whether the player has been through it already.
    virtual bool Done() const = 0;
};

}  // namespace Vexlore
