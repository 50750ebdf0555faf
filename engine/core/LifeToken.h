#pragma once
// Whether an object still exists, told by a small value that stays safe to read after the object,
// and its world, are gone. Each object holds a numbered slot in a table of generation counters;
// a token is the slot and the generation it had when the object took it. Destroying the object
// bumps the slot's generation, so every token of it reads dead from then on, also once the slot
// has been handed to a new object. The table grows in chunks that are never freed.
#include <atomic>
#include <cstdint>

namespace Engine {

class LifeToken {
public:
    // The empty token: always alive (slot 0 is never handed out nor freed).
    constexpr LifeToken() = default;
    constexpr LifeToken(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    inline bool alive() const;
    // Where alive() reads, for walks that ask for memory ahead of use.
    inline const void* address() const;
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    bool operator==(const LifeToken&) const = default;

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The table of generations behind the tokens. Objects use the one of the process (Objects());
// other tables exist only to test a table's own rules.
class LifeSlots {
public:
    static constexpr uint32_t kChunkBits = 16;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    static constexpr uint32_t kMaxChunks = 1u << 16;

    // A slot whose generation reaches `lastGeneration` is retired, never handed out again, so a
    // generation cannot wrap round and bring an old token back to life.
    constexpr explicit LifeSlots(uint32_t lastGeneration = UINT32_MAX)
        : retireMargin_(UINT32_MAX - lastGeneration) {}
    LifeSlots(const LifeSlots&) = delete;
    LifeSlots& operator=(const LifeSlots&) = delete;

    // A slot for a new object (the last one freed first) and its current generation.
    LifeToken Issue();
    // The object of the slot is gone: its tokens read dead from now on.
    void Release(uint32_t slot);
    bool Alive(LifeToken token) const { return Generation(token.slot()) == token.generation(); }
    uint32_t Generation(uint32_t slot) const { return ChunkOf(slot).generation[slot & kMask]; }
    const void* Address(uint32_t slot) const { return &ChunkOf(slot).generation[slot & kMask]; }

    static LifeSlots& Objects() { return objects_; }

private:
    static constexpr uint32_t kMask = kChunkSize - 1;
    struct Chunk {
        uint32_t generation[kChunkSize];
        uint32_t nextFree[kChunkSize];
    };
    // Chunk k lies `offsets_[k]` bytes on from the first (0 for the first itself), so that a table
    // is all zeros until used: the process's then costs no space in the program file.
    Chunk& ChunkOf(uint32_t slot) {
        return *reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(&first_) + offsets_[slot >> kChunkBits]);
    }
    const Chunk& ChunkOf(uint32_t slot) const { return const_cast<LifeSlots*>(this)->ChunkOf(slot); }
    void Lock() {
        while (lock_.test_and_set(std::memory_order_acquire)) {
        }
    }
    void Unlock() { lock_.clear(std::memory_order_release); }

    Chunk first_{};  // holds slot 0, so the empty token reads without a check
    uintptr_t offsets_[kMaxChunks] = {};
    Chunk* made_[kMaxChunks] = {};  // the chunks made, kept as pointers too (a leak check sees them)
    uint32_t issued_ = 0;           // fresh slots handed out (from 1 on)
    uint32_t freeHead_ = 0;         // the last slot freed; 0 for none, as slot 0 is never freed
    uint32_t retireMargin_;         // generations short of the last: 0 for all of them
    std::atomic_flag lock_ = ATOMIC_FLAG_INIT;

    static LifeSlots objects_;
};

bool LifeToken::alive() const {
    return LifeSlots::Objects().Alive(*this);
}

const void* LifeToken::address() const {
    return LifeSlots::Objects().Address(slot_);
}

}  // namespace Engine
