#pragma once
// The game state a headless battle or level run needs before its objects are made.
#include <string>

#include "content/battle/BattleAssets.h"

namespace Vexlore::Content {

// Installs the battle's templates, the game's table reader (as the boot installs it), the level
// list and the player's profile. Null with `error` set when the templates could not be built.
BattleAssets* PrepareSimRun(std::string& error);

}  // namespace Vexlore::Content
