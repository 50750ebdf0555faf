#include "engine/base/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc, for the check below
#include <cstring>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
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

namespace {
constexpr const char* kLargePageTunable = "glibc.malloc.hugetlb=1";

#if defined(__GLIBC__) && defined(__linux__)
bool Sanitized() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// Large pages only for those who ask: with "always" every process has them already.
bool SystemGivesLargePagesOnRequest() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(in, modes);
    return modes.find("[madvise]") != std::string::npos;
}
#endif
}  // namespace

bool LargePagesAsked() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::strstr(tunables, kLargePageTunable) != nullptr;
}

void UseLargePages(char** argv) {
#if defined(__GLIBC__) && defined(__linux__)
    if (!argv || !argv[0] || Sanitized()) return;
    const char* setting = std::getenv("VEX_LARGE_PAGES");
    if (setting && std::strcmp(setting, "0") == 0) return;
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    // Set already (by us before the restart, or by whoever started us): nothing to do, and no loop.
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb") != nullptr) return;
    if (!SystemGivesLargePagesOnRequest()) return;
    const std::string value = tunables && *tunables ? std::string(tunables) + ":" + kLargePageTunable
                                                    : std::string(kLargePageTunable);
    if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Still here: the restart failed; go on with small pages and leave the environment as it was.
    if (tunables)
        setenv("GLIBC_TUNABLES", tunables, 1);
    else
        unsetenv("GLIBC_TUNABLES");
#else
    (void)argv;
#endif
}

}  // namespace Engine
