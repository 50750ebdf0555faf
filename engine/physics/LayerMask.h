#pragma once
#include <initializer_list>
#include <string>

namespace Engine {

// A bit set of the 32 object layers, as designers pick them for ray casts and overlaps.
// The layer-name table is shared by the whole program: the game names its layers once at
// start-up with SetLayerName.
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = ~0;
    static constexpr int kIgnoreRaycastLayer = 2;
    // Every layer but "Ignore Raycast": the default of ray casts.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    // The mask of one layer (0 for a bad index).
    static int Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 0;
    }

    int value = 0;

    LayerMask() = default;
    LayerMask(int bits) : value(bits) {}
    operator int() const { return value; }
    bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) & (1u << layer)) != 0;
    }

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(const std::string& name);
    // The name of a layer, or "" when it has none (or is out of range).
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string(names)...});
    }
    // Names a layer (0..31); an empty name clears it. Returns false for a bad layer index.
    static bool SetLayerName(int layer, const std::string& name);
    // Back to the built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
    // 5 "UI".
    static void ResetLayerNames();
};

}  // namespace Engine
