#pragma once
#include <string>

#include "engine/base/Math.h"

namespace Engine {

// What the widgets know of a sprite: its size in pixels and, for sliced images, the border that
// does not stretch (left, bottom, right, top). Content registers sprites by name at start-up; the
// table is shared by every world.
struct SpriteInfo {
    Vec2 size{0, 0};
    Vec4 border{0, 0, 0, 0};
};

class Sprites {
public:
    static void Register(const std::string& name, Vec2 size, Vec4 border = Vec4(0));
    // Null for an unknown name.
    static const SpriteInfo* Find(const std::string& name);
    static void Clear();
};

}  // namespace Engine
