#pragma once
// Base of the track's traps. The level lists every obstacle in the scene so that the track can be
// cleared when the runner reaches the castle; the traps themselves come with the track.
#include "engine/core/Behaviour.h"

namespace Vexlore {

class Obstacle : public Engine::Behaviour {};

}  // namespace Vexlore
