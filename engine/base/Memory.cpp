#include "engine/base/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

void ReleaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Engine
