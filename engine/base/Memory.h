#pragma once

namespace Engine {

// Hands the allocator's free pages back to the system, where the platform allows it. Called when a
// scene has gone, so that memory a big level freed does not stay counted against the game.
void ReleaseFreeMemory();

}  // namespace Engine
