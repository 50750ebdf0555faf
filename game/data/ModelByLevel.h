#pragma once
// Model tables: which visible model of a unit or weapon goes with a card level. Entries of one list
// are in rising `level` order. The model type is whatever the scene code shows (the loaded tables
// hold model names).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/data/CardEnums.h"

namespace Vexlore {

template <class TModel>
struct ModelByLevelDataOf {
    int level = 0;  // the card level from which the model applies
    TModel model{};
};

template <class TModel>
struct ModelsByLevelDataOf {
    std::vector<ModelByLevelDataOf<TModel>> modelByLevels;
};

namespace ModelLookup {

// Position of the first entry whose level equals `level` (found = true) or passes it (found =
// false); the list size when every entry is below it.
template <class TModel>
size_t FirstAtOrAbove(const std::vector<ModelByLevelDataOf<TModel>>& list, int level, bool& equal) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].level >= level) {
            equal = list[i].level == level;
            return i;
        }
    }
    equal = false;
    return list.size();
}

inline size_t ClampIndex(long long index, size_t count) {
    if (index < 0) return 0;
    return static_cast<size_t>(index) >= count ? count - 1 : static_cast<size_t>(index);
}

// Weapon table: base b (the equal entry, else the one before the first higher entry, else the last),
// then min(b + upTier, last). Null for an empty list.
template <class TModel>
std::optional<size_t> WeaponModelIndex(const std::vector<ModelByLevelDataOf<TModel>>& list, int level,
                                       int upTier) {
    if (list.empty()) return std::nullopt;
    bool equal = false;
    size_t pos = FirstAtOrAbove(list, level, equal);
    long long base;
    if (pos == list.size())
        base = static_cast<long long>(list.size()) - 1;
    else if (equal || pos == 0)
        base = static_cast<long long>(pos);
    else
        base = static_cast<long long>(pos) - 1;
    return ClampIndex(base + upTier, list.size());
}

// Unit switcher: equal entry + amount; first higher entry - 1 + amount, raised to 0; when every
// entry is below the level, the last (no amount added). Null for an empty list.
template <class TModel>
std::optional<size_t> UnitModelIndex(const std::vector<ModelByLevelDataOf<TModel>>& list, int level,
                                     int amount) {
    if (list.empty()) return std::nullopt;
    bool equal = false;
    size_t pos = FirstAtOrAbove(list, level, equal);
    if (pos == list.size()) return list.size() - 1;
    long long index = static_cast<long long>(pos) + amount - (equal ? 0 : 1);
    return ClampIndex(index, list.size());
}

}  // namespace ModelLookup

// The shared weapon model table, indexed by WeaponType.
template <class TModel>
struct ModelByLevelConfigOf {
    std::vector<ModelsByLevelDataOf<TModel>> weapons;

    const TModel* GetModelByLevel(int level, const std::vector<ModelByLevelDataOf<TModel>>& list,
                                  int upTier) const {
        auto index = ModelLookup::WeaponModelIndex(list, level, upTier);
        return index ? &list[*index].model : nullptr;
    }

    // Null when the table has no list for the weapon or the list is empty.
    const TModel* GetWeaponModel(WeaponType type, int level, int upTier) const {
        const int i = static_cast<int>(type);
        if (i < 0 || static_cast<size_t>(i) >= weapons.size()) return nullptr;
        return GetModelByLevel(level, weapons[static_cast<size_t>(i)].modelByLevels, upTier);
    }
};

using ModelByLevelData = ModelByLevelDataOf<std::string>;
using ModelsByLevelData = ModelsByLevelDataOf<std::string>;
using ModelByLevelConfig = ModelByLevelConfigOf<std::string>;

}  // namespace Vexlore
