/*
 * Keeps one process-wide table of sprites by name. Registering a name again overwrites its entry,
 * and a pointer from Find stays valid until Clear, even as the table grows.
 */
#include "engine/ui/Sprites.h"

#include <unordered_map>

namespace Engine {
namespace {
std::unordered_map<std::string, SpriteInfo>& Table() {
    static std::unordered_map<std::string, SpriteInfo> table;
    return table;
}
}  // namespace

void Sprites::Register(const std::string& name, Vec2 size, Vec4 border) {
    Table()[name] = SpriteInfo{size, border};
}

const SpriteInfo* Sprites::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

void Sprites::Clear() {
    Table().clear();
}

}  // namespace Engine
