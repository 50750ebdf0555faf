#include "game/meta/QuitGameUI.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Vexlore {

void QuitGameUI::OnYes() {
    Engine::Log::Info("Quit by the player");
    // The profile saves as the application quits.
    Engine::World::Current().RequestQuit();
}

}  // namespace Vexlore
