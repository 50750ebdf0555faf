#pragma once
// The castle variants of a level, placed under the level root: one castle and one king figure per
// castle kind, all hidden in the template; the level shows the chosen pair.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vexlore {

class CastleManager : public Engine::Behaviour {
public:
    // Indexed by Level::Castle.
    std::vector<Engine::Ref<Engine::GameObject>> listCastle;
    std::vector<Engine::Ref<Engine::GameObject>> listModelKing;

    void OnCloned(const Engine::CloneMap& map) override {
        for (auto& c : listCastle) map.Remap(c);
        for (auto& k : listModelKing) map.Remap(k);
    }
};

}  // namespace Vexlore
