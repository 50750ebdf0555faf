#pragma once

namespace Engine {

// Sets the allocator up for a game that runs for hours and builds and drops a level's worth of
// objects each time: big blocks get pages of their own, given back when freed, and free memory at
// the top of the heap goes back soon. Without it, the holes that level after level leaves between
// long-lived blocks keep the resident size creeping up. Called once at boot; harmless to repeat.
void KeepHeapCompact();

// Hands the allocator's free pages back to the system, where the platform allows it. Called when a
// scene has gone, so that memory a big level freed does not stay counted against the game.
void ReleaseFreeMemory();

}  // namespace Engine
