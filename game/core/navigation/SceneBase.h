#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/SceneID.h"

namespace Vexlore {

// The root behaviour of every screen the scene manager opens. A screen tells the manager when it
// has animated in or out; the manager's action in flight waits for that.
class SceneBase : public Engine::Behaviour {
public:
    // Which screen this is; set by the scene manager when it takes the screen.
    SceneID ID = SceneID::END;

    virtual void OnBackButtonPressed() {}
    // Both report at once unless a screen animates.
    virtual void AnimateIn();
    virtual void AnimateOut();
};

}  // namespace Vexlore
