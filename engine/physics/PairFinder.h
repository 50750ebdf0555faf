#pragma once
// The pair search's own index over a filled SpatialGrid. For every ranked entry it works out at
// once exactly what the grid's QueryAfter(box of the entry, the entry) hands out, in the same
// order, for much less work: each entry sits in one cell of a dense grid whose cells are about
// as wide as the widest entry, so a query reads a few short runs of entries instead of every
// entry of the hash slots it meets, and the queries go in cell order, so the runs they read are
// still in the cache. The order comes from the hash grid: the large entries first by index,
// then by the first slot of the grid's walk that holds the entry, and by index within a slot.
#include <cstdint>
#include <vector>

#include "engine/physics/SpatialGrid.h"

namespace Engine::PhysicsDetail {

class PairFinder {
public:
    // Answers every ranked entry's query over the grid's entries and boxes as they stand. False
    // when the layout does not suit the dense cells (many entries of very different sizes): ask
    // the grid itself then.
    bool Run(const SpatialGrid& grid);
    // Where the processor has them, the runs are read four values at a time; the plain reading
    // is what other builds use, and the same answers come either way.
    void UseVectors(bool on) { vectors_ = on; }
    // Whether `index` was a ranked entry at the last Run, so that Found holds its answer.
    bool Answered(int index) const {
        return index >= 0 && static_cast<size_t>(index) < first_.size() &&
               first_[static_cast<size_t>(index)] >= 0;
    }
    // What grid.QueryAfter(grid.box(index), index, visit) hands out, in the same order.
    template <class Visit>
    void Found(int index, Visit&& visit) const {
        const size_t i = static_cast<size_t>(index);
        for (const Item& item : large_)
            if (Taken(item, item.index, index)) visit(item.index);
        const int end = first_[i] + count_[i];
        for (int k = first_[i]; k < end; ++k) visit(results_[static_cast<size_t>(k)]);
    }

private:
    struct Item {
        Aabb box;
        int index;
        int ranked;  // 0 or 1
    };
    // An entry of the dense cells as a query's run reads it.
    // Low corner and rank, then high corner and index, so that a vector test reads each half
    // in one load.
    struct alignas(16) Flat {
        float x0, z0, y0;
        int passes;  // its index when ranked, else above every index: taken by askers before it
        float x1, z1, y1;
        int index;
    };
    static bool Meets(const Aabb& a, const Aabb& b) {
        return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
               (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
    }
    bool Taken(const Item& item, int index, int after) const {
        return ((item.ranked == 0) | (index > after)) & Meets(item.box, box(after));
    }
    const Aabb& box(int index) const { return grid_->box(index); }
    static constexpr int kFewCells = 8;  // walks of up to this many of the grid's cells are ordered directly
    static constexpr size_t kFewKeys = 8;  // answers of up to this many are sorted without branches
    // The dense grid: each entry sits in the cell of its box's low corner. Cells are as tall as
    // the widest entry and narrower on x, so a query reads a few short runs along the rows.
    static constexpr int kReachX = 4;  // an entry's cells on x reach this far past its first
    int CellX(float x) const { return Clamped((x - originX_) * invX_, width_); }
    int CellZ(float z) const { return Clamped((z - originZ_) * invZ_, height_); }
    static int Clamped(float u, int n) {
        // u is never NaN here: the coordinates are finite and the origin is tame.
        u = u < 0 ? 0.f : u;
        const float top = static_cast<float>(n - 1);
        return static_cast<int>(u < top ? u : top);
    }
    void Layout(const SpatialGrid& grid);
    // Sizes the cells to the dense entries' widest box and bounds.
    void Shape(float widest, float x0, float x1, float z0, float z1, size_t count);
    void Ask(int asker);
    // Fills found_/foundCount_ with the entries not large that the asker's query would hand out,
    // in no particular order.
    void Gather(int asker);
    template <bool kVectors>
    size_t ScanRows(const Aabb& b, int asker, int* found, size_t n) const;
    // Puts the found entries into the grid's order, as keys (rank, index): by the first slot of
    // the grid's walk `walk` that holds the entry, then by index.
    void Order(const SpatialGrid::QueryCells& walk);

    enum Kind : char { kNowhere, kLarge, kWide, kDense };
    const SpatialGrid* grid_ = nullptr;
    bool vectors_ = true;
    std::vector<Item> large_;  // the grid's large entries, by index
    std::vector<Item> wide_;   // those that are neither large nor in the dense cells, by index
    std::vector<Flat> flats_;  // dense cells' entries, row by row
    std::vector<int> starts_;  // per cell (z * width_ + x): its first of flats_; one more at the end
    float originX_ = 0, originZ_ = 0, invX_ = 1, invZ_ = 1;
    int width_ = 1, height_ = 1;
    // Per entry index: kind, ranked, the grid's cells under its box, and scratch of Layout (the
    // box's width, its dense cell).
    std::vector<Kind> kind_;
    std::vector<char> ranked_;
    std::vector<SpatialGrid::CellSpan> spans_;
    std::vector<float> extent_;
    std::vector<int> cellOf_;
    // The answers, per asking entry index: where its run of results_ starts (-1: not asked) and
    // how long it is.
    std::vector<int> first_, count_;
    std::vector<int> results_;
    // Per query: the entries found (room for every entry), then their keys in the grid's order.
    std::vector<int> found_;
    size_t foundCount_ = 0;
    std::vector<uint64_t> keys_;
    // Per hash slot: the rank of the first cell of the current walk in it, valid where the
    // stamp is the walk's.
    std::vector<uint32_t> slotStamp_;
    std::vector<uint32_t> slotRank_;
    uint32_t stamp_ = 0;
};

}  // namespace Engine::PhysicsDetail
