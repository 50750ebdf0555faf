/*
 * Maps layer names to indices and bit masks through one process-wide table, which starts with the
 * built-in names and which renames and resets change in place for later lookups.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace Engine {

namespace {
std::array<std::string, LayerMask::kLayerCount> BuiltInNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    // Built on the first call, so lookups during static initialisation elsewhere still find the
    // names.
    static std::array<std::string, LayerMask::kLayerCount> names = BuiltInNames();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& n : names) {
        mask |= Bit(NameToLayer(n));
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= kLayerCount) return false;
    // Duplicates are accepted; NameToLayer then returns the lowest index.
    Names()[static_cast<size_t>(layer)] = name;
    return true;
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

}  // namespace Engine
