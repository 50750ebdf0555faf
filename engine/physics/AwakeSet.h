#pragma once
// A set of slots (indices into a list) kept as bits, walked in slot order; it follows the list's
// swap-with-last removal.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::PhysicsDetail {

class AwakeSet {
public:
    // The list grew by one slot, which starts awake.
    void PushAwake(size_t slot) {
        Resize(slot + 1);
        Set(slot);
    }
    // Slot `slot` takes the last slot's place (and state); the last slot goes.
    void MoveLastInto(size_t slot, size_t last) {
        if (Test(last))
            Set(slot);
        else
            Clear(slot);
        Clear(last);
        Resize(last);
    }
    void Set(size_t slot) {
        if (slot / 64 < words_.size()) words_[slot / 64] |= uint64_t(1) << (slot % 64);
    }
    void Clear(size_t slot) {
        if (slot / 64 < words_.size()) words_[slot / 64] &= ~(uint64_t(1) << (slot % 64));
    }
    bool Test(size_t slot) const {
        return slot / 64 < words_.size() && (words_[slot / 64] >> (slot % 64) & 1) != 0;
    }
    size_t count() const {
        size_t n = 0;
        for (uint64_t w : words_) n += static_cast<size_t>(std::popcount(w));
        return n;
    }
    // Calls keep(slot) for each awake slot in increasing order; a slot for which it returns
    // false goes to sleep. `keep` must not add or remove slots.
    template <class Keep>
    void ForEach(Keep&& keep) {
        for (size_t w = 0; w < words_.size(); ++w) {
            uint64_t bits = words_[w];
            while (bits) {
                const int b = std::countr_zero(bits);
                bits &= bits - 1;
                const size_t slot = w * 64 + static_cast<size_t>(b);
                if (!keep(slot)) words_[w] &= ~(uint64_t(1) << b);
            }
        }
    }

private:
    void Resize(size_t slots) { words_.resize((slots + 63) / 64, 0); }
    std::vector<uint64_t> words_;
};

}  // namespace Engine::PhysicsDetail
