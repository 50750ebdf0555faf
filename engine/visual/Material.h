#pragma once
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"

namespace Engine {

// How a surface is lit. Values, not shared assets: a renderer owns its material, and swapping
// one in (a glow for a held unit, red or green for a gate) is a copy.
//
// Shininess follows the usual 0..1 "_Shininess" scale: the highlight's exponent is
// shininess × 128, so a low value spreads the highlight over the whole lit side. The game uses
// that for held units and hit flashes.
struct Material {
    std::string name;
    Color color{1, 1, 1, 1};
    Color specular{0.5f, 0.5f, 0.5f, 1};
    float shininess = 0.135f;
    Color emission{0, 0, 0, 1};  // added after lighting; black for none
    bool unlit = false;          // colour as is, no light (flat markers, glows)

    static constexpr const char* kShininess = "_Shininess";

    // Named floats: "_Shininess" is the shininess; other names are kept for whoever set them.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    bool HasFloat(const std::string& property) const;
    // The same for a name in plain characters (kShininess itself is found without making a string:
    // a hit flash sets it every frame).
    float GetFloat(const char* property) const;
    void SetFloat(const char* property, float value);

private:
    std::unordered_map<std::string, float> floats_;
};

}  // namespace Engine
