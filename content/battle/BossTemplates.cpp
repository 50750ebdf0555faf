// The three bosses and the necromancer's minion.
#include "content/battle/BattleAssets.h"
#include "content/battle/BattleTemplateNames.h"
#include "content/battle/UnitLooks.h"
#include "engine/core/GameObject.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/bosses/MuntantZombie.h"
#include "game/battle/bosses/NecromancerBoss.h"
#include "game/battle/bosses/SlimeKing.h"
#include "game/battle/units/UnitTemplateBuilder.h"

namespace Vexlore::Content {

namespace {

// The match is exact and case-sensitive; any other text, a misspelt action included, becomes
// Normal without an error.
BossBase::BossAction ActionOf(const std::string& name) {
    if (name == "Rage") return BossBase::BossAction::Rage;
    if (name == "Split") return BossBase::BossAction::Split;
    if (name == "Spawn") return BossBase::BossAction::Spawn;
    return BossBase::BossAction::Normal;
}

// Does the part common to the bosses, using only what BossTuning holds. The caller sets each
// boss's own fields on the returned component, which belongs to the template now listed in
// out.units.
template <class T>
T* BuildBoss(const BossTuning& tuning, const std::string& name, BattleAssets& out) {
    UnitTuning t = UnitTuning::Of(tuning.unit, name, true);
    // Changes the local tuning only, after the boss's values have been taken over, so piece counts
    // in the designer data have no effect on a boss.
    t.armorPieces = 0;
    t.shieldPieces = 0;
    T* boss = UnitTemplateBuilder::BuildAs<T>(t);
    DressUnit(*boss->gameObject(), name, true);
    // Phases keep the order of the designer data; nothing here sorts them by health.
    for (const BossPhaseData& p : tuning.phases) boss->phases.push_back({p.triggerHp, ActionOf(p.action)});
    out.units[name] = boss->gameObject();
    return boss;
}

}  // namespace

// The minion is built before the necromancer because the boss keeps a pointer to it. Each template
// is registered under a name from kBossTemplateNames, the same list that level data is checked
// against.
void BuildBossTemplates(const UnitCatalogue& units, BattleAssets& out) {
    auto* zombie = BuildBoss<MuntantZombie>(units.muntantZombie, kMuntantZombie, out);
    zombie->rageTexture = units.muntantZombie.rageTexture;

    const NecromancerBossTuning& n = units.necromancer;
    UnitTuning minionTuning = UnitTuning::Of(n.minion, kNecromancerMini, true);
    minionTuning.builtInWeapons = false;
    // Built as a plain unit and not through BuildBoss, so it has no phases and keeps its armour
    // and shield counts from the data.
    PlayerBase* minion = UnitTemplateBuilder::Build(minionTuning);
    DressUnit(*minion->gameObject(), kNecromancerMini, true);
    out.units[kNecromancerMini] = minion->gameObject();
    auto* necro = BuildBoss<NecromancerBoss>(n, kNecromancerBoss, out);
    necro->NecromancerMiniPrefab = minion;
    necro->NecroMiniSpawnMax = n.NecroMiniSpawnMax;
    necro->childRndPos = n.childRndPos;
    necro->attackMax = n.attackMax;
    necro->boxDmgSize = n.boxDmgSize;
    necro->boxDmgOffset = n.boxDmgOffset;
    necro->knockbackForce = n.knockbackForce;
    necro->knockbackDuration = n.knockbackDuration;
    necro->AttackCoolDown = n.AttackCoolDown;
    // The burst is a child of the boss template, so it belongs to the boss and moves with it.
    Engine::GameObject* nova = Engine::GameObject::Create("Nova", &necro->transform());
    nova->transform().SetLocalPosition({0, 0.3f, 0});
    auto* burst = nova->AddComponent<Engine::ParticleBurst>(Engine::Color{0.6f, 0.3f, 1, 1}, 60, 7, 0.7f);
    burst->shape = Engine::ParticleBurst::Shape::Ring;
    // Without gravity the ring spreads level instead of sinking into the floor.
    burst->gravity = 0;
    // Otherwise the nova would go off as soon as a necromancer appears; it waits to be played
    // through NovaFx.
    burst->playOnAwake = false;
    necro->NovaFx = burst;

    const SlimeKingTuning& s = units.slimeKing;
    auto* slime = BuildBoss<SlimeKing>(s, kSlimeKing, out);
    slime->numPerSplit = s.numPerSplit;
    slime->numSplitCount = s.numSplitCount;
    slime->boxDmgSize = s.boxDmgSize;
    slime->boxDmgOffset = s.boxDmgOffset;
    slime->childRndPos = s.childRndPos;
    // Each child is a copy of its parent: smaller and weaker every generation.
    slime->_slimeKingPrefab = slime;
}

}  // namespace Vexlore::Content
