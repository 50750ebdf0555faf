// The shipped levels played headless from their designer files to the end of the fight.
#include <gtest/gtest.h>

#include "content/battle/BattleAssets.h"
#include "content/battle/BattleSim.h"
#include "content/battle/BattleTemplateNames.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "game/battle/bosses/MuntantZombie.h"
#include "game/battle/bosses/NecromancerBoss.h"
#include "game/battle/bosses/SlimeKing.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore::Content {
namespace {

TEST(BattleAssetsTest, EveryKindHasATemplateOnBothSidesAndThePoolSkipsTheBossKinds) {
    Testing::ProfileSandbox sandbox;
    BattleAssets* assets = BattleAssets::Current();
    ASSERT_NE(assets, nullptr);
    for (int i = 0; i < EnumCount<TypeChar>(); ++i) {
        const auto kind = static_cast<TypeChar>(i);
        for (bool isBot : {false, true}) {
            Engine::GameObject* t = assets->Unit(UnitTemplateTable::TemplateName(kind, isBot));
            ASSERT_NE(t, nullptr) << ToString(kind);
            PlayerBase* unit = t->GetComponent<PlayerBase>();
            EXPECT_EQ(unit->typeChar, kind);
            EXPECT_EQ(unit->isBot, isBot);
            EXPECT_TRUE(unit->capsule);
        }
        const bool bossKind = kind == TypeChar::Boss || kind == TypeChar::Necromancer;
        EXPECT_TRUE(assets->pool->TryGetPrefab(kind, false));
        EXPECT_EQ(assets->pool->TryGetPrefab(kind, true), !bossKind) << ToString(kind);
    }
    auto* slime = assets->Unit(kSlimeKing)->GetComponent<SlimeKing>();
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->_slimeKingPrefab.get(), slime);
    auto* necro = assets->Unit(kNecromancerBoss)->GetComponent<NecromancerBoss>();
    ASSERT_NE(necro, nullptr);
    EXPECT_TRUE(necro->NecromancerMiniPrefab);
    EXPECT_FALSE(necro->phases.empty());
    ASSERT_NE(assets->Unit(kMuntantZombie)->GetComponent<MuntantZombie>(), nullptr);
    EXPECT_EQ(assets->bullet->transform().childCount(), Bullet::kSkinCount);
    EXPECT_EQ(static_cast<int>(assets->dataLevelSO->levels.size()), 30);
    // A level's roster points at the unit templates.
    Level* first = (*assets->dataLevelSO->GetLevel(1))->GetComponent<Level>();
    ASSERT_TRUE(first->saveBossData);
    for (const BossInfo& e : first->saveBossData->bossData) EXPECT_TRUE(e.model);
}

// Calls `visit` with every living unit of both sides.
template <class Visit>
void ForEachUnit(BattleSim& sim, Visit visit) {
    for (const UnitList* side : {&sim.battle()->listPlayer, &sim.battle()->listEnemy})
        for (const auto& ref : *side)
            if (PlayerBase* u = ref.get()) visit(*u);
}

// The health left on both sides together: it falls while the fight goes on.
double TotalHealth(BattleSim& sim) {
    double total = 0;
    ForEachUnit(sim, [&](const PlayerBase& u) { total += u.currentHealth; });
    return total;
}

// Hits flash and spark all through a fight, from pooled copies: once the first seconds have
// filled the pools, a long melee makes no new objects.
TEST(FightEffectsTest, ALongMeleeMakesNoNewObjectsAfterItsFirstSeconds) {
    Testing::ProfileSandbox sandbox;
    std::string error;
    auto sim = BattleSim::Create(error);
    ASSERT_NE(sim, nullptr) << error;
    sim->StartArmies(400, {TypeChar::Human, TypeChar::Dino}, {TypeChar::Zombie, TypeChar::Human}, 1000);
    for (int i = 0; i < 250; ++i) sim->Step();
    const uint64_t made = Engine::World::Current().objectsMade();
    const double before = TotalHealth(*sim);
    for (int i = 0; i < 400; ++i) sim->Step();
    EXPECT_LT(TotalHealth(*sim), before);  // the fight went on, hit after hit
    EXPECT_EQ(Engine::World::Current().objectsMade(), made);
}

// Bullets, their trails and hit blasts come from pools too: a long fight of shooters (arrows,
// rifle shots, cannon balls, fire) makes no new objects once the first volleys have filled them,
// and every unit has its attack interval from its spawn (no burst of shots at the start).
struct ShooterFight {
    const char* name;
    std::vector<TypeChar> allies, enemies;
};

