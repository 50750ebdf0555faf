// Base stats from the card, the full computation, evolve multipliers, power and its previews.
#include "game/battle/units/CardBuffs.h"
#include "game/util/Utility.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

class UnitStatsTest : public BattleTest {
protected:
    // The expected numbers below are built from these cards: Dino 12 attack and 80 health, Sword
    // +5 and +10, Shield +20 health, Evolve x1.5 and x2, Tnt 40 attack.
    void SetUp() override {
        BattleTest::SetUp();
        config->collectionCard = {Card(CardType::Dino, 12, 80), Card(CardType::Sword, 5, 10),
                                  Card(CardType::Shield, 0, 20), Card(CardType::Evolve, 1.5f, 2),
                                  Card(CardType::Tnt, 40, 0)};
    }
    // Returns a reference to the live config list, so a card pushed during a test is seen by the
    // next call.
    const std::vector<CardData>& List() const { return config->collectionCard; }
};

TEST_F(UnitStatsTest, BaseStatsGrowWithTheModelTier) {
    struct Case {
        bool isBot;
        int numChar;
        bool sameKindBase;
        float atkBefore, hpBefore;
        float atk, hp;
    };
    // Tier 2 for an ally gives 12 x 3 = 36 and 80 x 3 = 240. The enemy at numChar 3 gets two cards
    // on top of what it had: 100 + 2 x 12 = 124 and 200 + 2 x 80 = 360. The starting values of 1
    // for allies show that the card replaces them, while those of 100 and 200 show that an enemy
    // of the same kind adds to them.
    const Case cases[] = {
        {false, 0, false, 1, 1, 12, 80},      // ally: card values
        {false, 2, false, 1, 1, 36, 240},     // ally at tier 2: three times
        {true, 3, true, 100, 200, 124, 360},  // enemy from a base of its kind: adds numChar - 1 cards
        {true, 0, true, 100, 200, 100, 200},  // ... nothing at tier 0
        {true, 4, false, 100, 200, 12, 80},   // enemy from a base of another kind: the card, tier 0
    };
    PlayerBase* dinoBase = Spawn(Enemy(TypeChar::Dino));
    PlayerBase* otherBase = Spawn(Enemy(TypeChar::Spider));
    for (const Case& c : cases) {
        PlayerBase* unit = Spawn(c.isBot ? Enemy(TypeChar::Dino) : Ally(TypeChar::Dino));
        unit->numChar = c.numChar;
        unit->atkBase = c.atkBefore;
        unit->hpBase = c.hpBefore;
        // Allies are left without a base here; the kind of the base matters just for the enemy
        // rows.
        if (c.isBot) unit->basePlayer = c.sameKindBase ? dinoBase : otherBase;
        unit->AssignBaseStat(List(), false);
        EXPECT_FLOAT_EQ(unit->atkBase, c.atk) << "numChar " << c.numChar << " bot " << c.isBot;
        EXPECT_FLOAT_EQ(unit->hpBase, c.hp) << "numChar " << c.numChar << " bot " << c.isBot;
        // A base of another kind also resets the tier, here from 4 to 0, so a later computation
        // cannot multiply the card by a tier earned elsewhere.
        if (c.isBot && !c.sameKindBase) {
            EXPECT_EQ(unit->numChar, 0);
        }
    }
    // An enemy without a base keeps its template or roster values.
    PlayerBase* roster = Spawn(Enemy(TypeChar::Dino));
    // Values unlike the card's 12 and 80, so that a card wrongly applied would show.
    roster->atkBase = 7;
    roster->hpBase = 70;
    roster->AssignBaseStat(List(), false);
    EXPECT_FLOAT_EQ(roster->atkBase, 7);
    EXPECT_FLOAT_EQ(roster->hpBase, 70);
}

