#pragma once

namespace Engine {

// Sets the allocator up for a game that runs for hours and builds and drops a level's worth of
// objects each time: big blocks get pages of their own, given back when freed, and free memory at
// the top of the heap goes back soon. Without it, the holes that level after level leaves between
// long-lived blocks keep the resident size creeping up. Called once at boot; harmless to repeat.
// (Trimming the heap by hand after each level is no help: the pages it gives back are taken again
// bit by bit, so the resident size climbs back towards the heap's size over the next levels.)
void KeepHeapCompact();

// Backs the heap with large pages where the system hands them out on request (Linux's transparent
// huge pages in "madvise" mode, as Debian ships it). A battle of thousands of units reads objects
// spread over a few hundred megabytes each step; with small pages most of those reads also miss
// the processor's address cache, and large pages made such a step about a quarter faster. The
// resident size then moves in steps of a large page (2 MB), which hides a slow creep: tools that
// watch memory keep small pages. The C library reads its setting only when a process starts, so
// this starts the process again, once, with the setting added to its environment: call it first
// thing in main, before any thread. It returns (and the process goes on as it is) when the
// system has no such pages, the setting is already there, VEX_LARGE_PAGES=0 is set, under a
// sanitizer, or when the restart fails.
void UseLargePages(char** argv);

// Whether this process asked for large pages (for the benchmarks' reports).
bool LargePagesAsked();

}  // namespace Engine
