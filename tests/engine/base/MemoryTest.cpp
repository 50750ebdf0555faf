// The allocator set up for a long session: the big blocks of one level do not leave holes behind
// the small blocks that outlive it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

TEST(Memory, BigBlocksFreedBetweenLongLivedSmallOnesAreGivenBack) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only glibc's own allocator takes these settings";
#else
    Engine::KeepHeapCompact();
    const auto held = [] {
        const struct mallinfo2 m = mallinfo2();
        return m.arena + m.hblkhd;  // what the allocator holds from the system, in use or not
    };
    const size_t before = held();
    // A level's worth of big blocks, each followed by a small one that stays (a log line, a
    // cache entry): with glibc's defaults the big ones come from the heap's top, and once freed
    // they are holes the small ones pin.
    constexpr int kCount = 200;
    constexpr size_t kBig = 48 * 1024;
    std::vector<char*> big, small;
    for (int i = 0; i < kCount; ++i) {
        big.push_back(static_cast<char*>(std::malloc(kBig)));
        small.push_back(static_cast<char*>(std::malloc(64)));
        ASSERT_TRUE(big.back() && small.back());
        std::memset(big.back(), 1, kBig);
        std::memset(small.back(), 2, 64);
    }
    EXPECT_GE(held() - before, kCount * kBig);
    for (char* b : big) std::free(b);
    EXPECT_LT(held() - before, kCount * kBig / 10) << "the freed big blocks are still held";
    for (char* s : small) std::free(s);
#endif
}

// The process that UseLargePages starts again: it writes down the setting it was started with.
TEST(LargePagesRestart, WritesDownItsSetting) {
    const char* out = std::getenv("VEX_LARGE_PAGES_PROBE");
    if (!out) GTEST_SKIP() << "only run as the restarted process of the test below";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::ofstream(out) << (tunables ? tunables : "(none)");
}

#if defined(__GLIBC__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool SystemGivesLargePagesOnRequest() {
    return Slurp("/sys/kernel/mm/transparent_hugepage/enabled").find("[madvise]") != std::string::npos;
}

// In a child: the environment as given, then UseLargePages with an argv that makes the restarted
// test binary run only the probe above. What the probe wrote, or what the child was left with.
std::string SettingAfterStart(const char* tunables, const char* largePages) {
    char pattern[] = "/tmp/vexlore-pages-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) return "no scratch file";
    close(fd);
    const pid_t child = fork();
    if (child == 0) {
        setenv("VEX_LARGE_PAGES_PROBE", pattern, 1);
        if (tunables)
            setenv("GLIBC_TUNABLES", tunables, 1);
        else
            unsetenv("GLIBC_TUNABLES");
        if (largePages)
            setenv("VEX_LARGE_PAGES", largePages, 1);
        else
            unsetenv("VEX_LARGE_PAGES");
        std::string self = "test_engine_base", filter = "--gtest_filter=LargePagesRestart.*";
        char* argv[] = {self.data(), filter.data(), nullptr};
        Engine::UseLargePages(argv);
        // Not restarted: say so, and what the environment holds now.
        const char* left = std::getenv("GLIBC_TUNABLES");
        std::ofstream(pattern) << "not restarted, left with " << (left ? left : "(none)");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::string written = Slurp(pattern);
    unlink(pattern);
    return written;
}

struct StartCase {
    const char* name;
    const char* tunables;    // GLIBC_TUNABLES before
    const char* largePages;  // VEX_LARGE_PAGES
    std::string expected;    // what the process ends up running with
};

TEST(LargePages, TheProcessStartsAgainOnceWithTheSettingAdded) {
    if (!SystemGivesLargePagesOnRequest()) GTEST_SKIP() << "this system gives no large pages on request";
    const StartCase cases[] = {
        {"nothing set", nullptr, nullptr, "glibc.malloc.hugetlb=1"},
        {"other settings kept", "glibc.malloc.check=0", nullptr,
         "glibc.malloc.check=0:glibc.malloc.hugetlb=1"},
        {"already asked: no second start", "glibc.malloc.hugetlb=1", nullptr,
         "not restarted, left with glibc.malloc.hugetlb=1"},
        {"the player's own choice stands", "glibc.malloc.hugetlb=0", nullptr,
         "not restarted, left with glibc.malloc.hugetlb=0"},
        {"switched off", nullptr, "0", "not restarted, left with (none)"},
    };
    for (const StartCase& c : cases)
        EXPECT_EQ(SettingAfterStart(c.tunables, c.largePages), c.expected) << c.name;
}
#endif

}  // namespace