TEST_F(UnitStatsTest, EquipmentAndHeroBuffsAddInTableOrder) {
    SetHeroBuffs(3, 15);
    PlayerBase* unit = Spawn(Ally(TypeChar::Dino));
    // Attack is 12 + 2 x 5 + 3 = 25. Health is 80 + 2 x 10 + 20 + 15 = 135, since a sword brings
    // health as well.
    unit->amountSword = 2;
    unit->amountShield = 1;
    unit->CalculateStats();
    // The base stays the bare card value; equipment and hero buffs go into the live stats. That
    // lets the computation be repeated without adding them twice.
    EXPECT_FLOAT_EQ(unit->atkBase, 12);
    EXPECT_FLOAT_EQ(unit->damage, 25);
    EXPECT_FLOAT_EQ(unit->currentHealth, 135);
    EXPECT_FLOAT_EQ(unit->maxHP, 135);
    // An enemy gets no hero buffs.
    PlayerBase* enemy = Spawn(Enemy(TypeChar::Dino));
    enemy->amountSword = 2;
    enemy->amountShield = 1;
    // An enemy with no basePlayer does not take the card's numbers, so they are given by hand to
    // make the two units comparable. Without the hero's 3 and 15 the results are 12 + 10 = 22 and
    // 80 + 20 + 20 = 120.
    enemy->atkBase = 12;
    enemy->hpBase = 80;
    enemy->CalculateStats();
    EXPECT_FLOAT_EQ(enemy->damage, 22);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 120);
}

TEST_F(UnitStatsTest, EvolveMultipliesAndPowerDividesBack) {
    PlayerBase* unit = Spawn(Ally(TypeChar::Dino));
    // Evolves add up linearly: two give 2 x 1.5 = 3 for attack, where compounding would give 2.25.
    // For health both ways give 4, so the attack multiplier is the one that tells them apart. The
    // live stats become 12 x 3 = 36 and 80 x 4 = 320.
    unit->amountEvolve = 2;
    unit->CalculateStats();
    EXPECT_FLOAT_EQ(unit->multiAtk, 3);
    EXPECT_FLOAT_EQ(unit->multiHp, 4);
    EXPECT_FLOAT_EQ(unit->damage, 36);
    EXPECT_FLOAT_EQ(unit->currentHealth, 320);
    // CalculatePower takes the stats before evolving and the multipliers apart from them. GetPower
    // therefore has to divide the live 36 and 320 back to 12 and 80, or the multipliers would
    // count twice.
    const float expected =
        Utility::CalculatePower(12, 80, unit->critChange, unit->critDmg, unit->attackCoolDown, 3, 4);
    EXPECT_FLOAT_EQ(unit->GetPower(), expected);
    // With no evolves the multipliers must fall back to 1, not to 0 x 1.5 = 0, which would wipe
    // out the stats and make the division in GetPower impossible.
    unit->amountEvolve = 0;
    unit->CalculateStats();
    EXPECT_FLOAT_EQ(unit->multiAtk, 1);
    EXPECT_FLOAT_EQ(unit->multiHp, 1);
}

TEST_F(UnitStatsTest, PowerOfTheWorkedExample) {
    PlayerBase* unit = Spawn(Ally());
    // The live fields are written directly, with no stat computation afterwards that would
    // overwrite them.
    unit->damage = 10;
    unit->currentHealth = 100;
    unit->critChange = 1;
    unit->critDmg = 100;
    unit->attackCoolDown = 1;
    EXPECT_NEAR(unit->GetPower(), 30.1f, 1e-4f);
    // Halving currentHealth while maxHP is untouched lowers the power by 10, which shows that
    // GetPower reads the current health.
    unit->currentHealth = 50;
    EXPECT_NEAR(unit->GetPower(), 20.1f, 1e-4f) << "the live power falls with health";
}

TEST_F(UnitStatsTest, AFullComputationRestoresAWoundedUnit) {
    PlayerBase* unit = Spawn(Ally(TypeChar::Dino));
    unit->CalculateStats();
    unit->TakeDamage(50, false, StatusIcon::NONE, nullptr, nullptr);
    // The wound has to land first, 80 - 50 = 30, or the return to 80 below would prove nothing.
    ASSERT_FLOAT_EQ(unit->currentHealth, 30);
    unit->CalculateStats();
    EXPECT_FLOAT_EQ(unit->currentHealth, 80);
}

TEST_F(UnitStatsTest, TheSpellPreviewOfADeadlyTntIsMinusTheWholePower) {
    PlayerBase* unit = Spawn(Ally(TypeChar::Dino));
    unit->CalculateStats();
    // Health equal to the attack is the boundary: 40 - 40 leaves nothing, so the unit counts as
    // dead and the preview is the loss of its whole power.
    unit->currentHealth = 40;  // the TNT's attack
    EXPECT_FLOAT_EQ(unit->CalculateUpPower(CardType::Tnt), -unit->GetPower());
    unit->currentHealth = 100;
    // A unit that survives is valued at 100 - 40 = 60 health with its other stats unchanged. The
    // multipliers are 1 because it has no evolves.
    const float after = Utility::CalculatePower(unit->damage, 60, unit->critChange, unit->critDmg,
                                                unit->attackCoolDown, 1, 1);
    EXPECT_NEAR(unit->CalculateUpPower(CardType::Tnt), after - unit->GetPower(), 1e-3f);
}

