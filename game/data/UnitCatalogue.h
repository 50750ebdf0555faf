#pragma once
// Unit tuning as the designer writes it in assets/data/units.json: one entry per unit kind (both
// sides share it; only the colour differs) and the three bosses with their own values. content/
// builds the unit, boss and minion templates from it.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/data/CardEnums.h"
#include "game/data/LoadError.h"

namespace Vexlore {

struct UnitKindTuning {
    TypeChar typeChar = TypeChar::Human;
    float atkBase = 10;
    float hpBase = 100;
    float critChangeBase = 0;  // percent
    float critDmgBase = 100;   // percent
    float atkSpeed = 100;      // percent of the base attack rate
    float speed = 3;           // approach, units/s
    float attackRange = 1;
    bool isRanged = false;
    float radius = 0.5f;  // collision capsule
    float height = 2;
    int attackEvents = 1;  // hit events on the melee clip; 0 hits by the fixed delay
    float meleeClipLength = 0.6f;
    bool withBow = false;
    std::vector<int> modelLevels;  // card levels of the body models; empty for one model
    Engine::Color allyColor{0.3f, 0.5f, 1, 1};
    Engine::Color enemyColor{0.9f, 0.3f, 0.25f, 1};
};

struct BossPhaseData {
    float triggerHp = 1;  // fraction of full health
    std::string action;   // "Normal", "Rage", "Split" or "Spawn"
};

struct BossTuning {
    UnitKindTuning unit;  // the boss's body and numbers; enemyColor is its colour
    std::vector<BossPhaseData> phases;
};

struct MuntantZombieTuning : BossTuning {
    Engine::Color rageTexture{0.85f, 0.15f, 0.1f, 1};
};

struct NecromancerBossTuning : BossTuning {
    UnitKindTuning minion;
    int NecroMiniSpawnMax = 3;
    float childRndPos = 1;
    int attackMax = 3;
    Engine::Vec3 boxDmgSize{4, 2, 4};
    Engine::Vec3 boxDmgOffset{0, 1, 2};
    float knockbackForce = 5;
    float knockbackDuration = 0.5f;
    float AttackCoolDown = 1;
};

struct SlimeKingTuning : BossTuning {
    int numPerSplit = 2;
    int numSplitCount = 1;
    Engine::Vec3 boxDmgSize{2, 2, 2};
    Engine::Vec3 boxDmgOffset{0, 1, 1.2f};
    float childRndPos = 1;
};

struct UnitCatalogue {
    std::vector<UnitKindTuning> units;  // one per unit kind, in TypeChar order
    MuntantZombieTuning muntantZombie;
    NecromancerBossTuning necromancer;
    SlimeKingTuning slimeKing;

    const UnitKindTuning& Of(TypeChar type) const { return units[static_cast<size_t>(type)]; }

    static constexpr const char* kFile = "data/units.json";
};

struct UnitCatalogueResult {
    std::shared_ptr<const UnitCatalogue> catalogue;  // null on failure
    LoadError error;
    bool Ok() const { return catalogue != nullptr; }
};

class UnitCatalogueLoader {
public:
    static UnitCatalogueResult Load(const std::string& assetsDir);
    static UnitCatalogueResult FromText(const std::string& text);
};

}  // namespace Vexlore
