#include "game/battle/units/SideIndex.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Prefetch.h"
#include "engine/core/World.h"
#include "game/battle/units/NearestLanes.h"

namespace Vexlore {
namespace {

SideIndex::Mode g_mode = SideIndex::Mode::Index;
uint64_t g_mismatches = 0;
uint64_t g_checked = 0;
uint64_t g_builds = 0;

// About this many units to a cell, and a cap on the cells a side spreads over.
constexpr float kUnitsPerCell = 2.f;
constexpr int kMaxCellsPerAxis = 512;

// One grid per side list, kept with the world.
struct SideIndexes {
    struct Slot {
        const UnitList* list;
        SideIndex index;
    };
    std::vector<Slot> slots;

    SideIndex& For(const UnitList& list) {
        for (Slot& s : slots)
            if (s.list == &list) return s.index;
        slots.push_back(Slot{&list, SideIndex()});
        return slots.back().index;
    }
};

}  // namespace

void SideIndex::SetMode(Mode mode) {
    g_mode = mode;
}
SideIndex::Mode SideIndex::mode() {
    return g_mode;
}
uint64_t SideIndex::mismatches() {
    return g_mismatches;
}
uint64_t SideIndex::checkedQueries() {
    return g_checked;
}
uint64_t SideIndex::builds() {
    return g_builds;
}
void SideIndex::ResetCounters() {
    g_mismatches = 0;
    g_checked = 0;
    g_builds = 0;
}
void SideIndex::RecordCheck(bool agreed) {
    ++g_checked;
    if (!agreed) ++g_mismatches;
}

PlayerBase* SideIndex::NearestLinear(const UnitList& list, Engine::Vec3 from, float bound) {
    float best = bound;
    PlayerBase* found = nullptr;
    for (const auto& ref : list) {
        PlayerBase* unit = ref.get();
        if (!unit || unit->isDead()) continue;
        const float d = glm::distance(from, unit->transform().position());
        if (d < best) {
            best = d;
            found = unit;
        }
    }
    return found;
}

PlayerBase* SideIndex::Nearest(const UnitList& list, Engine::Vec3 from, float bound) {
    if (g_mode == Mode::Linear || list.size() < 16) return NearestLinear(list, from, bound);
    Engine::World& world = Engine::World::Current();
    SideIndex& index = world.Extension<SideIndexes>().For(list);
    if (!index.Fresh(list, world.id())) {
        index.Build(list);
        index.worldId_ = world.id();
    }
    PlayerBase* found = index.Query(list, from, bound);
    if (g_mode == Mode::Check) {
        PlayerBase* reference = NearestLinear(list, from, bound);
        ++g_checked;
        if (reference != found) ++g_mismatches;
        return reference;
    }
    return found;
}

bool SideIndex::Fresh(const UnitList& list, uint64_t worldId) const {
    if (worldId != worldId_ || moves_ != Engine::Transform::watchedMoves()) return false;
    if (list.data() != listData_ || list.size() != listSize_) return false;
    if (list.empty()) return true;
    // By life, not address: a unit made where a destroyed one was is another unit. A unit
    // destroyed where it stands changes nothing (the query skips it, as the walk does).
    return list.front().lifeToken() == first_ && list.back().lifeToken() == last_;
}

void SideIndex::Build(const UnitList& list) {
    ++g_builds;
    listData_ = list.data();
    listSize_ = list.size();
    first_ = list.empty() ? Engine::LifeToken() : list.front().lifeToken();
    last_ = list.empty() ? Engine::LifeToken() : list.back().lifeToken();
    // Every unit goes in, dead or not: death can only be read at the query.
    std::vector<Entry>& loose = loose_;
    loose.clear();
    loose.reserve(list.size());
    hints_.resize(list.size(), Hint{nullptr, nullptr, nullptr, Engine::LifeToken()});
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // The units' objects are scattered; start loading those of a few units on.
        if (i + Engine::kPrefetchFar < list.size()) {
            const Hint& ahead = hints_[i + Engine::kPrefetchFar];
            Engine::Prefetch(ahead.token);
            Engine::Prefetch(ahead.unit, 128);
            Engine::Prefetch(ahead.transform, 128);  // its local values and parent
        }
        PlayerBase* unit = list[i].get();
        if (!unit) continue;
        Engine::Transform& t = unit->transform();
        // A unit is never given another transform, and a transform stays watched: the same unit
        // in the same place as at the last build needs no new watch.
        const Engine::LifeToken life = list[i].lifeToken();
        if (!(hints_[i].life == life) || hints_[i].unit != unit) t.WatchPosition();
        hints_[i] = Hint{life.address(), unit, &t, life};
        for (Engine::Transform* up = t.parent(); up; up = up->parent()) up->WatchPose();
        const Engine::Vec3 p = t.position();
        if (!std::isfinite(p.x) || !std::isfinite(p.z)) continue;  // never nearer than anything
        if (loose.empty()) {
            minX = maxX = p.x;
            minZ = maxZ = p.z;
        } else {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z);
            maxZ = std::max(maxZ, p.z);
        }
        loose.push_back(Entry{p, static_cast<uint32_t>(i)});
    }
    const float spanX = std::max(maxX - minX, 1e-3f), spanZ = std::max(maxZ - minZ, 1e-3f);
    const float cells = std::max(1.f, static_cast<float>(loose.size()) / kUnitsPerCell);
    float cell = std::sqrt(spanX * spanZ / cells);
    cell = std::max({cell, spanX / kMaxCellsPerAxis, spanZ / kMaxCellsPerAxis, 1e-2f});
    cell_ = cell;
    inverseCell_ = 1.f / cell;
    minX_ = minX;
    minZ_ = minZ;
    width_ = std::clamp(static_cast<int>(spanX * inverseCell_) + 1, 1, kMaxCellsPerAxis + 1);
    depth_ = std::clamp(static_cast<int>(spanZ * inverseCell_) + 1, 1, kMaxCellsPerAxis + 1);

    auto cellOf = [&](const Engine::Vec3& p) {
        const int cx = std::clamp(static_cast<int>((p.x - minX_) * inverseCell_), 0, width_ - 1);
        const int cz = std::clamp(static_cast<int>((p.z - minZ_) * inverseCell_), 0, depth_ - 1);
        return static_cast<size_t>(cz) * static_cast<size_t>(width_) + static_cast<size_t>(cx);
    };
    // Counting sort by cell keeps each cell in list order.
    cellStart_.assign(static_cast<size_t>(width_) * static_cast<size_t>(depth_) + 1, 0);
    for (const Entry& e : loose) ++cellStart_[cellOf(e.position) + 1];
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    // Three more of each, read (and left out) by the last group of four of a run.
    entries_ = loose.size();
    const size_t padded = entries_ + 3;
    x_.assign(padded, 0.f);
    y_.assign(padded, 0.f);
    z_.assign(padded, 0.f);
    index_.assign(padded, 0);
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (const Entry& e : loose) {
        const uint32_t at = fill_[cellOf(e.position)]++;
        x_[at] = e.position.x;
        y_[at] = e.position.y;
        z_[at] = e.position.z;
        index_[at] = e.index;
    }
    // For every cell a cell that holds units, as few steps across and along away as any: the
    // first units a query measures against.
    const size_t cellCount = cellStart_.size() - 1;
    near_.assign(cellCount, UINT32_MAX);
    fill_.clear();  // now the queue of the search outward from the cells that hold units
    for (size_t c = 0; c < cellCount; ++c)
        if (cellStart_[c] != cellStart_[c + 1]) {
            near_[c] = static_cast<uint32_t>(c);
            fill_.push_back(static_cast<uint32_t>(c));
        }
    for (size_t head = 0; head < fill_.size(); ++head) {
        const uint32_t c = fill_[head];
        const int x = static_cast<int>(c % static_cast<uint32_t>(width_));
        const int z = static_cast<int>(c / static_cast<uint32_t>(width_));
        auto reach = [&](int nx, int nz) {
            if (nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) return;
            const size_t n = static_cast<size_t>(nz) * static_cast<size_t>(width_) + static_cast<size_t>(nx);
            if (near_[n] != UINT32_MAX) return;
            near_[n] = near_[c];
            fill_.push_back(static_cast<uint32_t>(n));
        };
        reach(x - 1, z);
        reach(x + 1, z);
        reach(x, z - 1);
        reach(x, z + 1);
    }
    moves_ = Engine::Transform::watchedMoves();
}

