#pragma once
// Where each touching pair sits in the contact list: a flat table with open addressing, so a
// lookup reads one or two neighbouring slots instead of chasing a node through the heap. Keys
// are two collider serials, lower one first; the all-ones key never names a pair.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class ContactIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // The position stored for `key`, or kNone.
    uint32_t Find(uint64_t key) const {
        if (slots_.empty() || key == kEmpty) return kNone;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.key == key) return s.at;
            if (s.key == kEmpty) return kNone;
        }
    }
    // Stores `at` for a key not yet in the table.
    void Insert(uint64_t key, uint32_t at) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        size_t i = Home(key);
        while (slots_[i].key != kEmpty) i = (i + 1) & mask_;
        slots_[i] = Slot{key, at};
        ++count_;
    }
    // Points a stored key at a new position.
    void Move(uint64_t key, uint32_t at) {
        for (size_t i = Home(key);; i = (i + 1) & mask_)
            if (slots_[i].key == key) {
                slots_[i].at = at;
                return;
            }
    }
    // Removes a stored key, shifting the run after it back so that no lookup stops short.
    void Erase(uint64_t key) {
        size_t hole = Home(key);
        while (slots_[hole].key != key) hole = (hole + 1) & mask_;
        for (size_t i = (hole + 1) & mask_; slots_[i].key != kEmpty; i = (i + 1) & mask_) {
            // An entry may fill the hole when its home is not in (hole, i], cyclically.
            const size_t home = Home(slots_[i].key);
            if (((i - home) & mask_) >= ((i - hole) & mask_)) {
                slots_[hole] = slots_[i];
                hole = i;
            }
        }
        slots_[hole].key = kEmpty;
        --count_;
    }
    size_t size() const { return count_; }
    // Starts loading the slot where a lookup of `key` begins.
    void PrefetchSlot(uint64_t key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(key)]);
    }

private:
    static constexpr uint64_t kEmpty = UINT64_MAX;
    struct Slot {
        uint64_t key = kEmpty;
        uint32_t at = 0;
    };
    size_t Home(uint64_t key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        const size_t capacity = old.empty() ? 64 : old.size() * 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        shift_ = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --shift_;
        count_ = 0;
        for (const Slot& s : old)
            if (s.key != kEmpty) Insert(s.key, s.at);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    unsigned shift_ = 64;
    size_t count_ = 0;
};

}  // namespace Engine
