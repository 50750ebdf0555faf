#include "engine/physics/PairFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::PhysicsDetail {

namespace {

// Coordinates the dense cells take: finite, and small enough that a cell's arithmetic stays
// exact to well within a cell.
constexpr float kTame = 1.0e7f;

bool Tame(const Aabb& b) {
    auto ok = [](float v) { return std::fabs(v) <= kTame; };
    return ok(b.min.x) && ok(b.max.x) && ok(b.min.z) && ok(b.max.z) && std::isfinite(b.min.y) &&
           std::isfinite(b.max.y);
}

bool Finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
           std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

uint64_t Key(uint32_t rank, int index) {
    return uint64_t(rank) << 32 | static_cast<uint32_t>(index);
}

}  // namespace

bool PairFinder::Run(const SpatialGrid& grid) {
    Layout(grid);
    // Many entries too wide for the cells: every query would read them, and the grid itself
    // does better.
    if (wide_.size() > 32 + flats_.size() / 8) return false;
    results_.clear();
    // Queries in cell order, so that neighbours ask one after another.
    for (const Flat& f : flats_)
        if (ranked_[static_cast<size_t>(f.index)]) Ask(f.index);
    for (const SpatialGrid::Entry& e : grid.entries())
        if (e.ranked && first_[static_cast<size_t>(e.index)] < 0) Ask(e.index);
    return true;
}

void PairFinder::Layout(const SpatialGrid& grid) {
    grid_ = &grid;
    large_.clear();
    wide_.clear();
    const std::vector<SpatialGrid::Entry>& entries = grid.entries();
    const size_t n = entries.empty() ? 0 : static_cast<size_t>(entries.back().index) + 1;
    kind_.resize(n);
    ranked_.resize(n);
    spans_.resize(n);
    extent_.resize(n);
    cellOf_.resize(n);
    first_.assign(n, -1);
    count_.assign(n, 0);
    double sum = 0;
    size_t dense = 0;
    float widest = 0, x0 = kTame, x1 = -kTame, z0 = kTame, z1 = -kTame;
    auto note = [&](const Aabb& b, float extent) {
        widest = std::max(widest, extent);
        x0 = std::min(x0, b.min.x);
        x1 = std::max(x1, b.max.x);
        z0 = std::min(z0, b.min.z);
        z1 = std::max(z1, b.max.z);
        ++dense;
    };
    for (const SpatialGrid::Entry& e : entries) {
        const size_t i = static_cast<size_t>(e.index);
        const Aabb& b = grid.box(e.index);
        const SpatialGrid::CellSpan span = grid.SpanOf(b);
        spans_[i] = span;
        ranked_[i] = e.ranked;
        kind_[i] = kNowhere;
        if (SpatialGrid::IsLarge(span)) {
            kind_[i] = kLarge;
            large_.push_back(Item{b, e.index, e.ranked ? 1 : 0});
            continue;
        }
        // A box turned inside out sits in no cell: the grid never hands it out.
        if (span.x0 > span.x1 || span.z0 > span.z1) continue;
        if (!Tame(b)) {
            kind_[i] = kWide;
            continue;
        }
        kind_[i] = kDense;
        extent_[i] = std::max(b.max.x - b.min.x, b.max.z - b.min.z);
        sum += extent_[i];
        note(b, extent_[i]);
    }
    // The dense cells are sized to the widest entry, leaving out the few far wider than the
    // rest, which every query looks at apart.
    const float limit = dense ? static_cast<float>(4 * sum / static_cast<double>(dense)) : 0.f;
    if (widest > limit) {
        const size_t tame = dense;
        widest = 0;
        x0 = z0 = kTame;
        x1 = z1 = -kTame;
        dense = 0;
        for (size_t k = 0; k < entries.size() && tame; ++k) {
            const size_t i = static_cast<size_t>(entries[k].index);
            if (kind_[i] != kDense) continue;
            if (extent_[i] > limit)
                kind_[i] = kWide;
            else
                note(grid.box(entries[k].index), extent_[i]);
        }
    }
    Shape(widest, x0, x1, z0, z1, dense);
    for (const SpatialGrid::Entry& e : entries) {
        const size_t i = static_cast<size_t>(e.index);
        const Aabb& b = grid.box(e.index);
        if (kind_[i] == kDense) {
            // One that reaches further than kReachX cells on x or past the next row (rounding
            // at the widest) joins the wide ones, so a query need only start that many cells
            // before its own low corner.
            const int cx = CellX(b.min.x), cz = CellZ(b.min.z);
            if (CellX(b.max.x) - cx <= kReachX && CellZ(b.max.z) - cz <= 1) {
                cellOf_[i] = cz * width_ + cx;
                ++starts_[static_cast<size_t>(cellOf_[i]) + 1];
                continue;
            }
            kind_[i] = kWide;
        }
        if (kind_[i] == kWide) wide_.push_back(Item{b, e.index, e.ranked ? 1 : 0});
    }
    for (size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    flats_.resize(static_cast<size_t>(starts_.back()));
    // found_ is free until the first query, which needs room for every entry.
    found_.resize(std::max(entries.size() + 1, starts_.size()));
    int* cursor = found_.data();
    std::copy(starts_.begin(), starts_.end() - 1, cursor);
    for (const SpatialGrid::Entry& e : entries) {
        const size_t i = static_cast<size_t>(e.index);
        if (kind_[i] != kDense) continue;
        const Aabb& b = grid.box(e.index);
        const size_t at = static_cast<size_t>(cursor[cellOf_[i]]++);
        flats_[at] = Flat{b.min.x, b.min.z, b.min.y, e.ranked ? e.index : std::numeric_limits<int>::max(),
                          b.max.x, b.max.z, b.max.y, e.index};
    }
    if (slotStamp_.size() != grid.slotCount()) {
        slotStamp_.assign(grid.slotCount(), 0);
        slotRank_.resize(grid.slotCount());
        stamp_ = 0;
    }
}

void PairFinder::Shape(float widest, float x0, float x1, float z0, float z1, size_t count) {
    float cell = std::max(widest, std::max(x1 - x0, z1 - z0) * 1e-6f);
    if (!(cell > 1e-30f)) cell = 1;
    originX_ = count ? x0 : 0;
    originZ_ = count ? z0 : 0;
    // No more cells than a few per entry: a sparse spread gets wider cells.
    for (;;) {
        // Narrower on x by a little more than the reach, so the widest entry still fits.
        invX_ = (kReachX - 0.5f) / cell;
        invZ_ = 1.0f / cell;
        const double w = count ? std::floor(double((x1 - originX_) * invX_)) + 1 : 1;
        const double h = count ? std::floor(double((z1 - originZ_) * invZ_)) + 1 : 1;
        if (w * h <= 4.0 * static_cast<double>(count) + 64) {
            width_ = static_cast<int>(w);
            height_ = static_cast<int>(h);
            break;
        }
        cell *= 2;
    }
    starts_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) + 1, 0);
}