namespace {

// The walk's visitor that reads death: the nearest living unit, the earlier on equal distances.
struct LivingNearest {
    const UnitList& list;
    Engine::Vec3 from;
    float bound;
    float best_ = bound;
    uint32_t index = 0;  // no unit wins a tie with the bound

    void Visit(const NearestLanes::Points& p, uint32_t k, uint32_t end) {
        for (; k < end; ++k) {
            const float d = glm::distance(from, Engine::Vec3(p.x[k], p.y[k], p.z[k]));
            if (!(d < best_ || (d == best_ && p.index[k] < index))) continue;
            PlayerBase* unit = list[p.index[k]].get();
            if (!unit || unit->isDead()) continue;
            best_ = d;
            index = p.index[k];
        }
    }
    float best() const { return best_; }
};

}  // namespace

PlayerBase* SideIndex::Query(const UnitList& list, Engine::Vec3 from, float bound) const {
    if (entries_ == 0 || !(bound > 0)) return nullptr;
    if (!std::isfinite(from.x) || !std::isfinite(from.z)) return NearestLinear(list, from, bound);
    // Units in the grid are nearly always alive (a death takes a unit off its side, and the list's
    // change rebuilds the grid), so the walk first ignores death and reads only the winner. Should
    // the winner be dead or gone, the walk runs again reading each candidate as the list walk does.
    NearestLanes lanes(from, bound);
    Walk(from, lanes);
    uint32_t index = 0;
    if (!lanes.Result(index)) return nullptr;
    PlayerBase* unit = list[index].get();
    if (unit && !unit->isDead()) return unit;
    LivingNearest living{list, from, bound};
    Walk(from, living);
    return living.best() < bound ? list[living.index].get() : nullptr;
}

