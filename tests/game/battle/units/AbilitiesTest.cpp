// Block, reflect, poison and fire over time, and the number ability's copies.
#include <cmath>

#include "game/battle/units/BlockStat.h"
#include "game/battle/units/EotStat.h"
#include "game/battle/units/NumberStat.h"
#include "game/battle/units/ReflectStat.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

// The expected numbers are 20% of the 50 damage, so 10 per tick, with ticks due every second.
// Entry i of health is taken (i + 1) quarter seconds after the poison starts: health[3] is at 1 s
// and reads 990, health[7] at 2 s and reads 980. The tick at 3 s would fall on the end of the
// duration and is left out, so health[15], at 4 s, still reads 980.
TEST_F(BattleTest, PoisonDealsItsShareEachTickAndNoTickAtTheEnd) {
    // A quarter is exact in binary floating point, so four steps add up to exactly 1 s. A length
    // such as 0.1 would drift and could push a tick into the frame before or after the one
    // checked.
    constexpr float kQuarter = 0.25f;  // exact frame lengths, so ticks fall due exactly
    PlayerBase* victim = Spawn(Enemy());
    Advance(1.1f);
    victim->currentHealth = 1000;
    auto poison = std::make_shared<EotStat>();
    poison->trigger = SpecialTrigger::Attack;
    poison->stat = 20;
    poison->frequency = 1;
    poison->duration = 3;
    Step(1, kQuarter);
    poison->Execute(victim, nullptr, 50);
    EXPECT_FLOAT_EQ(poison->dmg, 50);
    std::vector<float> health;
    for (int i = 0; i < 16; ++i) {
        Step(1, kQuarter);
        health.push_back(victim->currentHealth);
    }
    EXPECT_FLOAT_EQ(health[2], 1000) << "no tick before a second";
    EXPECT_FLOAT_EQ(health[3], 990);
    EXPECT_FLOAT_EQ(health[6], 990);
    EXPECT_FLOAT_EQ(health[7], 980);
    EXPECT_FLOAT_EQ(health[15], 980) << "the tick due at exactly 3 s is not dealt";
    EXPECT_FALSE(poison->IsRunningOn(victim));
}

// The effect would run for 5 s, but the unit dies after about 0.6 s, so many ticks are still due
// when it falls. One tick of 10 (20% of 50) has landed by then, taking 100 to 90.
TEST_F(BattleTest, APoisonedUnitThatDiesTakesNoMoreTicks) {
    PlayerBase* victim = Spawn(Enemy());
    Advance(1.1f);
    auto poison = std::make_shared<EotStat>();
    poison->stat = 20;
    poison->frequency = 0.5f;
    poison->duration = 5;
    poison->Execute(victim, nullptr, 50);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(victim->currentHealth, 90);
    victim->TakeDamage(200, false, StatusIcon::NONE, nullptr, nullptr);
    ASSERT_TRUE(victim->isDead());
    // The routine gets one frame to notice the death before IsRunningOn is asked.
    Step();
    EXPECT_FALSE(poison->IsRunningOn(victim));
    // The souls are read after the death has paid out. If a later tick struck the dead unit and
    // counted as a second death, the number would rise during the next 2 s.
    const int souls = gameplay->SoulEarned;
    Advance(2);
    EXPECT_FLOAT_EQ(victim->currentHealth, 0);
    EXPECT_EQ(gameplay->SoulEarned, souls);
}

// One EotStat serves several targets: each target has its own timer, but dmg is a single field
// that the last Execute overwrites.
TEST_F(BattleTest, ReapplyingPoisonRestartsItsTimerAndAnotherTargetSharesTheHit) {
    PlayerBase* a = Spawn(Enemy(), {0, 0, 0});
    PlayerBase* b = Spawn(Enemy(), {5, 0, 0});
    Advance(1.1f);
    a->currentHealth = b->currentHealth = 1000;
    auto poison = std::make_shared<EotStat>();
    poison->stat = 10;
    poison->frequency = 1;
    poison->duration = 1.5f;
    poison->Execute(a, nullptr, 100);
    Advance(0.8f);
    poison->Execute(a, nullptr, 100);  // restarts a's timer
    poison->Execute(b, nullptr, 200);  // the copy's hit is now 200 for both
    // This is 1.3 s after the first Execute but 0.5 s after the second. Had the first timer kept
    // running, its tick at 1 s would already have taken health from a.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a->currentHealth, 1000) << "the restarted routine has not reached a tick";
    // Now 1.1 s after the restart, both have had one tick of 10% of 200, which is 20. Had a kept
    // its own hit of 100, it would have lost 10 and stand at 990.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(a->currentHealth, 980);
    EXPECT_FLOAT_EQ(b->currentHealth, 980);
    Advance(1);
    EXPECT_FLOAT_EQ(a->currentHealth, 980) << "1.5 s are over";
}