void PairFinder::Ask(int asker) {
    const size_t a = static_cast<size_t>(asker);
    first_[a] = static_cast<int>(results_.size());
    foundCount_ = 0;
    Gather(asker);
    if (foundCount_ == 0) return;
    if (kind_[a] == kDense && foundCount_ == 1) {
        // Alone: the walk meets it in a cell both boxes cover, whatever the order.
        results_.push_back(found_[0]);
        count_[a] = 1;
        return;
    }
    // For an entry whose box is tame the walk is its own cells: the grid's extent holds its box.
    SpatialGrid::QueryCells walk;
    if (kind_[a] == kDense) {
        walk.cells = spans_[a];
        walk.none = false;
        walk.all = walk.cells.cells() > static_cast<int64_t>(grid_->slotCount());
    } else {
        walk = grid_->CellsUnder(box(asker));
    }
    Order(walk);
    for (uint64_t key : keys_) results_.push_back(static_cast<int>(key & 0xffffffffu));
    count_[a] = static_cast<int>(keys_.size());
}

void PairFinder::Gather(int asker) {
    const Aabb& b = box(asker);
    int* found = found_.data();
    size_t n = 0;
    if (!Finite(b)) {
        for (const SpatialGrid::Entry& e : grid_->entries()) {
            const Kind kind = kind_[static_cast<size_t>(e.index)];
            if ((kind == kWide || kind == kDense) &&
                Taken(Item{box(e.index), e.index, e.ranked}, e.index, asker))
                found[n++] = e.index;
        }
        foundCount_ = n;
        return;
    }
    for (const Item& item : wide_)
        if (Taken(item, item.index, asker)) found[n++] = item.index;
#if defined(__SSE2__)
    n = vectors_ ? ScanRows<true>(b, asker, found, n) : ScanRows<false>(b, asker, found, n);
#else
    n = ScanRows<false>(b, asker, found, n);
#endif
    foundCount_ = n;
}

template <bool kVectors>
size_t PairFinder::ScanRows(const Aabb& b, int asker, int* found, size_t n) const {
    // An entry meeting the box has its low corner at most its reach before the box's. Most
    // entries a run reads miss: each is written, and kept only when it is taken.
    const int rx0 = std::max(CellX(b.min.x) - kReachX, 0), rx1 = CellX(b.max.x);
    const int rz0 = std::max(CellZ(b.min.z) - 1, 0), rz1 = CellZ(b.max.z);
    if (flats_.empty() || rx0 > rx1) return n;
#if defined(__SSE2__)
    const __m128 high = _mm_setr_ps(b.max.x, b.max.z, b.max.y, 0),
                 low = _mm_setr_ps(b.min.x, b.min.z, b.min.y, 0);
    const __m128i after = _mm_set1_epi32(asker);
#endif
    for (int z = rz0; z <= rz1; ++z) {
        const size_t row = static_cast<size_t>(z) * static_cast<size_t>(width_);
        const Flat* f = flats_.data() + starts_[row + static_cast<size_t>(rx0)];
        const Flat* end = flats_.data() + starts_[row + static_cast<size_t>(rx1) + 1];
        for (; f < end; ++f) {
            found[n] = f->index;
            if constexpr (kVectors) {
#if defined(__SSE2__)
                // The same comparisons: three lanes of corners (false on NaN, as <= is), and
                // the rank in the fourth.
                const __m128 lo = _mm_load_ps(&f->x0), hi = _mm_load_ps(&f->x1);
                const int corners =
                    _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(lo, high), _mm_cmpge_ps(hi, low)));
                const int rank =
                    _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(_mm_castps_si128(lo), after)));
                n += ((corners & 7) | (rank & 8)) == 15;
