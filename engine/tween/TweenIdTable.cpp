#include "engine/tween/TweenIdTable.h"

#include <utility>

namespace Engine {

void TweenIdTable::Set(uint64_t id, TweenCore* tween) {
    if (id == 0) return;
    if ((count_ + 1) * 2 > entries_.size()) Grow();
    for (size_t i = Home(id);; i = (i + 1) & mask_) {
        Entry& e = entries_[i];
        if (e.id == id) {
            e.tween = tween;
            return;
        }
        if (e.id == 0) {
            e = {id, tween};
            ++count_;
            return;
        }
    }
}

void TweenIdTable::Erase(uint64_t id) {
    if (count_ == 0 || id == 0) return;
    size_t i = Home(id);
    while (entries_[i].id != id) {
        if (entries_[i].id == 0) return;
        i = (i + 1) & mask_;
    }
    // Close the gap: a later member of the run moves into it unless its own home lies after the
    // gap (cyclically), where a search for it starts past the gap anyway.
    size_t gap = i;
    for (size_t j = (gap + 1) & mask_; entries_[j].id != 0; j = (j + 1) & mask_) {
        const size_t home = Home(entries_[j].id);
        const bool reachesGap = ((j - home) & mask_) >= ((j - gap) & mask_);
        if (reachesGap) {
            entries_[gap] = entries_[j];
            gap = j;
        }
    }
    entries_[gap] = Entry{};
    --count_;
}

void TweenIdTable::Clear() {
    for (Entry& e : entries_) e = Entry{};
    count_ = 0;
}

void TweenIdTable::Grow() {
    std::vector<Entry> old;
    old.swap(entries_);
    const size_t capacity = old.empty() ? 64 : old.size() * 2;
    entries_.assign(capacity, Entry{});
    mask_ = capacity - 1;
    int bits = 0;
    while ((size_t{1} << bits) < capacity) ++bits;
    shift_ = 64 - bits;
    count_ = 0;
    for (const Entry& e : old)
        if (e.id != 0) Set(e.id, e.tween);
}

}  // namespace Engine
