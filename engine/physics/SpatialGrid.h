#pragma once
// Uniform hash grid over the ground plane (x-z). Each entry is an index the caller owns; an
// entry sits in every cell its bounds cover, except very large ones, which are kept aside and
// offered to every query. Rebuilt from scratch: clearing and inserting only note the entries,
// and the first query after that puts them in their cells and packs each hash slot's entries
// next to each other (QueryAfter keeps its own packing, split into plain and ranked entries).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/Shapes.h"

namespace Engine::PhysicsDetail {

class SpatialGrid {
public:
    // Entries covering more cells than this go to the large list.
    static constexpr int kMaxCellsPerEntry = 64;

    struct Entry {
        int index;
        bool ranked;
    };
    // The cells a box covers, first to last on x and on z.
    struct CellSpan {
        int x0, x1, z0, z1;
        int64_t cells() const { return (int64_t(x1) - x0 + 1) * (int64_t(z1) - z0 + 1); }
    };
    // The cells a query visits, x outer and z inner: none, every slot once in slot order
    // (`all`), or those of `cells`.
    struct QueryCells {
        CellSpan cells;
        bool none, all;
    };

    void Clear(float cellSize, size_t expectedEntries);
    // Entries go in by increasing index. A ranked entry is one QueryAfter leaves out for askers
    // that come after it in index order.
    void Insert(int index, const Aabb& box, bool ranked = false);
    float cellSize() const { return cellSize_; }
    size_t size() const { return count_; }

    // What a query is made of, for searches that must hand out entries in the grid's order: the
    // entries as inserted, their boxes, which slot a cell is in and which cells a query visits.
    const std::vector<Entry>& entries() const { return entries_; }
    const Aabb& box(int index) const { return boxes_[static_cast<size_t>(index)]; }
    CellSpan SpanOf(const Aabb& box) const {
        return CellSpan{CellOf(box.min.x, inv_), CellOf(box.max.x, inv_), CellOf(box.min.z, inv_),
                        CellOf(box.max.z, inv_)};
    }
    // Kept aside in the large list instead of sitting in its cells.
    static bool IsLarge(const CellSpan& span) { return span.cells() > kMaxCellsPerEntry; }
    uint32_t SlotOf(int cx, int cz) const { return Slot(cx, cz); }
    size_t slotCount() const { return slots_; }
    QueryCells CellsUnder(const Aabb& box) const;