TEST_F(UnitStatsTest, PreviewsOfEquipmentEvolveAndUnitCards) {
    PlayerBase* unit = Spawn(Ally(TypeChar::Dino));
    unit->CalculateStats();
    const float now = unit->GetPower();
    const float c = unit->critChange, d = unit->critDmg, t = unit->attackCoolDown;
    // The sword preview uses 12 + 5 = 17 attack and 80 + 10 = 90 health, without equipping
    // anything.
    EXPECT_NEAR(unit->CalculateUpPower(CardType::Sword), Utility::CalculatePower(17, 90, c, d, t, 1, 1) - now,
                1e-3f);
    // Evolve leaves the stats at 12 and 80 and changes just the two multipliers, from 1 and 1 to
    // 1.5 and 2.
    EXPECT_NEAR(unit->CalculateUpPower(CardType::Evolve),
                Utility::CalculatePower(12, 80, c, d, t, 1.5f, 2) - now, 1e-3f);
    // These cards give no power preview: the result is exactly 0, not a small difference.
    EXPECT_FLOAT_EQ(unit->CalculateUpPower(CardType::Plus_2), 0);
    EXPECT_FLOAT_EQ(unit->CalculateUpPower(CardType::x_x_3), 0);
    EXPECT_FLOAT_EQ(unit->CalculateUpPower(CardType::HpUp), 0);
    // Another kind's card: that kind's numbers; its own card at its tier: no change.
    config->collectionCard.push_back(Card(CardType::Spider, 7, 30));
    // The other kind is valued with crit 0, crit damage 100 and an interval of 1, not with the
    // crit and interval of the unit it would replace.
    EXPECT_NEAR(unit->CalculateUpPower(CardType::Spider),
                Utility::CalculatePower(7, 30, 0, 100, 1, 1, 1) - now, 1e-3f);
    EXPECT_NEAR(unit->CalculateUpPower(CardType::Dino), 0, 1e-3f);
    // Tier 1 doubles the card, 12 x 2 = 24. The preview of the unit's own card has to apply the
    // same tier, or it would show a loss for a unit that has grown.
    unit->numChar = 1;
    unit->CalculateStats();
    EXPECT_FLOAT_EQ(unit->damage, 24);
    EXPECT_NEAR(unit->CalculateUpPower(CardType::Dino), 0, 1e-3f);
}

TEST_F(UnitStatsTest, TheNumberAbilityOfAUnitCardScalesItsPreview) {
    CardData bee = Card(CardType::Bee, 5, 20);
    SpecialAbi number;
    number.type = SpecialAbility::Number;
    // The count is 3 plus 1 for each level above the first. At level 3 an ally gets 3 + 2 = 5,
    // while an enemy stays at the base 3 because card levels are the player's.
    number.baseStat = 3;
    number.upStatPerLevel = 1;
    number.baseSpecialAbiStat = Ability(SpecialAbiKind::NumberStat, SpecialTrigger::ApplyCard, 3);
    bee.stats.specials = {number};
    config->collectionCard.push_back(bee);
    progress->levels[CardType::Bee] = 3;  // bonus 2 for an ally
    PlayerBase* unit = Spawn(Ally(TypeChar::Dino));
    unit->CalculateStats();
    const float now = unit->GetPower();
    // The power of a single unit of the card. The preview multiplies it by the count and then
    // subtracts the present power once.
    const float one = Utility::CalculatePower(5, 20, 0, 100, 1, 1, 1);
    EXPECT_NEAR(unit->CalculateUpPower(CardType::Bee), 5 * one - now, 1e-3f);
    PlayerBase* enemy = Spawn(Enemy(TypeChar::Dino));
    enemy->CalculateStats();
    EXPECT_NEAR(enemy->CalculateUpPower(CardType::Bee), 3 * one - enemy->GetPower(), 1e-3f);
}