// A hit is blocked when the draw times 100 is at most stat, so equality blocks: with stat 25, a
// draw of 0.25 gives 25 and blocks, while 0.2501 gives 25.01 and does not. That is also why stat 0
// still blocks on a draw of exactly 0. Damage of zero or less is never blocked, even at stat 100.
TEST_F(BattleTest, BlockChanceAtTheEnds) {
    PlayerBase* unit = Spawn(Enemy());
    BlockStat block;
    struct Case {
        float stat;
        float draw;  // 0..1, times 100
        float dmg;
        bool blocks;
    };
    const Case cases[] = {
        {100, 1, 10, true},    {100, 0.5f, 1, true},     {0, 0, 10, true},   {0, 0.001f, 10, false},
        {25, 0.25f, 10, true}, {25, 0.2501f, 10, false}, {100, 0, 0, false}, {100, 0, -5, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a true left by the case before cannot pass for this one's
        // result.
        unit->isBlock = false;
        block.stat = c.stat;
        random->Push(c.draw);
        block.Execute(unit, nullptr, c.dmg);
        EXPECT_EQ(unit->isBlock, c.blocks) << "stat " << c.stat << " draw " << c.draw << " dmg " << c.dmg;
        // Pushed draws wait in a queue, so a value left over here would be handed to the next case
        // in place of its own.
        if (c.dmg <= 0) Engine::Random::Value();  // nothing was drawn: drop the unused value
    }
    block.stat = 100;
    block.Execute(nullptr, nullptr, 10);  // no defender: nothing
}

// The attacker gets back 30% of the damage: a hit of 50 returns 15, taking it from 100 to 85. The
// steps build on each other, so the defender's health runs 100, 50, 70 after the heal, 60 and at
// last 50.
TEST_F(BattleTest, ReflectReturnsItsShareAndNeverOnHealsOrSpells) {
    PlayerBase* defender = Spawn(Enemy());
    PlayerBase* attacker = Spawn(Ally(), {0, 0, 3});
    Advance(1.1f);
    auto reflect = std::make_shared<ReflectStat>();
    reflect->trigger = SpecialTrigger::TakeDmg;
    reflect->stat = 30;
    defender->speSkills = {reflect};
    defender->TakeDamage(50, false, StatusIcon::NONE, nullptr, attacker);
    EXPECT_FLOAT_EQ(defender->currentHealth, 50);
    EXPECT_FLOAT_EQ(attacker->currentHealth, 85);
    defender->TakeDamage(-20, false, StatusIcon::NONE, nullptr, attacker);
    EXPECT_FLOAT_EQ(attacker->currentHealth, 85) << "a heal is not reflected";
    defender->TakeDamage(10, false, StatusIcon::NONE, nullptr, nullptr);
    EXPECT_FLOAT_EQ(attacker->currentHealth, 85) << "spell damage names no attacker";
    // Two reflecting units do not bounce a hit back and forth.
    attacker->speSkills = {reflect};
    // The attacker gets back 30% of 10, which is 3, so it drops from 85 to 82. If that returned
    // damage set off the attacker's own reflect, the defender would lose a further 0.9 and not end
    // at exactly 50.
    defender->TakeDamage(10, false, StatusIcon::NONE, nullptr, attacker);
    EXPECT_FLOAT_EQ(attacker->currentHealth, 82);
    EXPECT_FLOAT_EQ(defender->currentHealth, 50);
}

// The strength comes from the card's numbers, while trigger, frequency and duration come from the
// ability asset. The assets carry a stat of 99, so a copy that kept the asset's own value would
// show at once. Block lands in speSkills and the effect over time in speEffects.
TEST_F(BattleTest, AbilitiesComeFromTheCardAtThePlayersLevel) {
    CardData row = Card(CardType::Dino, 12, 80);
    SpecialAbi block;
    block.type = SpecialAbility::Block;
    block.baseStat = 10;
    block.upStatPerLevel = 5;
    block.baseSpecialAbiStat = Ability(SpecialAbiKind::BlockStat, SpecialTrigger::TakeDmg, 99);
    SpecialAbi fire;
    fire.type = SpecialAbility::Fire;
    fire.baseStat = 4;
    fire.baseSpecialAbiStat = Ability(SpecialAbiKind::EotStat, SpecialTrigger::Attack, 99, 0.5f, 2);
    SpecialAbi none;  // no asset: skipped
    row.stats.specials = {block, fire, none};
    config->collectionCard = {row};
    // At level 3 the block ability has taken two steps: 10 + (3 - 1) * 5 = 20. The same card gives
    // the enemy below 10, because the player's level is not applied to it.
    progress->levels[CardType::Dino] = 3;

    PlayerBase* ally = Spawn(Ally(TypeChar::Dino));
    ally->CalculateStats();
    ASSERT_EQ(ally->speSkills.size(), 1u);
    ASSERT_EQ(ally->speEffects.size(), 1u);
    EXPECT_FLOAT_EQ(ally->speSkills[0]->stat, 20) << "10 + two level steps of 5";
    EXPECT_EQ(ally->speSkills[0]->trigger, SpecialTrigger::TakeDmg);
    EXPECT_FLOAT_EQ(ally->speEffects[0]->stat, 4);
    EXPECT_FLOAT_EQ(ally->speEffects[0]->frequency, 0.5f);
    EXPECT_FLOAT_EQ(ally->speEffects[0]->duration, 2);
    // Holding the old copy keeps it alive, so the new one cannot be placed at the same address and
    // make the comparison below fail by chance.
    auto first = ally->speSkills[0];
    ally->CalculateStats();
    EXPECT_NE(ally->speSkills[0], first) << "fresh copies at every assignment";

    PlayerBase* enemy = Spawn(Enemy(TypeChar::Dino));
    enemy->CalculateStats();
    ASSERT_EQ(enemy->speSkills.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->speSkills[0]->stat, 10) << "an enemy's abilities are at level 1";
}

// The amount is cut down to a whole number, not rounded, so 3.9 gives three copies. The used unit
// leaves the side's list as they join, which is why the size goes from 1 to 3 and not to 4.
TEST_F(BattleTest, ANumberAbilityOfThreePointNineMakesThreeCopiesOnTheRing) {
    UnitTuning small = Ally(TypeChar::Bee);
    // Neighbours on a ring of radius 0.5 at 60 degree steps stand 0.5 apart, so units with a
    // radius of 0.1 have room there without touching.
    small.radius = 0.1f;
    small.height = 0.5f;
    PlayerBase* item = Spawn(small, {4, 0, 2});
    item->isBase = true;
    item->amountSword = 2;
    item->amountHpUp = 1;
    PlayerBase* templ = UnitTemplateBuilder::Build(small);
    Advance(1.1f);
    // Building the template does not put it on the side's list: only the spawned unit counts.
    ASSERT_EQ(battle->listPlayer.size(), 1u);

    NumberStat number;
    number.Execute(item, templ, 3.9f);
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "the replaced unit is hidden";
    ASSERT_EQ(battle->listPlayer.size(), 3u);
    std::vector<PlayerBase*> copies;
    // The position checks below rely on the list holding the copies in the order they were made.
    for (const auto& u : battle->listPlayer) copies.push_back(u.get());
    for (PlayerBase* copy : copies) {
        EXPECT_NE(copy, item);
        EXPECT_TRUE(copy->isPlusClone);
        EXPECT_TRUE(copy->isBase);
        EXPECT_EQ(copy->amountSword, 2);
        EXPECT_EQ(copy->amountHpUp, 1);
        EXPECT_EQ(copy->numChar, 1) << "same kind: one tier up";
        EXPECT_TRUE(copy->listEnemy.get() == &battle->listEnemy);
    }
    EXPECT_EQ(item->adj.size(), 3u);
    // The copies start at the centre and move outwards, so the ring is checked only after that
    // move has had time to end.
    Advance(0.3f);
    const Engine::Vec3 center(4, 0, 2);
    for (int i = 0; i < 3; ++i) {
        // The angle is measured from +z towards +x. Around (4, 0, 2), copy 0 stands at (4, 0,
        // 2.5), copy 1 at about (4.433, 0, 2.25) and copy 2 at about (4.433, 0, 1.75).
        const float a = static_cast<float>(i) * 60.f * Engine::kDeg2Rad;
        const Engine::Vec3 want = center + Engine::Vec3(std::sin(a) * 0.5f, 0, std::cos(a) * 0.5f);
        EXPECT_NEAR(glm::distance(copies[i]->transform().position(), want), 0, 1e-3f) << "copy " << i;
        EXPECT_TRUE(copies[i]->capsule->enabled());
    }
    EXPECT_NEAR(copies[0]->transform().position().z, 2.5f, 1e-3f) << "the first straight ahead";
}

// Steps of 60 degrees fill the circle with six places, indices 0 to 5. RingPosition answers with
// the centre itself for later indices, and CreateNumberChar starts no move for those copies.
TEST_F(BattleTest, CopiesPastTheSixthStayAtTheCentre) {
    for (int i = 0; i < 8; ++i) {
        const Engine::Vec3 p = NumberStat::RingPosition({1, 0, 1}, i);
        if (i <= 5)
            EXPECT_NEAR(glm::distance(p, Engine::Vec3(1, 0, 1)), 0.5f, 1e-5f) << i;
        else
            EXPECT_EQ(p, Engine::Vec3(1, 0, 1)) << i;
    }
    PlayerBase* item = Spawn(Ally(TypeChar::Human), {0, 0, 0});
    PlayerBase* templ = UnitTemplateBuilder::Build(Ally(TypeChar::Dino));
    auto copies = NumberStat::CreateNumberChar(item, templ, 8);
    ASSERT_EQ(copies.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // No frame has run since the copies were made, so even those with a move under way have
        // not left the centre.
        EXPECT_EQ(copies[i]->transform().position(), Engine::Vec3(0)) << "placed at the centre first";
        EXPECT_EQ(copies[i]->numChar, 0) << "another kind: tier 0";
        EXPECT_EQ(Engine::Tweens::IsTweening(&copies[i]->transform()), i <= 5) << i;
    }
}

// Nine distinct counts, so a count copied into another's place shows.
EquipmentCounts DistinctCounts() {
    EquipmentCounts c;
    c.amountShield = 1, c.amountSword = 2, c.amountScythe = 3, c.amountAxe = 4, c.amountHammer = 5;
    c.amountTrident = 6, c.amountEvolve = 7, c.amountHpUp = 8, c.amountLeatherArmor = 9;
    return c;
}

// The copies are of another kind than the used unit and start at tier 0, yet all nine counts must
// carry over, amountEvolve among them.
TEST_F(BattleTest, NumberCopiesKeepEveryEquipmentCountInItsPlace) {
    PlayerBase* item = Spawn(Ally(TypeChar::Human), {0, 0, 0});
    item->AssignEquipment(DistinctCounts());
    PlayerBase* templ = UnitTemplateBuilder::Build(Ally(TypeChar::Dino));
    auto copies = NumberStat::CreateNumberChar(item, templ, 2);
    ASSERT_EQ(copies.size(), 2u);
    for (PlayerBase* copy : copies) {
        EXPECT_EQ(copy->amountShield, 1);
        EXPECT_EQ(copy->amountSword, 2);
        EXPECT_EQ(copy->amountScythe, 3);
        EXPECT_EQ(copy->amountAxe, 4);
        EXPECT_EQ(copy->amountHammer, 5);
        EXPECT_EQ(copy->amountTrident, 6);
        EXPECT_EQ(copy->amountEvolve, 7);
        EXPECT_EQ(copy->amountHpUp, 8);
        EXPECT_EQ(copy->amountLeatherArmor, 9);
    }
}

// 0.9 is cut down to 0 copies, and the unit must then stay visible and on its side's list: hiding
// it with nothing in its place would lose it. A missing unit or a missing template has to end the
// same way.
TEST_F(BattleTest, ANumberBelowOneDoesNothing) {
    PlayerBase* item = Spawn(Ally());
    PlayerBase* templ = UnitTemplateBuilder::Build(Ally());
    NumberStat number;
    number.Execute(item, templ, 0.9f);
    number.Execute(nullptr, templ, 3);
    number.Execute(item, nullptr, 3);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(battle->listPlayer.size(), 1u);
}

}  // namespace
}  // namespace BattleTests
