// The circle's holding rules, acceptance of a card, the hex grid, the clone formations and the
// power preview.
#include <cmath>

#include "game/battle/circle/MagicCircle.h"
#include "game/battle/units/ModelByLevelCharacter.h"
#include "game/battle/units/SideIndex.h"
#include "tests/game/battle/MagicCircleTestKit.h"

namespace BattleTests {
namespace {

using Cell = std::pair<int, int>;

// Fixes the cell size at 0.75, the same figure the occupancy tests use as their threshold.
// Neighbouring cell centres are then 0.75 * sqrt(3) = 1.299 apart, so one clone in a cell never
// makes the next cell count as taken.
Engine::Vec3 Cell3(Engine::Vec3 origin, Cell c) {
    return MagicCircle::HexToWorld(origin, c, 0.75f);
}

// The tolerance of 1e-4 is finer than the three-decimal rounding of the grid, so a result left
// unrounded can still fail here.
void ExpectNear(Engine::Vec3 a, Engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(MagicCircleGrid, HexCellsAreRoundedToThreeDecimalsAndSqrtThreeCellsApart) {
    const Engine::Vec3 o(1, 0.5f, -2);
    ExpectNear(MagicCircle::HexToWorld(o, {0, 0}, 0.75f), o);
    ExpectNear(MagicCircle::HexToWorld(o, {1, 0}, 0.75f), o + Engine::Vec3(1.299f, 0, 0));
    // This is the case that shows the rounding: the raw x is 1.299 * (1 - 0.5) = 0.64952, which
    // rounds to 0.65. The two differ by about 0.0005, five times the tolerance. For cell (1, 0)
    // the raw 1.29904 would pass either way.
    ExpectNear(MagicCircle::HexToWorld(o, {1, -1}, 0.75f), o + Engine::Vec3(0.65f, 0, -1.125f));
    ExpectNear(MagicCircle::HexToWorld(o, {0, -1}, 0.75f), o + Engine::Vec3(-0.65f, 0, -1.125f));
    // A size of 1 and a second coordinate of 1 check both axes at once: x is sqrt(3) * (-2 + 0.5)
    // = -2.598 and z is 1.5 * 1.
    ExpectNear(MagicCircle::HexToWorld(o, {-2, 1}, 1.f), o + Engine::Vec3(-2.598f, 0, 1.5f));
}

TEST(MagicCircleGrid, OccupiedMeansStrictlyCloserThanTheThreshold) {
    const std::vector<Engine::Vec3> units{{0, 0, 0}, {3, 0, 0}};
    EXPECT_TRUE(MagicCircle::IsPositionOccupied({0.74f, 0, 0}, units, 0.75f));
    // 0.75 has an exact float value, so this really tests the boundary: a unit exactly at the
    // threshold leaves the position free.
    EXPECT_FALSE(MagicCircle::IsPositionOccupied({0.75f, 0, 0}, units, 0.75f));
    // The distance to the second unit is sqrt(0.25 + 0.25) = 0.707, so units after the first must
    // be looked at too.
    EXPECT_TRUE(MagicCircle::IsPositionOccupied({3, 0.5f, 0.5f}, units, 0.75f));
    EXPECT_FALSE(MagicCircle::IsPositionOccupied({1.5f, 0, 0}, {}, 0.75f));
}

TEST_F(CircleTest, PlusThreeOnALoneAllyFillsTheFirstThreeCellsAroundItsBase) {
    PlayerBase* ally = Base(Ally(), {2, 0, 1});
    Play(CardType::Plus_3, {2, 0, 1});
    const std::vector<PlayerBase*> allies = Units(battle->listPlayer);
    // The ally plus three clones. This has to be an ASSERT, because the loop below indexes up to
    // allies[3].
    ASSERT_EQ(allies.size(), 4u);
    EXPECT_EQ(allies[0], ally);
    const Engine::Vec3 o = ally->transform().position();
    // The order matters as well as the set: clone i must stand in cell i, so a change to the order
    // in which the ring is walked breaks this test.
    const Cell cells[] = {{1, 0}, {1, -1}, {0, -1}};
    for (int i = 0; i < 3; ++i) {
        PlayerBase* clone = allies[i + 1];
        ExpectNear(clone->transform().position(), Cell3(o, cells[i]));
        EXPECT_TRUE(clone->isPlusClone);
        EXPECT_FALSE(clone->isBase);
        EXPECT_EQ(clone->basePlayer.get(), ally);
        EXPECT_FALSE(clone->capsule->enabled()) << "switched back on only after the pop-in";
    }
    // The base lists its clones in the same order in which they joined the battle list, without
    // itself.
    EXPECT_EQ(Units(ally->adj), std::vector<PlayerBase*>(allies.begin() + 1, allies.end()));
    // The counter goes up once for the card, not once for each of the three clones.
    EXPECT_EQ(runner->timeUsePlus, 1);
    // Long enough for the pop-in to end. By then the clones must have full scale and a working
    // capsule.
    Advance(0.3f);
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(allies[i]->capsule->enabled());
        EXPECT_FLOAT_EQ(allies[i]->transform().localScale().x, 1);
    }
}

TEST_F(CircleTest, AnOccupiedCellIsSkippedAndTheCountIsStillMet) {
    PlayerBase* ally = Base(Ally(), {0, 0, 0});
    // Cell (1, 0) is at (1.299, 0, 0). The neighbour below is sqrt(0.09 + 0.09) = 0.42 from it,
    // which takes the cell, and about 2.2 from the circle's centre at x = -0.6.
    const Engine::Vec3 first = Cell3({0, 0, 0}, {1, 0});
    // Stands within 0.75 of cell (1, 0), outside the circle.
    PlayerBase* neighbour = Spawn(Ally(), first + Engine::Vec3(0.3f, 0, 0.3f));
    Play(CardType::Plus_3, {-0.6f, 0, 0}, 0.5f);
    const std::vector<PlayerBase*> clones = Units(ally->adj);
    ASSERT_EQ(clones.size(), 3u);
    // The walk drops (1, 0) and goes one cell further, to (-1, 0), rather than making only two
    // clones.
    const Cell cells[] = {{1, -1}, {0, -1}, {-1, 0}};
    for (int i = 0; i < 3; ++i) ExpectNear(clones[i]->transform().position(), Cell3({0, 0, 0}, cells[i]));
    // The ally, the neighbour and three clones. A neighbour wrongly held by the circle would have
    // added clones of its own.
    EXPECT_EQ(battle->listPlayer.size(), 5u);
    (void)neighbour;
}

// The free cells come from a grid of the allies' positions; in the check mode every cell is also
// asked of the walk over them, and a crowd on a lattice (many cells taken, some on the threshold)
// finds no disagreement.
TEST_F(CircleTest, TheFormationsFreeCellsAgreeWithTheWalkInACrowd) {
    PlayerBase* ally = Base(Ally(), {0, 0, 0});
    std::vector<Engine::Vec3> others;
    // The lattice step equals the occupancy threshold, so points can fall right on the limit. It
    // runs over x from -4.5 to 4.5 and z from -2.25 to 6.75, and leaving out each diagonal where x
    // + z divides by 3 opens the gaps.
    for (int x = -6; x <= 6; ++x)
        for (int z = -6; z <= 6; ++z) {
            const Engine::Vec3 p(x * 0.75f, 0, 2.25f + z * 0.75f);
            if (glm::length(p) < 2.f || (x + z) % 3 == 0) continue;  // clear of the circle, gaps left
            Spawn(Ally(), p);
            others.push_back(p);
        }
    // The mode and counters are reached through static calls, not through the fixture, so the
    // counters are reset here to count this card's queries alone.
    SideIndex::SetMode(SideIndex::Mode::Check);
    SideIndex::ResetCounters();
    Play(CardType::Plus_6, {-0.6f, 0, 0}, 0.5f);
    // Both counters are copied before the mode changes, and the mode is set back before the first
    // ASSERT. A failing ASSERT returns from the test at once and would otherwise leave the check
    // mode on for later tests.
    const uint64_t checked = SideIndex::checkedQueries(), mismatches = SideIndex::mismatches();
    SideIndex::SetMode(SideIndex::Mode::Index);
    EXPECT_EQ(mismatches, 0u);
    // Six clones need at least six free cells. A count above six shows that rejected cells went
    // through the comparison as well, not just the accepted ones.
    EXPECT_GT(checked, 6u) << "taken cells were asked too";
    const std::vector<PlayerBase*> clones = Units(ally->adj);
    ASSERT_EQ(clones.size(), 6u);
    // Checks the outcome once more without the grid, using the positions noted while spawning.
    for (PlayerBase* clone : clones)
        EXPECT_FALSE(MagicCircle::IsPositionOccupied(clone->transform().position(), others, 0.75f));
}

TEST_F(CircleTest, PlusOnACloneGathersAroundItsBase) {
    PlayerBase* ally = Base(Ally(), {0, 0, 0});
    Play(CardType::Plus_1, {0, 0, 0}, 0.5f);
    ASSERT_EQ(ally->adj.size(), 1u);
    PlayerBase* clone = ally->adj[0].get();
    // Until the pop-in is over the clone's capsule is off, so the second card has to wait before
    // it is played on the clone.
    Advance(0.3f);
    Play(CardType::Plus_3, clone->transform().position(), 0.4f);
    const std::vector<PlayerBase*> group = Units(ally->adj);
    // The first clone and three new ones all belong to the original ally. Had the clone become a
    // base itself, the ally would still have a single entry here.
    ASSERT_EQ(group.size(), 4u);
    // (1, 0) holds the first clone; the next free cells around the base follow.
    const Cell cells[] = {{1, -1}, {0, -1}, {-1, 0}};
    for (int i = 0; i < 3; ++i) {
        ExpectNear(group[i + 1]->transform().position(), Cell3({0, 0, 0}, cells[i]));
        EXPECT_EQ(group[i + 1]->basePlayer.get(), ally);
    }
}

TEST_F(CircleTest, MultiplyByTwoMakesOneCopyWithTheSameGearTierModelAndScale) {
    // Level 6 lies exactly on the second entry of modelLevels below, which makes the model
    // comparison sensitive to the level and not only to the unit kind.
    progress->levels[CardType::Dino] = 6;
    UnitTuning dino = Ally(TypeChar::Dino);
    dino.modelLevels = {1, 6, 11};
    PlayerBase* unit = Base(dino, {0, 0, 0});
    unit->numChar = 1;
    unit->SwordUp(true, 0);
    unit->SwordUp(true, 0);
    unit->ShieldUp(true, 0);
    unit->EquipArmor(0, true);
    unit->amountHpUp = 1;
    unit->SetModel(CardType::Dino);
    // A scale other than 1 shows that the copy takes it from the unit it was made from; a copy
    // left at the usual scale of 1 would fail at the end.
    unit->transform().SetLocalScale(Engine::Vec3(1.3f));
    Play(CardType::x_x_2, {0, 0, 0}, 0.5f);
    const std::vector<PlayerBase*> allies = Units(battle->listPlayer);
    ASSERT_EQ(allies.size(), 2u);
    PlayerBase* copy = allies[1];
    EXPECT_EQ(copy->typeChar, TypeChar::Dino);
    // Unlike the clones of a plus card, a multiply copy is not marked as a plus clone, though it
    // points back to its source through basePlayer in the same way.
    EXPECT_FALSE(copy->isPlusClone);
    EXPECT_EQ(copy->basePlayer.get(), unit);
    EXPECT_EQ(copy->amountSword, 2);
    EXPECT_EQ(copy->amountShield, 1);
    EXPECT_EQ(copy->amountLeatherArmor, 1);
    EXPECT_EQ(copy->amountHpUp, 1);
    EXPECT_EQ(copy->numChar, 1);
    // Both pointers are checked first, as the next line dereferences them.
    ASSERT_TRUE(copy->modelByLevelCharacter && unit->modelByLevelCharacter);
    EXPECT_EQ(copy->modelByLevelCharacter->curModel->name, unit->modelByLevelCharacter->curModel->name);
    ExpectNear(copy->transform().position(), Cell3({0, 0, 0}, {1, 0}));
    Advance(0.5f);
    EXPECT_NEAR(copy->transform().localScale().x, unit->transform().localScale().x, 1e-4f);
    // The line above would also pass if both units had changed alike, so this one pins the value
    // to the 1.3 set at the start.
    EXPECT_NEAR(copy->transform().localScale().x, 1.3f, 1e-3f);
    EXPECT_TRUE(links.Has("sfx evolve"));
}

// Multiplying by three adds two copies per unit: 2 + 2 * 2 = 6 allies. The two sources carry
// different gear, so a copy credited to the wrong source shows up in the amounts.
TEST_F(CircleTest, MultiplyByThreeOverTwoAlliesCopiesEachTwice) {
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    PlayerBase* b = Base(Ally(), {0.6f, 0, 0});
    a->SwordUp(true, 0);
    b->AxeUp(true, 0);
    Play(CardType::x_x_3, {0.3f, 0, 0}, 0.6f);
    EXPECT_EQ(battle->listPlayer.size(), 6u);
    ASSERT_EQ(a->adj.size(), 2u);
    ASSERT_EQ(b->adj.size(), 2u);
    for (const auto& c : a->adj) EXPECT_EQ(c->amountSword, 1);
    for (const auto& c : b->adj) EXPECT_EQ(c->amountAxe, 1);
}

struct HoldCase {
    CardType card;
    bool held;
};

class GolemHold : public CircleTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(GolemHold, AnEnemyGolemIsHeldOnlyBySpellsThatHitBosses) {
    Base(Enemy(TypeChar::Golem), {0, 0, 0});
    HandCard* card = Deal(GetParam().card);
    Press(card, {0, 0, 0});
    // The hold list is read between the press and the release, because the release plays the card.
    EXPECT_EQ(circle->listHold.size(), GetParam().held ? 1u : 0u);
    card->OnPointerUp();
}

// The split is not between spells and other cards: Ufo is a spell and still does not hold the
// golem.
INSTANTIATE_TEST_SUITE_P(Cards, GolemHold,
                         ::testing::Values(HoldCase{CardType::Tnt, true}, HoldCase{CardType::Poison, true},
                                           HoldCase{CardType::Meteor, true},
                                           HoldCase{CardType::Chicken, false}, HoldCase{CardType::Ufo, false},
                                           HoldCase{CardType::Sword, false},
                                           HoldCase{CardType::x_d_2, false}));

TEST_F(CircleTest, AnAllyGolemIsHeldByAnyCard) {
    Base(Ally(TypeChar::Golem), {0, 0, 0});
    // Chicken is one of the cards that do not hold an enemy golem, so here it is the unit's side
    // that decides.
    HandCard* card = Deal(CardType::Chicken);
    Press(card, {0, 0, 0});
    EXPECT_EQ(circle->listHold.size(), 1u);
    card->OnPointerUp();
}

TEST_F(CircleTest, VerifyCardBossRefusesBossSensitiveCardsOverAnEnemyBossKind) {
    PlayerBase* golem = Base(Enemy(TypeChar::Golem), {5, 0, 0});
    PlayerBase* allyGolem = Base(Ally(TypeChar::Golem), {7, 0, 0});
    PlayerBase* human = Base(Enemy(), {9, 0, 0});
    PlayerBase* boss = Base(Enemy(TypeChar::Boss), {11, 0, 0});
    // The lists are built by hand and passed in, so the check is tested apart from what the circle
    // would hold. In withGolem the golem comes second, so looking at the first unit alone would
    // not be enough.
    const UnitList withGolem{human, golem}, allyOnly{allyGolem, human}, withBoss{boss};
    struct Case {
        CardType card;
        const UnitList* hold;
        bool ok;
    } cases[] = {
        {CardType::Chicken, &withGolem, false}, {CardType::Sword, &withGolem, true},
        {CardType::Chicken, &allyOnly, true},   {CardType::x_d_2, &withBoss, false},
        {CardType::Plus_3_M, &withBoss, false}, {CardType::Tnt, &withBoss, true},
        {CardType::Ufo, &withGolem, false},     {CardType::Plus_3, &withGolem, true},
    };
    // This rule and the holding rule differ: Sword is accepted over a list with an enemy golem,
    // although the circle does not pick up that golem for it.
    for (const Case& c : cases) EXPECT_EQ(circle->VerifyCardBoss(c.card, *c.hold), c.ok) << ToString(c.card);
}

TEST_F(CircleTest, LeavingTheCircleReleasesTheUnit) {
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    PlayerBase* b = Base(Ally(), {4, 0, 0});
    HandCard* card = Deal(CardType::Sword);
    Press(card, {0, 0, 0}, 0.5f);
    EXPECT_EQ(Held(), std::vector<PlayerBase*>{a});
    circle->transform().SetPosition({4, 0, 0});
    // The hold list follows the circle as frames run, so moving the transform needs a few steps
    // before the list is read.
    Step(2);
    EXPECT_EQ(Held(), std::vector<PlayerBase*>{b});
    card->OnPointerUp();
    // The card acts on what is held at the release, not on what was held at the press.
    EXPECT_EQ(b->amountSword, 1);
    EXPECT_EQ(a->amountSword, 0);
}

// Both allies are 0.5 from the centre. A later unit must be strictly closer to replace the one
// found first, which keeps the choice stable.
TEST_F(CircleTest, OnEqualDistancesTheFirstHeldIsNearest) {
    PlayerBase* a = Base(Ally(), {-0.5f, 0, 0});
    Base(Ally(), {0.5f, 0, 0});
    HandCard* card = Deal(CardType::Sword);
    Press(card, {0, 0, 0});
    ASSERT_EQ(circle->listHold.size(), 2u);
    EXPECT_EQ(circle->NearestHeld(), a);
    card->OnPointerUp();
}

TEST_F(CircleTest, PreviewOfAnAmountCardUsesThePlainTemplateOfTheNearestSide) {
    SetHeroBuffs(4, 50);
    PlayerBase* plain = BattleTemplates::Get().prefabPlayer.get();
    // One unit's power is rounded first and then multiplied by the card's amount. With a power of
    // 10.4 a card of minus two would show -20, not -21.
    const float buffed = std::nearbyint(plain->GetBuffedPower());
    ASSERT_GT(buffed, 0);
    Base(Ally(), {0, 0, 0});
    HandCard* minus = Deal(CardType::Plus_2_M);
    Press(minus, {0, 0, 0});
    auto [ally, enemy] = circle->CalculateChangePower();
    EXPECT_FLOAT_EQ(ally, -2 * buffed);
    EXPECT_FLOAT_EQ(enemy, 0);
    minus->OnPointerUp();

    Base(Enemy(), {6, 0, 0});
    HandCard* plus = Deal(CardType::Plus_3);
    Press(plus, {6, 0, 0});
    std::tie(ally, enemy) = circle->CalculateChangePower();
    EXPECT_FLOAT_EQ(ally, 0);
    // The enemy side is reckoned from base power, so the hero buffs set above must not show in
    // this figure.
    EXPECT_FLOAT_EQ(enemy, 3 * std::nearbyint(BattleTemplates::Get().prefabEnemy->GetBasePower()));
    plus->OnPointerUp();
}

TEST_F(CircleTest, PreviewIsZeroWithNothingHeld) {
    HandCard* card = Deal(CardType::Sword);
    Press(card, {0, 0, 0});
    EXPECT_EQ(circle->CalculateChangePower(), (std::pair<float, float>{0, 0}));
    card->OnPointerUp();
}

TEST_F(CircleTest, PreviewOfMultiplyAndEquipmentCardsSumsPerSide) {
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    PlayerBase* e = Base(Enemy(), {0.6f, 0, 0});
    Advance(1.1f);
    HandCard* card = Deal(CardType::x_x_3);
    Press(card, {0.3f, 0, 0}, 0.6f);
    auto [ally, enemy] = circle->CalculateChangePower();
    // The preview is the change, not the new total: a unit of power 10 under a times-three card
    // goes to 30, which is shown as 20.
    EXPECT_FLOAT_EQ(ally, a->GetPower() * 2);
    EXPECT_FLOAT_EQ(enemy, e->GetPower() * 2);
    // Changing the type on the card being dragged keeps the same units held and moves the preview
    // to its equipment branch.
    circle->currentCard->cardType = CardType::Sword;
    std::tie(ally, enemy) = circle->CalculateChangePower();
    EXPECT_FLOAT_EQ(ally, std::nearbyint(a->CalculateUpPower(CardType::Sword)));
    EXPECT_FLOAT_EQ(enemy, std::nearbyint(e->CalculateUpPower(CardType::Sword)));
    card->OnPointerUp();
}

TEST_F(CircleTest, PreviewOfADivideCardIsThePowerOfTheUnitsItTakesAway) {
    std::vector<PlayerBase*> enemies;
    for (int i = 0; i < 3; ++i) enemies.push_back(Base(Enemy(), {0.3f * i, 0, 0}));
    Base(Enemy(), {9, 0, 0});
    Base(Ally(), {-9, 0, 0});
    Base(Ally(), {-12, 0, 0});
    Advance(1.1f);
    HandCard* card = Deal(CardType::x_d_2);
    Press(card, {0.3f, 0, 0}, 1.2f);
    ASSERT_EQ(circle->listHold.size(), 3u);
    auto [ally, enemy] = circle->CalculateChangePower();
    EXPECT_FLOAT_EQ(ally, 0);
    // Three held units divided by two leave 3 / 2 = 1, so two go. The first one held stays, and
    // the loss is shown as a negative number. The enemy at x = 9 is outside the circle and does
    // not enter the division.
    EXPECT_FLOAT_EQ(enemy, -(enemies[1]->GetPower() + enemies[2]->GetPower()));
    card->OnPointerUp();
}

}  // namespace
}  // namespace BattleTests
