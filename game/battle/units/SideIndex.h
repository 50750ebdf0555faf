#pragma once
// A grid over one side list of the battle, so that "the nearest living unit of that side" does not
// walk the whole list. It answers exactly what the walk answers: the smallest straight-line
// distance wins, on equal distances the unit earlier in the list wins, and nothing at the bound or
// beyond it is found. The walk stays as the reference (NearestLinear) and a mode lets tests, the
// benchmarks and the simulator run either one, or both side by side counting every disagreement.
//
// The grid is a snapshot of the positions of the list's units. It watches their transforms (and
// their parents'), and is rebuilt on the first query after any of them moved, or after the list
// itself changed; in a fight that is once a physics step. Death is read live, so a unit that dies
// between two queries is skipped at once, as the walk skips it.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {

class SideIndex {
public:
    enum class Mode {
        Index,   // the grid (the game's default)
        Linear,  // the plain walk over the list
        Check,   // both, answering with the walk and counting disagreements
    };
    static void SetMode(Mode mode);
    static Mode mode();
    // Queries where the grid and the walk disagreed (Check mode), since the last reset.
    static uint64_t mismatches();
    static uint64_t checkedQueries();
    // Grids built, since the last reset (a grid is built again after its list's units moved).
    static uint64_t builds();
    static void ResetCounters();
    // One more checked answer of another query over a side (SideQueries, the clone cells).
    static void RecordCheck(bool agreed);

    // The nearest unit of `list` to `from` that is not dead and lies strictly nearer than `bound`,
    // the earliest in the list on equal distances; null when there is none.
    static PlayerBase* Nearest(const UnitList& list, Engine::Vec3 from, float bound);
    static PlayerBase* NearestLinear(const UnitList& list, Engine::Vec3 from, float bound);

    // The grid itself, for one list; Nearest keeps one per list and stage.
    void Build(const UnitList& list);
    PlayerBase* Query(const UnitList& list, Engine::Vec3 from, float bound) const;
    // Whether this grid was built from `list` as it stands, in this world, with nothing moved.
    bool Fresh(const UnitList& list, uint64_t worldId) const;

private:
    struct Entry {
        Engine::Vec3 position;
        uint32_t index;  // in the list
    };

    // Where a unit's handle, object and transform lay at the last build, by list index: the next
    // build asks for them a few units ahead. Only hints; an address gone stale costs a miss. The
    // unit's life says whether the same unit stood there then, its transform already watched.
    struct Hint {
        const void* token;
        const void* unit;
        const void* transform;
        Engine::LifeToken life;
    };

    // Hands `visitor` every run of entries that may hold one at its best distance from `from` or
    // nearer: first the units of a cell near the point, then the cells within reach of that best.
    template <class Visitor>
    void Walk(Engine::Vec3 from, Visitor& visitor) const;

    // The entries by cell, each cell in list order: position and list index, three padding after.
    std::vector<float> x_, y_, z_;
    std::vector<uint32_t> index_;
    size_t entries_ = 0;
    std::vector<Entry> loose_;  // the build's scratch: entries in list order
    // The build's scratch: the next free slot of each cell, then the queue of the search for the
    // nearest cells that hold units.
    std::vector<uint32_t> fill_;
    std::vector<Hint> hints_;
    std::vector<uint32_t> cellStart_;  // cells + 1 offsets into the entries
    std::vector<uint32_t> near_;       // by cell: the nearest cell that holds units
    float minX_ = 0, minZ_ = 0, cell_ = 1, inverseCell_ = 1;
    int width_ = 0, depth_ = 0;
    // What the list looked like when the grid was built.
    const void* listData_ = nullptr;
    size_t listSize_ = 0;
    Engine::LifeToken first_;
    Engine::LifeToken last_;
    uint64_t worldId_ = 0;
    uint64_t moves_ = ~uint64_t(0);
};

}  // namespace Vexlore
