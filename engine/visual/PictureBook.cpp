/*
 * Hands out atlas cells by name and keeps the recipe for each picture, in one table behind a
 * mutex. Register reuses a name's cell or allocates a block, stores the recipe at the block's
 * first cell, bumps the version and then points the name's sprite look at that cell. Cells are not
 * given back one by one; Clear frees them together.
 */
#include "engine/visual/PictureBook.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "engine/visual/SpriteLooks.h"

namespace Engine {

namespace {
constexpr int kCells = PictureBook::kGrid * PictureBook::kGrid;

// taken marks every cell of a block, while byCell holds a recipe only at its first one. A name in
// cells has a recipe in byCell, which the lookups rely on when they dereference it. All cells
// below nextSmall are taken.
struct Table {
    std::mutex mutex;
    std::map<std::string, int> cells;
    std::vector<std::optional<PictureRecipe>> byCell = std::vector<std::optional<PictureRecipe>>(kCells);
    std::vector<bool> taken = std::vector<bool>(kCells, false);
    int nextSmall = 0;
    int version = 0;
};
Table& T() {
    static Table t;
    return t;
}

bool BlockFree(const Table& t, int row, int col, int span) {
    // Bounds come first, so the loop below never indexes outside the grid.
    if (row < 0 || col < 0 || row + span > PictureBook::kGrid || col + span > PictureBook::kGrid)
        return false;
    for (int r = row; r < row + span; ++r)
        for (int c = col; c < col + span; ++c)
            if (t.taken[static_cast<size_t>(r * PictureBook::kGrid + c)]) return false;
    return true;
}

// Small pictures fill the atlas from the first cell on; large ones take blocks from the last row
// backwards, so the two meet only when it is full.
int Allocate(Table& t, int span) {
    const int grid = PictureBook::kGrid;
    // nextSmall only moves forward, stepping over cells that large blocks hold.
    if (span <= 1) {
        while (t.nextSmall < kCells && t.taken[static_cast<size_t>(t.nextSmall)]) ++t.nextSmall;
        if (t.nextSmall >= kCells) return -1;
        const int cell = t.nextSmall++;
        t.taken[static_cast<size_t>(cell)] = true;
        return cell;
    }
    // Stepping by span keeps blocks aligned to the far corner: in a grid of 16, the first block of
    // span 2 starts at row 14, column 14, which is cell 238, and the next at cell 236.
    for (int row = grid - span; row >= 0; row -= span)
        for (int col = grid - span; col >= 0; col -= span) {
            if (!BlockFree(t, row, col, span)) continue;
            // Never below a small picture yet to come: the block must lie past every small one.
            if (row * grid + col < t.nextSmall) return -1;
            for (int r = row; r < row + span; ++r)
                for (int c = col; c < col + span; ++c) t.taken[static_cast<size_t>(r * grid + c)] = true;
            return row * grid + col;
        }
    return -1;
}
}  // namespace

int PictureBook::Register(const std::string& name, const PictureRecipe& recipe) {
    PictureRecipe r = recipe;
    r.span = std::clamp(r.span, 1, 2);
    int cell = -1;
    {
        std::lock_guard lock(T().mutex);
        auto it = T().cells.find(name);
        if (it != T().cells.end() && T().byCell[static_cast<size_t>(it->second)]->span == r.span) {
            cell = it->second;
        } else {
            // Here -1 means a change of span was refused, not a full atlas; the old recipe stays
            // in place.
            if (it != T().cells.end()) return -1;  // a picture keeps its size
            cell = Allocate(T(), r.span);
            if (cell < 0) return -1;
            T().cells[name] = cell;
        }
        T().byCell[static_cast<size_t>(cell)] = r;
        ++T().version;
    }
    // The table's lock is released by now, so it is never held together with the one SpriteLooks
    // takes. Any look registered earlier under this name is replaced.
    SpriteLook look;
    look.shape = SpriteShape::Picture(cell);
    SpriteLooks::Register(name, look);
    return cell;
}

int PictureBook::CellOf(const std::string& name) {
    std::lock_guard lock(T().mutex);
    auto it = T().cells.find(name);
    return it == T().cells.end() ? -1 : it->second;
}

const PictureRecipe* PictureBook::Find(const std::string& name) {
    std::lock_guard lock(T().mutex);
    auto it = T().cells.find(name);
    // The pointer outlives the lock. byCell keeps its size, so registering other names does not
    // move the recipe; repainting this name changes it in place, and Clear ends it.
    return it == T().cells.end() ? nullptr : &*T().byCell[static_cast<size_t>(it->second)];
}

std::vector<std::string> PictureBook::Names() {
    std::lock_guard lock(T().mutex);
    std::vector<std::string> out;
    for (const auto& [name, cell] : T().cells) out.push_back(name);
    return out;
}

int PictureBook::version() {
    std::lock_guard lock(T().mutex);
    return T().version;
}

const PictureRecipe* PictureBook::RecipeOfCell(int cell) {
    std::lock_guard lock(T().mutex);
    if (cell < 0 || cell >= kCells || !T().byCell[static_cast<size_t>(cell)]) return nullptr;
    return &*T().byCell[static_cast<size_t>(cell)];
}

int PictureBook::count() {
    std::lock_guard lock(T().mutex);
    return static_cast<int>(T().cells.size());
}

void PictureBook::Clear() {
    std::lock_guard lock(T().mutex);
    T().cells.clear();
    T().byCell.assign(kCells, std::nullopt);
    T().taken.assign(kCells, false);
    T().nextSmall = 0;
    // The version rises instead of returning to 0, so a reader comparing it with its last value
    // notices the clearing.
    ++T().version;
}

}  // namespace Engine
