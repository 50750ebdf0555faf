#include "engine/visual/PictureBook.h"

#include <map>
#include <mutex>

#include "engine/visual/SpriteLooks.h"

namespace Engine {

namespace {
struct Table {
    std::mutex mutex;
    std::map<std::string, int> cells;
    std::vector<PictureRecipe> recipes;  // by cell
    int version = 0;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

int PictureBook::Register(const std::string& name, const PictureRecipe& recipe) {
    int cell = -1;
    {
        std::lock_guard lock(T().mutex);
        auto it = T().cells.find(name);
        if (it != T().cells.end()) {
            cell = it->second;
            T().recipes[static_cast<size_t>(cell)] = recipe;
        } else {
            if (static_cast<int>(T().recipes.size()) >= kGrid * kGrid) return -1;
            cell = static_cast<int>(T().recipes.size());
            T().recipes.push_back(recipe);
            T().cells[name] = cell;
        }
        ++T().version;
    }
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
    return it == T().cells.end() ? nullptr : &T().recipes[static_cast<size_t>(it->second)];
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
    if (cell < 0 || cell >= static_cast<int>(T().recipes.size())) return nullptr;
    return &T().recipes[static_cast<size_t>(cell)];
}

int PictureBook::count() {
    std::lock_guard lock(T().mutex);
    return static_cast<int>(T().recipes.size());
}

void PictureBook::Clear() {
    std::lock_guard lock(T().mutex);
    T().cells.clear();
    T().recipes.clear();
    ++T().version;
}

}  // namespace Engine