TEST_F(UnitStatsTest, AKindWithoutACardKeepsItsTemplateNumbers) {
    // The fixture's list has no card for Human, so the stats must come from the template, and a
    // talent of 20 attack speed is the single hero bonus in play.
    auto hero = std::make_shared<DataHero>();
    CardHeroConfig speed;
    speed.cardType = CardHeroType::AtkSpeed;
    speed.nameCard = "Haste";
    speed.baseStat = 20;
    hero->listCardHeroConfig = {speed};
    hero->Init();
    DataContainer::Instance()->listData = {hero};
    progress->talents = {{CardHeroType::AtkSpeed, "Haste", true, 1}};

    UnitTuning t = Ally(TypeChar::Human);
    t.atkBase = 9;
    t.hpBase = 90;
    t.atkSpeed = 100;
    PlayerBase* unit = Spawn(t);
    unit->FirstAssignStat();
    // First assignment takes the talent off, 100 - 20 = 80, and the full computation adds it
    // again, 80 + 20 = 100. The two steps belong together: dropping one of them would leave the
    // unit 20 too slow or too fast.
    EXPECT_FLOAT_EQ(unit->baseAtkSpd, 80) << "a non-base ally loses the hero's attack speed here";
    EXPECT_FLOAT_EQ(unit->damage, 9);
    EXPECT_FLOAT_EQ(unit->currentHealth, 90);
    unit->CalculateStats();
    EXPECT_FLOAT_EQ(unit->atkSpeed, 100) << "and gets it back from the full computation";
    EXPECT_FLOAT_EQ(unit->atkBase, 9);

    PlayerBase* base = Spawn(t);
    // A base skips the subtraction, so its base speed stays 100. The flag must be set before
    // FirstAssignStat reads it.
    base->isBase = true;
    base->FirstAssignStat();
    EXPECT_FLOAT_EQ(base->baseAtkSpd, 100);

    // The talent is the player's: an enemy minion (no base, no clone, no card) keeps its speed.
    UnitTuning e = Enemy(TypeChar::Human);
    // Low on purpose: taking the talent off would leave 10, and adding it would give 50, so either
    // mistake shows against 30.
    e.atkSpeed = 30;
    PlayerBase* minion = Spawn(e);
    minion->FirstAssignStat();
    minion->CalculateStats();
    EXPECT_FLOAT_EQ(minion->baseAtkSpd, 30);
    EXPECT_FLOAT_EQ(minion->atkSpeed, 30);
    EXPECT_GT(minion->attackCoolDown, 0) << "it still attacks";
}

TEST_F(UnitStatsTest, TheAttackIntervalFollowsAttackSpeedAndTheClipFollowsTheInterval) {
    UnitTuning t = Ally();
    t.meleeClipLength = 0.6f;
    PlayerBase* unit = Spawn(t);
    // The interval is 100 / 125 = 0.8 seconds. The 0.6 second clip then plays at 0.6 / 0.8 = 0.75
    // speed, so that one swing fills one interval.
    unit->atkSpeed = 125;
    unit->UpdateAttackInterval();
    EXPECT_FLOAT_EQ(unit->attackCoolDown, 0.8f);
    EXPECT_FLOAT_EQ(unit->anim->GetFloat("attackSpeed"), 0.75f);
}

TEST_F(UnitStatsTest, FirstAssignmentRunsOnceAndSetsTheTimers) {
    config->fireRate = 3;
    PlayerBase* unit = Spawn(Ally(TypeChar::Dino));
    // The assignment is due one second after Init; 0.9 and then 1.1 seconds bracket it without
    // depending on the exact frame.
    Advance(0.9f);
    EXPECT_FALSE(unit->firstStatCal) << "a second after Init";
    Advance(0.2f);
    ASSERT_TRUE(unit->firstStatCal);
    EXPECT_FLOAT_EQ(unit->damage, 12);
    // The attack timer starts at a full interval, so it can be set only after the interval itself
    // has been computed.
    EXPECT_FLOAT_EQ(unit->timerAttack, unit->attackCoolDown);
    EXPECT_FLOAT_EQ(unit->lastTimeSpawn, 0.25f);
    // A mark: if the second call did its work again, damage would return to 12.
    unit->damage = 1;
    unit->FirstAssignStat();
    EXPECT_FLOAT_EQ(unit->damage, 1);
}

}  // namespace
}  // namespace BattleTests