class ShooterFightTest : public ::testing::TestWithParam<ShooterFight> {};

TEST_P(ShooterFightTest, ALongFightMakesNoNewObjectsAfterItsFirstSeconds) {
    Testing::ProfileSandbox sandbox;
    std::string error;
    auto sim = BattleSim::Create(error);
    ASSERT_NE(sim, nullptr) << error;
    sim->StartArmies(300, GetParam().allies, GetParam().enemies, 1000);
    sim->Step();
    // Before the first stat assignment (a second in), every shooter already has its interval.
    int withoutInterval = 0;
    ForEachUnit(*sim, [&](const PlayerBase& u) { withoutInterval += !(u.attackCoolDown > 0); });
    EXPECT_EQ(withoutInterval, 0);
    for (int i = 0; i < 300; ++i) sim->Step();
    const uint64_t made = Engine::World::Current().objectsMade();
    const double before = TotalHealth(*sim);
    for (int i = 0; i < 400; ++i) sim->Step();
    EXPECT_LT(TotalHealth(*sim), before);  // the shooting went on
    EXPECT_EQ(Engine::World::Current().objectsMade(), made);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShooterFightTest,
    ::testing::Values(ShooterFight{"ArchersAndRifles", {TypeChar::Archer}, {TypeChar::Rifle}},
                      ShooterFight{"CannonsAndDragons",
                                   {TypeChar::Dragon, TypeChar::Human},
                                   {TypeChar::Cannon, TypeChar::Zombie}}),
    [](const auto& test) { return std::string(test.param.name); });

class BattleSimTest : public ::testing::TestWithParam<int> {};

TEST_P(BattleSimTest, LevelIsFoughtToItsEnd) {
    Testing::ProfileSandbox sandbox;
    std::string error;
    auto sim = BattleSim::Create(error);
    ASSERT_TRUE(sim) << error;
    const int level = GetParam();
    BattleOutcome out = sim->RunLevel(level, 300);
    EXPECT_NE(out.result, "timeout") << out.Json(level);
    if (out.result == "win") {
        EXPECT_EQ(out.enemies, 0);
        EXPECT_GT(out.allies, 0);
    } else {
        EXPECT_EQ(out.allies, 0);
    }
    EXPECT_GT(out.seconds, 0);
    EXPECT_GE(out.souls, 0);
}

TEST(SlimeKingFight, TheShippedKingsStayWithinTheirSplitBound) {
    Testing::ProfileSandbox sandbox;
    std::string error;
    auto sim = BattleSim::Create(error);
    ASSERT_TRUE(sim) << error;
    const auto* shippedKing = sim->assets().Unit(kSlimeKing)->GetComponent<SlimeKing>();
    ASSERT_NE(shippedKing, nullptr);
    Level* ten = (*sim->assets().dataLevelSO->GetLevel(10))->GetComponent<Level>();
    int shipped = 0;
    // The shipped king as it is, on health the level's allies can get through, so that its Split
    // phase and its death both come in the fight.
    for (BossInfo& e : ten->saveBossData->bossData)
        if (e.model && e.model->GetComponent<SlimeKing>()) {
            shipped += 1;
            e.hp = 60;
            e.atk = 1;
        }
    ASSERT_GT(shipped, 0) << "level 10 ships a slime king";
    // One split per slime: generation g holds numPerSplit^g kings, down to the last split.
    int perKing = 0, generation = 1;
    for (int g = 0; g <= shippedKing->numSplitCount; ++g, generation *= shippedKing->numPerSplit)
        perKing += generation;

    BattleOutcome out = sim->RunLevel(10, 300);
    EXPECT_NE(out.result, "timeout") << out.Json(10);
    // The dead stay in the scene until the level goes, so every king of the fight is counted.
    int kings = 0, split = 0;
    for (SlimeKing* king : Engine::FindObjectsOfType<SlimeKing>(true)) {
        kings += 1;
        split += king->hasSplit() ? 1 : 0;
    }
    EXPECT_LE(kings, shipped * perKing) << out.Json(10);
    EXPECT_GT(split, 0) << "the kings did split " << out.Json(10);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, BattleSimTest, ::testing::Values(1, 4, 7, 10));

}  // namespace
}  // namespace Vexlore::Content
