/*
 * Builds the grid's tables in stages, each held back until a query needs it. Clear and Insert
 * record entries and drop the filled, packed and split flags; Fill then turns entries into slot
 * and index pairs, from which Pack or Split groups them by slot. Both groupings depend on Fill
 * having run, and both keep insertion order, which is index order when callers insert by
 * increasing index.
 */
#include "engine/physics/SpatialGrid.h"

namespace Engine::PhysicsDetail {

void SpatialGrid::Clear(float cellSize, size_t expectedEntries) {
    // The lower bound keeps the inverse finite for a zero or negative size.
    cellSize_ = cellSize > 1e-3f ? cellSize : 1e-3f;
    inv_ = 1.0f / cellSize_;
    // A power of two, so that mask_ can pick a slot: 100 expected entries give 256 slots.
    slots_ = 64;
    while (slots_ < expectedEntries * 2) slots_ <<= 1;
    mask_ = static_cast<uint32_t>(slots_ - 1);
    entries_.clear();
    pending_.clear();
    large_.clear();
    largeRanked_.clear();
    filled_ = packed_ = split_ = false;
    count_ = 0;
    // Inside out, so the first box inserted sets both corners.
    extent_ = Aabb{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
}

void SpatialGrid::NextStamp() {
    // A new stamp makes every entry unseen at once. After wrapping to 0, old stamps could match
    // again, so they are wiped and 0 remains the mark for never seen.
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
}

void SpatialGrid::Insert(int index, const Aabb& box, bool ranked) {
    ++count_;
    if (static_cast<size_t>(index) >= stamps_.size()) stamps_.resize(static_cast<size_t>(index) + 1, 0);
    if (static_cast<size_t>(index) >= boxes_.size()) boxes_.resize(static_cast<size_t>(index) + 1);
    boxes_[static_cast<size_t>(index)] = box;
    extent_.min = glm::min(extent_.min, box.min);
    extent_.max = glm::max(extent_.max, box.max);
    entries_.push_back(Entry{index, ranked});
    filled_ = packed_ = split_ = false;
}

void SpatialGrid::Fill() {
    pending_.clear();
    large_.clear();
    largeRanked_.clear();
    for (const Entry& e : entries_) {
        const CellSpan span = SpanOf(boxes_[static_cast<size_t>(e.index)]);
        // A large entry gets no cells, which bounds the pairs one entry can add to 64.
        if (IsLarge(span)) {
            large_.push_back(e.index);
            largeRanked_.push_back(e.ranked);
            continue;
        }
        for (int x = span.x0; x <= span.x1; ++x)
            for (int z = span.z0; z <= span.z1; ++z)
                pending_.push_back(Pending{Slot(x, z), e.index, e.ranked});
    }
    filled_ = true;
    packed_ = split_ = false;
}

void SpatialGrid::Pack() {
    // Counting sort by slot; entries keep their insertion order within a slot.
    starts_.assign(slots_ + 1, 0);
    // Counting one place ahead lets the running sum give starts: counts 2, 0, 3 become 0, 2, 2, 5.
    for (const Pending& p : pending_) ++starts_[p.slot + 1];
    for (size_t s = 0; s < slots_; ++s) starts_[s + 1] += starts_[s];
    items_.resize(pending_.size());
    std::vector<int>& cursor = fill_;
    // Placing items advances the cursor, so it works on a copy and starts_ stays intact for
    // queries.
    cursor.assign(starts_.begin(), starts_.end() - 1);
    for (const Pending& p : pending_) items_[static_cast<size_t>(cursor[p.slot]++)] = p.index;
    packed_ = true;
}

void SpatialGrid::Split() {
    // The plain and ranked halves, by the same counting sort (indexed by the flag: which half an
    // entry goes to is as good as random, and a branch on it would mostly guess wrong).
    splitStarts_.assign(slots_ + 1, SplitStart{{0, 0}});
    for (const Pending& p : pending_) ++splitStarts_[p.slot + 1].start[p.ranked];
    for (size_t s = 0; s < slots_; ++s) {
        splitStarts_[s + 1].start[0] += splitStarts_[s].start[0];
        splitStarts_[s + 1].start[1] += splitStarts_[s].start[1];
    }
    plainItems_.resize(static_cast<size_t>(splitStarts_[slots_].start[0]));
    rankedItems_.resize(static_cast<size_t>(splitStarts_[slots_].start[1]));
    Item* halves[2] = {plainItems_.data(), rankedItems_.data()};
    std::vector<SplitStart>& cursor = splitFill_;
    cursor.assign(splitStarts_.begin(), splitStarts_.end() - 1);
    // The box is copied beside the index so that a query can reject an entry without looking into
    // boxes_.
    for (const Pending& p : pending_)
        halves[p.ranked][cursor[p.slot].start[p.ranked]++] =
            Item{p.index, boxes_[static_cast<size_t>(p.index)]};
    split_ = true;
}

}  // namespace Engine::PhysicsDetail
