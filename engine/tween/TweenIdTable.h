#pragma once
// The manager's tweens by id: an open table of (id, tween) pairs in one block, probed in a row
// from the id's hash, with no node to allocate per tween and no tombstones (a removal moves the
// later members of its run back). Ids are never 0, which marks an empty place.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class TweenCore;

class TweenIdTable {
public:
    TweenCore* Find(uint64_t id) const {
        if (count_ == 0 || id == 0) return nullptr;
        for (size_t i = Home(id);; i = (i + 1) & mask_) {
            const Entry& e = entries_[i];
            if (e.id == id) return e.tween;
            if (e.id == 0) return nullptr;
        }
    }
    // Adds or replaces.
    void Set(uint64_t id, TweenCore* tween);
    void Erase(uint64_t id);
    void Clear();
    size_t size() const { return count_; }

private:
    struct Entry {
        uint64_t id = 0;
        TweenCore* tween = nullptr;
    };
    size_t Home(uint64_t id) const {
        return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }
    void Grow();

    std::vector<Entry> entries_;
    size_t mask_ = 0;
    int shift_ = 63;
    size_t count_ = 0;
};

}  // namespace Engine
