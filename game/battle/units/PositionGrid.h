#pragma once
// A set of world positions filed by ground cell, for "does any of them lie strictly closer than
// `reach` to this point" without walking them all. It answers exactly what the walk answers
// (AnyCloserLinear): the same straight-line distance, the same strict comparison, so a position
// exactly `reach` away is not closer. Positions that are not finite are never closer to anything,
// as in the walk, and are left out.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace Vexlore {

class PositionGrid {
public:
    // Cells a little wider than `reach`, so a position closer than it is always in one of the nine
    // cells around the point asked about.
    explicit PositionGrid(float reach);

    void Add(Engine::Vec3 position);
    size_t size() const { return count_; }
    // Whether some position added lies strictly closer than `reach` to `at`; `reach` may be any
    // distance up to the one the grid was made for.
    bool AnyCloser(Engine::Vec3 at, float reach) const;

    static bool AnyCloserLinear(Engine::Vec3 at, const std::vector<Engine::Vec3>& positions, float reach);

private:
    int64_t CellOf(float x) const;
    static uint64_t Key(int64_t cx, int64_t cz);

    double cell_;
    size_t count_ = 0;
    std::unordered_map<uint64_t, std::vector<Engine::Vec3>> cells_;
};

}  // namespace Vexlore
