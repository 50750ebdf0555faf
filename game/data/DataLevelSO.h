#pragma once
// The level template catalogue, keyed 1..N. The template type is whatever the level code builds
// from (the loaded catalogue holds template names).
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Random.h"

namespace Vexlore {

template <class TLevel>
struct DataLevelSOOf {
    std::vector<TLevel> Levels1;   // templates in play order
    std::map<int, TLevel> levels;  // the catalogue proper

    // The template under `key`. An absent key gives a template drawn uniformly from the catalogue;
    // an empty catalogue gives null.
    const TLevel* GetLevel(int key) const {
        auto it = levels.find(key);
        if (it != levels.end()) return &it->second;
        if (levels.empty()) return nullptr;
        // Drawn by position, so a catalogue whose keys are not 1..N still answers with a template.
        auto pick = levels.begin();
        std::advance(pick, Engine::Random::Range(0, static_cast<int>(levels.size())));
        return &pick->second;
    }

    // Designer maintenance: key the templates of Levels1 as 1, 2, 3, ...
    void FillLevels() {
        levels.clear();
        for (size_t i = 0; i < Levels1.size(); ++i) levels[static_cast<int>(i) + 1] = Levels1[i];
    }
};

using DataLevelSO = DataLevelSOOf<std::string>;

}  // namespace Vexlore
