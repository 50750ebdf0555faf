/*
 * Resolves a sprite name to a look: a registered entry wins, and otherwise the name itself is
 * parsed as a shape description. Parsed looks are built on each Find and not stored, so a later
 * Register of the same name takes over. The table is shared under a mutex, while parsing touches
 * only the name and runs outside it.
 */
#include "engine/visual/SpriteLooks.h"

#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {
struct Table {
    std::mutex mutex;
    std::unordered_map<std::string, SpriteLook> looks;
};
Table& T() {
    static Table t;
    return t;
}

// First code point of UTF-8 text (0 when there is none or it does not decode).
char32_t FirstCodePoint(const std::string& s) {
    if (s.empty()) return 0;
    const auto c = static_cast<unsigned char>(s[0]);
    // Counts the continuation bytes the lead byte announces; -1 marks a byte that cannot start a
    // character.
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || s.size() < static_cast<size_t>(extra) + 1) return 0;
    // The mask drops the length bits of the lead byte. For E2 98 85, extra is 2 and the mask 0x0F,
    // leaving 2; the loop then gives 0x98 and finally 0x2605.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto cc = static_cast<unsigned char>(s[static_cast<size_t>(i)]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    return cp;
}

SpriteLook Spelled(const std::string& name) {
    SpriteLook look;
    if (name.empty() || name == "rect") {
        look.shape.kind = SpriteShape::Kind::Rect;
    } else if (name == "circle") {
        look.shape.kind = SpriteShape::Kind::Circle;
    } else if (name == "ring" || name.rfind("ring:", 0) == 0) {
        look.shape.kind = SpriteShape::Kind::Ring;
        // A bare "ring:" keeps the default thickness, "ring:0.2" sets 0.2, and text that is not a
        // number gives 0.
        if (name.size() > 5) look.shape.cornerRadius = std::strtof(name.c_str() + 5, nullptr);
    } else if (name.rfind("rounded:", 0) == 0) {
        look.shape = SpriteShape::Rounded(std::strtof(name.c_str() + 8, nullptr));
    } else if (name.rfind("glyph:", 0) == 0) {
        std::string rest = name.substr(6);
        bool bold = false;
        if (rest.rfind("bold:", 0) == 0) {
            bold = true;
            rest = rest.substr(5);
        }
        char32_t cp = 0;
        // At least one character must follow "U+"; a plain "U" is therefore drawn as that letter.
        if (rest.size() > 2 && (rest[0] == 'U' || rest[0] == 'u') && rest[1] == '+')
            cp = static_cast<char32_t>(std::strtoul(rest.c_str() + 2, nullptr, 16));
        else
            cp = FirstCodePoint(rest);
        // A code of 0 leaves the default rounded panel in place of a glyph.
        if (cp) look.shape = SpriteShape::Icon(cp, bold);
    }
    return look;  // "rounded" and every other name: the default rounded panel
}
}  // namespace

void SpriteLooks::Register(const std::string& name, SpriteLook look) {
    std::lock_guard lock(T().mutex);
    T().looks[name] = look;
}

SpriteLook SpriteLooks::Find(const std::string& name) {
    {
        std::lock_guard lock(T().mutex);
        auto it = T().looks.find(name);
        // Copied out under the lock, so later registrations do not affect the caller's look.
        if (it != T().looks.end()) return it->second;
    }
    return Spelled(name);
}

bool SpriteLooks::IsRegistered(const std::string& name) {
    std::lock_guard lock(T().mutex);
    return T().looks.count(name) > 0;
}

void SpriteLooks::Clear() {
    std::lock_guard lock(T().mutex);
    T().looks.clear();
}

}  // namespace Engine
