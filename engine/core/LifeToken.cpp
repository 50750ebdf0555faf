#include "engine/core/LifeToken.h"

#include <new>

namespace Engine {

// Constant-initialised and never destroyed in effect (its destructor is trivial), so objects made
// or destroyed by other static objects, at start-up or at exit, find it ready.
constinit LifeSlots LifeSlots::objects_;

LifeToken LifeSlots::Issue() {
    Lock();
    uint32_t slot = freeHead_;
    if (slot != kNoSlot) {
        freeHead_ = chunks_[slot >> kChunkBits]->nextFree[slot & kMask];
    } else {
        slot = nextSlot_;
        Chunk*& chunk = chunks_[slot >> kChunkBits];
        if (!chunk) {
            if ((slot >> kChunkBits) + 1 >= kMaxChunks) {  // the table is full; nothing is freed
                Unlock();
                throw std::bad_alloc();
            }
            chunk = new Chunk{};
        }
        ++nextSlot_;
    }
    const LifeToken token(slot, chunks_[slot >> kChunkBits]->generation[slot & kMask]);
    Unlock();
    return token;
}

void LifeSlots::Release(uint32_t slot) {
    if (slot == 0) return;
    Lock();
    Chunk& chunk = *chunks_[slot >> kChunkBits];
    const uint32_t next = ++chunk.generation[slot & kMask];
    if (next < lastGeneration_) {
        chunk.nextFree[slot & kMask] = freeHead_;
        freeHead_ = slot;
    }
    Unlock();
}

}  // namespace Engine
