#pragma once
// Asks the processor to start loading memory that a walk will read a few items from now. The
// walks over every collider, body or behaviour of a big scene wait on memory far more than they
// work, and the objects they visit are scattered; a walk that knows its next items ahead of time
// lets their loads overlap. A hint only: it changes no result.
#include <cstddef>
#include <cstdint>

namespace Engine {

// Every cache line of [p, p + bytes).
inline void Prefetch(const void* p, size_t bytes = 1) {
#if defined(__GNUC__) || defined(__clang__)
    constexpr uintptr_t kLine = 64;
    const uintptr_t first = reinterpret_cast<uintptr_t>(p) & ~(kLine - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(p) + bytes;
    for (uintptr_t line = first; line < end; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    // The prefetch writes no memory, so without this a helper made only of prefetches counts as
    // a function without effects, and the compiler drops every call to it whose result (none)
    // goes unused. The empty statement emits nothing; it only marks the helper as doing work.
    asm volatile("");
#else
    (void)p;
    (void)bytes;
#endif
}

// How far ahead a walk asks for its items (first the item itself, later what it points to).
constexpr size_t kPrefetchFar = 16;
constexpr size_t kPrefetchNear = 8;

}  // namespace Engine