    // Calls visit(index) once for every entry whose cells meet the box's x-z range, large ones
    // included (entries may also come from unrelated cells that share a hash slot).
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit);
    // Query without the ranked entries whose index is not above `after` and without the entries
    // whose own box (as inserted) misses `box`: the same entries in the same order as Query once
    // those are dropped, without visiting them.
    template <class Visit>
    void QueryAfter(const Aabb& box, int after, Visit&& visit);
    // Walks the cells under the ray (unit direction) in order of distance, calling visit(index)
    // once per entry met. Stops once a cell starts beyond limit(), which may shrink as hits come.
    template <class Visit, class Limit>
    void Walk(Vec3 origin, Vec3 dir, float maxDistance, Visit&& visit, Limit&& limit);

private:
    struct Item {
        int index;
        Aabb box;
    };
    struct Pending {
        uint32_t slot;
        int index;
        bool ranked;
    };
    void Fill();
    void Pack();
    void Split();
    static int CellOf(float v, float inv) {
        // Far-away or broken coordinates still land in a valid cell. No float lies strictly
        // between 1e9 - 64 and 1e9, so testing before or after rounding down is the same.
        const float t = v * inv;
        if (!(t > -1.0e9f)) return -1000000000;
        if (!(t < 1.0e9f)) return 1000000000;
        // Rounded down by way of the conversion toward zero, which is exact: past 2^24 every
        // float is a whole number.
        const int i = static_cast<int>(t);
        return i - (static_cast<float>(i) > t);
    }
    uint32_t Slot(int cx, int cz) const {
        const uint32_t h = static_cast<uint32_t>(cx) * 73856093u ^ static_cast<uint32_t>(cz) * 19349663u;
        return (h ^ (h >> 15)) & mask_;
    }
    void NextStamp();
    bool Mark(int index) {
        uint32_t& s = stamps_[static_cast<size_t>(index)];
        if (s == stamp_) return false;
        s = stamp_;
        return true;
    }
    template <class Visit>
    void VisitSlot(uint32_t s, Visit& visit) {
        const int end = starts_[s + 1];
        for (int k = starts_[s]; k < end; ++k) {
            const int index = items_[static_cast<size_t>(k)];
            if (Mark(index)) visit(index);
        }
    }
    // Calls each(slot) for the slot of every cell the box's x-z range covers within the contents,
    // or for every slot once when there are more cells than slots.
    template <class EachSlot>
    void ForEachSlotUnder(const Aabb& box, EachSlot&& each) const;
    template <class Visit>
    void VisitCell(int cx, int cz, Visit& visit) {
        VisitSlot(Slot(cx, cz), visit);
    }
    // A slot's entries in index order, as the merge of its plain and its ranked ones (each kept
    // in index order), the ranked ones starting above `after`, less those whose boxes miss.
    template <class Visit>
    void VisitSlotAfter(uint32_t s, int after, const Aabb& box, Visit& visit) {
        int p = splitStarts_[s].start[0];
        const int pEnd = splitStarts_[s + 1].start[0];
        int r = splitStarts_[s].start[1];
        const int rEnd = splitStarts_[s + 1].start[1];
        while (r < rEnd && rankedItems_[static_cast<size_t>(r)].index <= after) ++r;
        while (p < pEnd || r < rEnd) {
            const bool plain = r == rEnd || (p < pEnd && plainItems_[static_cast<size_t>(p)].index <
                                                             rankedItems_[static_cast<size_t>(r)].index);
            const Item& item =
                plain ? plainItems_[static_cast<size_t>(p++)] : rankedItems_[static_cast<size_t>(r++)];
            // The box test is the same at every cell the entry sits in, so an entry it drops
            // need not be marked as seen.
            if (Meets(item.box, box) && Mark(item.index)) visit(item.index);
        }
    }
    // Aabb::Overlaps without a branch per side: most entries a query looks at miss.
    static bool Meets(const Aabb& a, const Aabb& b) {
        return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
               (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
    }

    float cellSize_ = 2;
    float inv_ = 0.5f;
    size_t slots_ = 64;
    std::vector<Entry> entries_;    // as inserted
    std::vector<Pending> pending_;  // (slot, entry) in insertion order, made by Fill
    std::vector<int> starts_;       // per slot: first of its entries in items_; slots_ + 1 long
    std::vector<int> items_;        // entries grouped by slot
    std::vector<int> fill_;         // scratch of Pack
    // The same split in two, each in insertion order and with the entries' boxes: entries that
    // are not ranked ([0]), and those that are ([1]).
    struct SplitStart {
        int start[2];
    };
    std::vector<SplitStart> splitStarts_, splitFill_;  // per slot, both halves' starts side by side
    std::vector<Item> plainItems_, rankedItems_;
    std::vector<Aabb> boxes_;  // per entry index: its box
    bool filled_ = false, packed_ = false, split_ = false;
    std::vector<int> large_;  // ascending: entries are inserted in index order
    std::vector<char> largeRanked_;
    std::vector<uint32_t> stamps_;  // per entry index: the query that last saw it
    uint32_t stamp_ = 0;
    uint32_t mask_ = 0;
    size_t count_ = 0;
    Aabb extent_;  // bounds of everything inserted, to cut long rays and big boxes short
};

template <class Visit>
void SpatialGrid::Query(const Aabb& box, Visit&& visit) {
    if (count_ == 0) return;
    if (!filled_) Fill();
    if (!packed_) Pack();
    NextStamp();
    for (int index : large_)
        if (Mark(index)) visit(index);
    ForEachSlotUnder(box, [&](uint32_t s) { VisitSlot(s, visit); });
}

template <class Visit>
void SpatialGrid::QueryAfter(const Aabb& box, int after, Visit&& visit) {
    if (count_ == 0) return;
    if (!filled_) Fill();
    if (!split_) Split();
    NextStamp();
    for (size_t k = 0; k < large_.size(); ++k) {
        const int index = large_[k];
        if ((!largeRanked_[k] || index > after) && Meets(boxes_[static_cast<size_t>(index)], box) &&
            Mark(index))
            visit(index);
    }
    ForEachSlotUnder(box, [&](uint32_t s) { VisitSlotAfter(s, after, box, visit); });
}

template <class EachSlot>
void SpatialGrid::ForEachSlotUnder(const Aabb& box, EachSlot&& each) const {
    const QueryCells v = CellsUnder(box);
    if (v.none) return;
    if (v.all) {
        for (uint32_t s = 0; s < slots_; ++s) each(s);
        return;
    }
    for (int x = v.cells.x0; x <= v.cells.x1; ++x)
        for (int z = v.cells.z0; z <= v.cells.z1; ++z) each(Slot(x, z));
}

inline SpatialGrid::QueryCells SpatialGrid::CellsUnder(const Aabb& box) const {
    QueryCells v{};
    const Vec3 lo = glm::max(box.min, extent_.min), hi = glm::min(box.max, extent_.max);
    v.none = lo.x > hi.x || lo.z > hi.z;
    if (v.none) return v;
    v.cells = SpanOf(Aabb{lo, hi});
    // More cells than slots: visiting every slot once is cheaper.
    v.all = v.cells.cells() > static_cast<int64_t>(slots_);
    return v;
}

template <class Visit, class Limit>
void SpatialGrid::Walk(Vec3 origin, Vec3 dir, float maxDistance, Visit&& visit, Limit&& limit) {
    if (count_ == 0) return;
    if (!filled_) Fill();
    if (!packed_) Pack();
    NextStamp();
    for (int index : large_)
        if (Mark(index)) visit(index);
    // Clip the ray to the x-z extent of the contents.
    float t0 = 0, t1 = maxDistance;
    for (int axis : {0, 2}) {
        if (std::fabs(dir[axis]) < 1e-9f) {
            if (origin[axis] < extent_.min[axis] || origin[axis] > extent_.max[axis]) return;
            continue;
        }
        float a = (extent_.min[axis] - origin[axis]) / dir[axis];
        float b = (extent_.max[axis] - origin[axis]) / dir[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1) return;
    // Amanatides-Woo walk over x-z from the clipped start.
    const Vec3 start = origin + dir * t0, end = origin + dir * t1;
    int cx = CellOf(start.x, inv_), cz = CellOf(start.z, inv_);
    const int endX = CellOf(end.x, inv_), endZ = CellOf(end.z, inv_);
    const int stepX = dir.x > 0 ? 1 : -1, stepZ = dir.z > 0 ? 1 : -1;
    constexpr float inf = std::numeric_limits<float>::infinity();
    auto boundary = [&](int c, int step, float o, float d) {
        if (std::fabs(d) < 1e-9f) return inf;
        const float edge = (static_cast<float>(c) + (step > 0 ? 1.0f : 0.0f)) * cellSize_;
        return (edge - o) / d;
    };
    float nextX = boundary(cx, stepX, origin.x, dir.x), nextZ = boundary(cz, stepZ, origin.z, dir.z);
    const float dX = std::fabs(dir.x) < 1e-9f ? inf : cellSize_ / std::fabs(dir.x);
    const float dZ = std::fabs(dir.z) < 1e-9f ? inf : cellSize_ / std::fabs(dir.z);
    float cellEnter = t0;
    for (int guard = 0; guard < (1 << 22); ++guard) {
        if (cellEnter > limit()) return;
        VisitCell(cx, cz, visit);
        if (std::isinf(nextX) && std::isinf(nextZ)) return;  // straight up or down: one cell
        if ((cx == endX && cz == endZ) || (nextX > t1 && nextZ > t1)) return;
        if (nextX < nextZ) {
            cellEnter = nextX;
            nextX += dX;
            cx += stepX;
        } else {
            cellEnter = nextZ;
            nextZ += dZ;
            cz += stepZ;
        }
    }
}

}  // namespace Engine::PhysicsDetail
