#pragma once
#include "game/core/navigation/SceneBase.h"

namespace Vexlore {

// A full-screen screen (Gameplay, HomeUI, WinUI and the others).
class Scene : public SceneBase {};

}  // namespace Vexlore
