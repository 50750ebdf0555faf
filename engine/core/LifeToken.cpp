#include "engine/core/LifeToken.h"

#include <cstdlib>
#include <new>

namespace Engine {

// Constant-initialised and never destroyed in effect (its destructor is trivial), so objects made
// or destroyed by other static objects, at start-up or at exit, find it ready.
constinit LifeSlots LifeSlots::objects_;

LifeToken LifeSlots::Issue() {
    Lock();
    uint32_t slot = freeHead_;
    if (slot != 0) {
        freeHead_ = ChunkOf(slot).nextFree[slot & kMask];
    } else {
        slot = issued_ + 1;
        const uint32_t chunk = slot >> kChunkBits;
        if (chunk + 1 >= kMaxChunks) {  // the table is full; nothing is freed
            Unlock();
            throw std::bad_alloc();
        }
        // Fresh slots come in order, so a chunk is made when its first slot is handed out. Zeroed
        // by calloc, whose fresh pages cost nothing until written; never freed.
        if (chunk != 0 && (slot & kMask) == 0) {
            void* made = std::calloc(1, sizeof(Chunk));
            if (!made) {
                Unlock();
                throw std::bad_alloc();
            }
            made_[chunk] = static_cast<Chunk*>(made);
            offsets_[chunk] = reinterpret_cast<uintptr_t>(made) - reinterpret_cast<uintptr_t>(&first_);
        }
        issued_ = slot;
    }
    const LifeToken token(slot, ChunkOf(slot).generation[slot & kMask]);
    Unlock();
    return token;
}

void LifeSlots::Release(uint32_t slot) {
    if (slot == 0) return;
    Lock();
    Chunk& chunk = ChunkOf(slot);
    const uint32_t next = ++chunk.generation[slot & kMask];
    if (next < UINT32_MAX - retireMargin_) {
        chunk.nextFree[slot & kMask] = freeHead_;
        freeHead_ = slot;
    }
    Unlock();
}

}  // namespace Engine
