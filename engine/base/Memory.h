#pragma once

namespace Engine {

// Sets the allocator up for a game that runs for hours and builds and drops a level's worth of
// objects each time: big blocks get pages of their own, given back when freed, and free memory at
// the top of the heap goes back soon. Without it, the holes that level after level leaves between
// long-lived blocks keep the resident size creeping up. Called once at boot; harmless to repeat.
// (Trimming the heap by hand after each level is no help: the pages it gives back are taken again
// bit by bit, so the resident size climbs back towards the heap's size over the next levels.)
void KeepHeapCompact();

}  // namespace Engine