#endif
            } else {
                n += (f->x0 <= b.max.x) & (b.min.x <= f->x1) & (f->z0 <= b.max.z) & (b.min.z <= f->z1) &
                     (f->y0 <= b.max.y) & (b.min.y <= f->y1) & (f->passes > asker);
            }
        }
    }
    return n;
}

void PairFinder::Order(const SpatialGrid::QueryCells& walk) {
    keys_.clear();
    if (walk.none) return;
    const int* found = found_.data();
    const size_t count = foundCount_;
    if (walk.all) {
        // Every slot once, in slot order: an entry comes at its lowest slot.
        for (size_t k = 0; k < count; ++k) {
            const SpatialGrid::CellSpan& span = spans_[static_cast<size_t>(found[k])];
            uint32_t rank = UINT32_MAX;
            for (int x = span.x0; x <= span.x1; ++x)
                for (int z = span.z0; z <= span.z1; ++z) rank = std::min(rank, grid_->SlotOf(x, z));
            keys_.push_back(Key(rank, found[k]));  // found entries sit in at least one cell
        }
    } else if (walk.cells.cells() == 1) {
        // One cell: everything found shares it.
        for (size_t k = 0; k < count; ++k) keys_.push_back(Key(0, found[k]));
    } else if (walk.cells.cells() <= kFewCells) {
        // An entry comes at the first cell of the walk it sits in, unless a cell of the walk
        // before that shares a slot with one of its cells.
        const SpatialGrid::CellSpan& w = walk.cells;
        const int depth = w.z1 - w.z0 + 1;
        uint32_t slots[kFewCells];
        int t = 0;
        for (int x = w.x0; x <= w.x1; ++x)
            for (int z = w.z0; z <= w.z1; ++z) slots[t++] = grid_->SlotOf(x, z);
        for (size_t k = 0; k < count; ++k) {
            const int j = found[k];
            const SpatialGrid::CellSpan& span = spans_[static_cast<size_t>(j)];
            const int fx = std::max(w.x0, span.x0), fz = std::max(w.z0, span.z0);
            const bool inWalk = fx <= std::min(w.x1, span.x1) && fz <= std::min(w.z1, span.z1);
            int first = inWalk ? (fx - w.x0) * depth + (fz - w.z0) : t;
            if (first > 0) {
                // One bit per cell of the walk before `first` whose slot one of its cells shares.
                unsigned shared = 0;
                for (int x = span.x0; x <= span.x1; ++x)
                    for (int z = span.z0; z <= span.z1; ++z) {
                        const uint32_t s = grid_->SlotOf(x, z);
                        for (int q = 0; q < first; ++q) shared |= unsigned(slots[q] == s) << q;
                    }
                if (shared) first = __builtin_ctz(shared);
            }
            if (first < t) keys_.push_back(Key(static_cast<uint32_t>(first), j));
        }
    } else {
        if (++stamp_ == 0) {
            std::fill(slotStamp_.begin(), slotStamp_.end(), 0);
            stamp_ = 1;
        }
        uint32_t rank = 0;
        for (int x = walk.cells.x0; x <= walk.cells.x1; ++x)
            for (int z = walk.cells.z0; z <= walk.cells.z1; ++z, ++rank) {
                const uint32_t s = grid_->SlotOf(x, z);
                if (slotStamp_[s] == stamp_) continue;
                slotStamp_[s] = stamp_;
                slotRank_[s] = rank;
            }
        // An entry comes at the first slot of the walk holding one of its cells; cells of other
        // places that share a slot with an earlier cell of the walk bring it forward.
        for (size_t k = 0; k < count; ++k) {
            const SpatialGrid::CellSpan& span = spans_[static_cast<size_t>(found[k])];
            uint32_t first = UINT32_MAX;
            for (int x = span.x0; x <= span.x1; ++x)
                for (int z = span.z0; z <= span.z1; ++z) {
                    const uint32_t s = grid_->SlotOf(x, z);
                    if (slotStamp_[s] == stamp_) first = std::min(first, slotRank_[s]);
                }
            if (first != UINT32_MAX) keys_.push_back(Key(first, found[k]));
        }
    }
    const size_t keys = keys_.size();
    if (keys <= kFewKeys) {
        // Each key's place is the number of keys below it (they are all different): no branch
        // that would guess wrong.
        uint64_t sorted[kFewKeys];
        for (size_t k = 0; k < keys; ++k) {
            size_t below = 0;
            for (size_t m = 0; m < keys; ++m) below += keys_[m] < keys_[k];
            sorted[below] = keys_[k];
        }
        std::copy(sorted, sorted + keys, keys_.begin());
    } else {
        std::sort(keys_.begin(), keys_.end());
    }
}

}  // namespace Engine::PhysicsDetail
