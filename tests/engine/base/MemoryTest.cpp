// The allocator set up for a long session: the big blocks of one level do not leave holes behind
// the small blocks that outlive it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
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

}  // namespace
