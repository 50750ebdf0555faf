/*
 * Files positions into square cells over x and z, and answers nearness by measuring only those in
 * the nine cells around a point. Height plays no part in the filing but counts in the distance. A
 * reach too long for the cells goes through all of them instead.
 */
#include "game/battle/units/PositionGrid.h"

#include <algorithm>
#include <cmath>

namespace Vexlore {
namespace {

bool Finite(Engine::Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Far cells share the border cell: the exact distance still decides.
constexpr double kFarCell = 1e9;

}  // namespace

// The lower limit keeps CellOf from dividing by zero.
PositionGrid::PositionGrid(float reach) : cell_(std::max(1e-3, static_cast<double>(reach) * 1.01)) {}

// Floor puts -0.5 cells in cell -1, not 0; clamping first keeps the cast in range.
int64_t PositionGrid::CellOf(float x) const {
    return static_cast<int64_t>(std::clamp(std::floor(static_cast<double>(x) / cell_), -kFarCell, kFarCell));
}

// Masking stops a negative cz from spilling its sign bits into the cx half.
uint64_t PositionGrid::Key(int64_t cx, int64_t cz) {
    return (static_cast<uint64_t>(cx) << 32) ^ (static_cast<uint64_t>(cz) & 0xffffffffu);
}

void PositionGrid::Add(Engine::Vec3 position) {
    if (!Finite(position)) return;  // never closer than anything
    cells_[Key(CellOf(position.x), CellOf(position.z))].push_back(position);
    ++count_;
}

bool PositionGrid::AnyCloser(Engine::Vec3 at, float reach) const {
    // Written as a negation so that a NaN reach also fails.
    if (!Finite(at) || !(reach > 0) || count_ == 0) return false;
    if (static_cast<double>(reach) * 1.01 > cell_) {
        // Farther than the cells were made for: every cell is a neighbour.
        for (const auto& [key, positions] : cells_)
            if (AnyCloserLinear(at, positions, reach)) return true;
        return false;
    }
    const int64_t cx = CellOf(at.x), cz = CellOf(at.z);
    for (int64_t z = cz - 1; z <= cz + 1; ++z)
        for (int64_t x = cx - 1; x <= cx + 1; ++x) {
            auto it = cells_.find(Key(x, z));
            if (it == cells_.end()) continue;
            for (const Engine::Vec3& p : it->second)
                if (glm::distance(p, at) < reach) return true;
        }
    return false;
}

bool PositionGrid::AnyCloserLinear(Engine::Vec3 at, const std::vector<Engine::Vec3>& positions, float reach) {
    for (const Engine::Vec3& p : positions)
        if (glm::distance(p, at) < reach) return true;
    return false;
}

}  // namespace Vexlore
