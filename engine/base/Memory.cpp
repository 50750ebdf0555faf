#include "engine/base/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc, for the check below

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

void KeepHeapCompact() {
#if defined(__GLIBC__)
    // A fixed threshold also keeps glibc from raising it each time a big block is freed, which
    // would put the next level's big blocks back into the shared heap.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024);
    mallopt(M_TOP_PAD, 0);
    // One heap for every thread: the save writer's own arena would keep what it took at its
    // busiest, a megabyte now and then, for the rest of the session.
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace Engine