template <class Visitor>
void SideIndex::Walk(Engine::Vec3 from, Visitor& visitor) const {
    // The querying point in cells, possibly outside the grid.
    const double inverse = inverseCell_;
    const double qx = (static_cast<double>(from.x) - minX_) * inverse;
    const double qz = (static_cast<double>(from.z) - minZ_) * inverse;
    const double far = 1e6;
    const int cx = static_cast<int>(std::clamp(std::floor(qx), -far, far));
    const int cz = static_cast<int>(std::clamp(std::floor(qz), -far, far));
    const NearestLanes::Points points{x_.data(), y_.data(), z_.data(), index_.data()};
    auto cellAt = [&](int x, int z) {
        return static_cast<size_t>(z) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    };
    auto visitCells = [&](size_t first, size_t last) {
        visitor.Visit(points, cellStart_[first], cellStart_[last + 1]);
    };
    // How far, in cells, the point is from a cell's span on one axis (0 when inside it).
    auto gap = [](double q, int cell) { return std::max({0.0, cell - q, q - (cell + 1)}); };
    // How far from the point, in cells, a unit at the best distance so far or nearer can lie; the
    // margin covers the rounding of where a unit near a cell's edge was filed, and of distances.
    auto reach = [&] { return (static_cast<double>(visitor.best()) + 1e-3) * inverse * (1 + 1e-6) + 0.02; };
    // The units of the grid cell nearest the point, or of the nearest cell holding any, give a
    // first best; then every row within reach of it is visited as one run of cells, each with no
    // wait on the runs before.
    const size_t seed = near_[cellAt(std::clamp(cx, 0, width_ - 1), std::clamp(cz, 0, depth_ - 1))];
    visitCells(seed, seed);
    const double r = reach();
    const int za = std::max(0, static_cast<int>(std::clamp(std::floor(qz - r), -1e9, 1e9)));
    const int zb = std::min(depth_ - 1, static_cast<int>(std::clamp(std::floor(qz + r), -1e9, 1e9)));
    for (int z = za; z <= zb; ++z) {
        const double off = gap(qz, z);
        if (off > r) continue;
        const double w = std::sqrt(r * r - off * off);
        const int lo = std::max(0, static_cast<int>(std::clamp(std::floor(qx - w), -1e9, 1e9)));
        const int hi = std::min(width_ - 1, static_cast<int>(std::clamp(std::floor(qx + w), -1e9, 1e9)));
        if (lo <= hi) visitCells(cellAt(lo, z), cellAt(hi, z));
    }
}

}  // namespace Vexlore
