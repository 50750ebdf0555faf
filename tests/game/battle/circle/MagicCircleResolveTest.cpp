// What releasing a card over the circle does: refusals, the amount, divide, equipment, evolve,
// cannon, ability and transformation cards, and the closing steps.
#include "engine/physics/CapsuleCollider.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/units/NumberStat.h"
#include "game/data/ModelSwitcher.h"
#include "game/services/Analytics.h"
#include "tests/game/battle/MagicCircleTestKit.h"

namespace BattleTests {
namespace {

// Adds to the shared circle fixture what shows the outcome of a release: a template for the
// collect effect, which accepted cards leave on units, and the drag hint, which a refusal switches
// on.
class CircleResolve : public CircleTest {
protected:
    Engine::GameObject* collect = nullptr;
    Engine::GameObject* hint = nullptr;

    // The base set-up has to run first, because the runner used at the end comes from it. The hint
    // starts switched off, so finding it active later means a refusal showed it.
    void SetUp() override {
        CircleTest::SetUp();
        collect = Engine::GameObject::CreateTemplate("CollectCard");
        BattleTemplates::Get().effectCollectCard = collect;
        hint = Engine::GameObject::Create("DragToUnit");
        hint->SetActive(false);
        runner->dragToUnit = &hint->transform();
    }
    // Counts the collect effects hanging directly under a unit. They are recognised by name, as a
    // copy of the template carries the suffix \"(Clone)\".
    static int Collects(PlayerBase* u) {
        int n = 0;
        for (Engine::Transform* child : u->transform().children())
            n += child->gameObject()->name == "CollectCard(Clone)";
        return n;
    }
    // Compares by identity and not by type, so another card of the same type in the hand does not
    // count.
    bool InHand(HandCard* card) const {
        for (const auto& c : runner->listCard)
            if (c.get() == card) return true;
        return false;
    }
};

TEST_F(CircleResolve, ACardReleasedOverNothingShowsTheHintAndStaysInTheHand) {
    Base(Ally(), {5, 0, 0});
    HandCard* card = Deal(CardType::Sword);
    // The ally stands 5 units away and the reach is 0.5, so nothing is held at the release.
    Play(card, {0, 0, 0}, 0.5f);
    EXPECT_TRUE(hint->activeSelf());
    // The hint is moved to where the card was let go, not to the ally at x 5.
    EXPECT_FLOAT_EQ(hint->transform().position().x, 0);
    EXPECT_TRUE(InHand(card));
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_TRUE(circle->listHold.empty());
}

TEST_F(CircleResolve, AnEquipmentCardNearestToAnEnemyIsRefusedEvenWithAlliesHeld) {
    PlayerBase* enemy = Base(Enemy(), {0, 0, 0});
    PlayerBase* ally = Base(Ally(), {1.2f, 0, 0});
    HandCard* card = Deal(CardType::Sword);
    // Both units are within reach of x 0.2, the enemy at 0.2 and the ally at 1.0. The nearest one
    // decides whether the card is accepted, so the enemy spoils it for the ally.
    Press(card, {0.2f, 0, 0}, 1.5f);
    // Makes sure the refusal comes from the nearest unit and not from an empty hold.
    ASSERT_EQ(circle->listHold.size(), 2u);
    card->OnPointerUp();
    EXPECT_EQ(ally->amountSword, 0);
    EXPECT_EQ(enemy->amountSword, 0);
    EXPECT_TRUE(InHand(card));
    EXPECT_TRUE(hint->activeSelf());
    // A refusal empties the hold as well, so these units are not carried over to the next card.
    EXPECT_TRUE(circle->listHold.empty());
    EXPECT_EQ(Collects(ally), 0);
}

TEST_F(CircleResolve, ABossSensitiveCardOverAnEnemyBossKindIsRefused) {
    PlayerBase* golem = Base(Enemy(TypeChar::Golem), {0, 0, 0});
    PlayerBase* human = Base(Enemy(), {1, 0, 0});
    HandCard* card = Deal(CardType::Plus_1_M);
    Press(card, {1, 0, 0}, 0.5f);
    // The golem is out of reach of the hold; a held one comes from a spell card switched mid-drag.
    circle->listHold.emplace_back(golem);
    card->OnPointerUp();
    // A removal takes effect when its shrink ends, so an immediate check would pass even if the
    // card had been accepted. The wait gives a wrong removal time to show.
    Advance(0.3f);
    EXPECT_TRUE(Listed(battle->listEnemy, human));
    EXPECT_TRUE(InHand(card));
}

TEST_F(CircleResolve, MinusTwoOverFiveHeldRemovesTheFirstTwoThatEntered) {
    std::vector<PlayerBase*> enemies;
    // The row runs from x 0 to 4.4, so a press at 2.2 with a reach of 3 holds all five. The ally
    // at z -8 keeps the other side from being empty without being held.
    for (int i = 0; i < 5; ++i) enemies.push_back(Base(Enemy(), {1.1f * i, 0, 0}));
    Base(Ally(), {0, 0, -8});
    HandCard* card = Deal(CardType::Plus_2_M);
    Press(card, {2.2f, 0, 0}, 3.f);
    // The order of the hold matters and not just its content, because this card takes units from
    // the front of it.
    ASSERT_EQ(Held(), enemies);
    card->OnPointerUp();
    EXPECT_EQ(battle->listEnemy.size(), 5u) << "removed only when the shrink ends";
    Advance(0.3f);
    EXPECT_EQ(Units(battle->listEnemy), (std::vector<PlayerBase*>{enemies[2], enemies[3], enemies[4]}));
    EXPECT_FALSE(enemies[0]->gameObject()->activeSelf());
    EXPECT_FALSE(enemies[1]->gameObject()->activeSelf());
    // The use is counted in timeUsePlus although the card takes units away.
    EXPECT_EQ(runner->timeUsePlus, 1);
    EXPECT_FALSE(InHand(card));
}

TEST_F(CircleResolve, DivideKeepsNOverFactorAndTakesTheLastHeld) {
    // Three enemies and two allies on the field, so no side is down to its last unit.
    std::vector<PlayerBase*> e;
    for (int i = 0; i < 5; ++i) e.push_back(Base(Enemy(), {3.f * i, 0, 10}));
    Base(Ally(), {0, 0, -10});
    Base(Ally(), {3, 0, -10});
    // The first n enemies as a hold, passed straight to the calculation without playing a card.
    auto hold = [&](int n) { return UnitList(e.begin(), e.begin() + n); };
    using V = std::vector<PlayerBase*>;
    // Whole division gives the number that stays: 5 / 2 keeps 2, so three go, listed from the last
    // held backwards. In the same way 3 / 2 and 3 / 3 both keep one.
    EXPECT_EQ(MagicCircle::DivideRemovals(hold(5), 2), (V{e[4], e[3], e[2]}));
    EXPECT_EQ(MagicCircle::DivideRemovals(hold(3), 2), (V{e[2], e[1]}));
    EXPECT_EQ(MagicCircle::DivideRemovals(hold(3), 3), (V{e[2], e[1]}));
    EXPECT_EQ(MagicCircle::DivideRemovals(hold(1), 3), (V{e[0]}));
    // 2 / 3 rounds down to 0, yet one of the two stays, while a single held unit, as in the line
    // above, is taken.
    EXPECT_EQ(MagicCircle::DivideRemovals(hold(2), 3), (V{e[1]}));
    // A side down to its last unit: keep grows past what is held, so nothing goes.
    battle->listPlayer.resize(1);
    // The held units are enemies while it is the player side that has one unit left, so the side
    // that is running out need not be the one under the circle.
    EXPECT_TRUE(MagicCircle::DivideRemovals(hold(1), 3).empty());
    EXPECT_TRUE(MagicCircle::DivideRemovals(hold(2), 3).empty());
}

TEST_F(CircleResolve, DivideByTwoOverThreeHeldRemovesTheLastTwoAndLeavesTheGroupList) {
    std::vector<PlayerBase*> enemies;
    for (int i = 0; i < 3; ++i) enemies.push_back(Base(Enemy(), {1.1f * i, 0, 0}));
    PlayerBase* far = Base(Enemy(), {0, 0, 12});
    Base(Ally(), {0, 0, -8});
    Base(Ally(), {3, 0, -8});
    // The group list of the first enemy includes that enemy itself, so after the card it should
    // still hold one entry and not be empty.
    for (PlayerBase* u : enemies) battle->listEnemy.front()->adj.emplace_back(u);
    // A reach of 2 around x 1.1 covers the row from 0 to 2.2 but not the enemy at z 12. Three held
    // divided by two keeps one, the first that entered.
    Play(CardType::x_d_2, {1.1f, 0, 0}, 2.f);
    Advance(0.1f);
    EXPECT_EQ(Units(battle->listEnemy), (std::vector<PlayerBase*>{enemies[0], far}));
    EXPECT_FALSE(enemies[1]->gameObject()->activeSelf());
    EXPECT_FALSE(enemies[2]->gameObject()->activeSelf());
    // The removed units must leave the group list too, or the survivor would go on referring to
    // units that are switched off.
    EXPECT_EQ(Units(enemies[0]->adj), std::vector<PlayerBase*>{enemies[0]});
}

TEST_F(CircleResolve, ADinoCardOverTwoAlliesAndAnEnemyTurnsAllThree) {
    PlayerBase* a1 = Base(Ally(), {0, 0, 0});
    PlayerBase* a2 = Base(Ally(), {1.1f, 0, 0});
    PlayerBase* e = Base(Enemy(), {2.2f, 0, 0});
    Base(Enemy(), {0, 0, 15});
    // The nearest unit is the first ally, 0.3 away, and the reach of 2.5 still takes in the enemy
    // 1.9 away. The enemy at z 15 is out of reach and keeps its kind.
    Play(CardType::Dino, {0.3f, 0, 0}, 2.5f);
    const auto allies = Units(battle->listPlayer);
    ASSERT_EQ(allies.size(), 2u);
    for (PlayerBase* u : allies) {
        EXPECT_EQ(u->typeChar, TypeChar::Dino);
        EXPECT_FALSE(u->isBot);
    }
    bool enemyDino = false;
    // Looks through the whole side, so the test does not depend on where in the list the new unit
    // is put.
    for (PlayerBase* u : Units(battle->listEnemy)) enemyDino |= u->typeChar == TypeChar::Dino && u->isBot;
    EXPECT_TRUE(enemyDino);
    EXPECT_EQ(battle->listEnemy.size(), 2u);
    // A transformation swaps the unit for another object, so pointers taken before the card refer
    // to units that are now switched off.
    for (PlayerBase* old : {a1, a2, e}) EXPECT_FALSE(old->gameObject()->activeSelf());
    // The sound is played once per transformed unit, not once per card.
    EXPECT_EQ(links.Count("sfx dino"), 3);
}

TEST_F(CircleResolve, TheCollectEffectLandsOnTheTransformedUnit) {
    PlayerBase* old = Base(Ally(), {0, 0, 0});
    Base(Enemy(), {0, 0, 15});
    Play(CardType::Dino, {0, 0, 0}, 0.5f);
    // Fetched again after the card, because the pointer taken before it refers to the replaced
    // unit.
    PlayerBase* dino = battle->listPlayer.front().get();
    ASSERT_EQ(dino->typeChar, TypeChar::Dino);
    EXPECT_EQ(Collects(dino), 1);
    EXPECT_EQ(Collects(old), 0) << "the old unit went back to the pool without it";
}

// Plays the same card in three situations: over an enemy it turns the target, over an ally it is
// refused, and over an ally it is accepted after all when the enemy side has nobody it could turn.
TEST_F(CircleResolve, AChickenIsACurseForTheEnemyOnly) {
    const struct {
        bool onEnemy;
        bool enemyCursable;  // the other side's unit is of a kind a chicken can turn
        bool turned;
    } cases[] = {{true, true, true}, {false, true, false}, {false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onEnemy         ? "over an enemy"
                     : c.enemyCursable ? "over an ally"
                                       : "over an ally, only skeletons");
        PlayerBase* target = Base(c.onEnemy ? Enemy() : Ally(), {0, 0, 0});
        // Stands 20 units off, out of reach. It is there so that both sides have a unit and so
        // that its kind can decide the third case.
        PlayerBase* otherSide = Base(c.onEnemy ? Ally() : Enemy(), {0, 0, 20});
        // With no enemy a chicken could ever turn, a refusal would keep the card in the hand for good.
        if (!c.enemyCursable) otherSide->typeChar = TypeChar::Skeleton;
        HandCard* card = Deal(CardType::Chicken);
        Play(card, {0, 0, 0}, 0.5f);
        // The target is switched off exactly when it was replaced, so one comparison covers the
        // accepted and the refused cases.
        EXPECT_EQ(!target->gameObject()->activeSelf(), c.turned);
        const UnitList& side = c.onEnemy ? battle->listEnemy : battle->listPlayer;
        ASSERT_EQ(side.size(), 1u);
        EXPECT_EQ(side.front()->typeChar == TypeChar::Chicken, c.turned);
        EXPECT_EQ(InHand(card), !c.turned) << "a refused card stays in the hand";
        EXPECT_EQ(hint->activeSelf(), !c.turned);
        // The cases share one battle, so units, lists, hand and hint are put back by hand.
        // Otherwise the next case would find the old units at the origin and perhaps a refused
        // card in the hand.
        for (PlayerBase* u : Units(battle->listPlayer)) u->gameObject()->SetActive(false);
        for (PlayerBase* u : Units(battle->listEnemy)) u->gameObject()->SetActive(false);
        battle->listPlayer.clear();
        battle->listEnemy.clear();
        runner->listCard.clear();
        hint->SetActive(false);
        (void)otherSide;
    }
}

TEST_F(CircleResolve, LeatherArmourPicksItsPieceByTheCardsTier) {
    struct Case {
        int level;
        int piece;
    } cases[] = {{5, 0}, {6, 1}, {1, 0}, {11, 2}};
    // The expected pieces fit tiers of five levels, (level - 1) / 5 in whole numbers: levels 1 and
    // 5 give 0, level 6 gives 1 and level 11 gives 2. The cases sit on the edges of the tiers.
    for (const Case& c : cases) {
        progress->levels[CardType::LeatherArmor] = c.level;
        PlayerBase* u = Base(Ally(), {0, 0, 0});
        Play(CardType::LeatherArmor, {0, 0, 0}, 0.5f);
        ModelComponent* parts = u->curModelComponent.get();
        ASSERT_TRUE(parts);
        // Checks the whole set, so a piece left on beside the right one fails too.
        for (int i = 0; i < static_cast<int>(parts->armors.size()); ++i)
            EXPECT_EQ(parts->armors[i]->activeSelf(), i == c.piece) << "level " << c.level << " piece " << i;
        EXPECT_EQ(u->amountLeatherArmor, 1);
        // Takes the unit off the field, so the next level is tried on a fresh one with no piece
        // chosen yet.
        u->gameObject()->SetActive(false);
        battle->listPlayer.clear();
    }
}

// Pairs a card with the counter it should raise, through a pointer to member. Iron armour shares
// the counter of leather armour. No counter appears twice in the table, so 1 is the right count in
// each round although the same two units are used throughout.
TEST_F(CircleResolve, EquipmentAndHealthCardsCountOnEveryHeldAlly) {
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    PlayerBase* b = Base(Ally(), {1.1f, 0, 0});
    const struct {
        CardType card;
        int PlayerBase::*count;
    } cases[] = {{CardType::Shield, &PlayerBase::amountShield},
                 {CardType::Sword, &PlayerBase::amountSword},
                 {CardType::Axe, &PlayerBase::amountAxe},
                 {CardType::Hammer, &PlayerBase::amountHammer},
                 {CardType::Scythe, &PlayerBase::amountScythe},
                 {CardType::Trident, &PlayerBase::amountTrident},
                 {CardType::HpUp, &PlayerBase::amountHpUp},
                 {CardType::IronArmor, &PlayerBase::amountLeatherArmor}};
    for (const auto& c : cases) {
        // Released midway between the two allies, 0.55 from both, so the reach of 1.2 holds the
        // pair.
        Play(c.card, {0.55f, 0, 0}, 1.2f);
        EXPECT_EQ(a->*c.count, 1) << ToString(c.card);
        EXPECT_EQ(b->*c.count, 1) << ToString(c.card);
    }
    // One effect for each of the eight cards, all still attached to the unit.
    EXPECT_EQ(Collects(a), 8);
}

TEST_F(CircleResolve, SkeletonChangesNothingButStillLeavesTheHand) {
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    Advance(1.1f);
    const float power = a->GetPower();
    HandCard* card = Deal(CardType::Skeleton);
    Play(card, {0, 0, 0}, 0.5f);
    EXPECT_EQ(a->typeChar, TypeChar::Human);
    EXPECT_FLOAT_EQ(a->GetPower(), power);
    // The card counts as accepted although it alters neither kind nor power: it leaves its effect,
    // goes out of the hand and is switched off.
    EXPECT_EQ(Collects(a), 1);
    EXPECT_FALSE(InHand(card));
    EXPECT_FALSE(card->gameObject()->activeSelf());
    // Two frames in, the unit is visibly larger than its normal size; 0.3 s later it must be back
    // at 1, so the pulse leaves no lasting growth.
    Step(2);
    EXPECT_GT(a->transform().localScale().x, 1.01f) << "the pulse";
    Advance(0.3f);
    EXPECT_NEAR(a->transform().localScale().x, 1, 1e-3f);
}

TEST_F(CircleResolve, EveryAcceptedCardIsReportedWithThePlayersLevelOfIt) {
    progress->levels[CardType::Sword] = 7;
    Base(Ally(), {0, 0, 0});
    // Counts the waiting events that carry the card's name and the level set above, so a report
    // with another level would not be found.
    auto reported = [] {
        int n = 0;
        for (const auto& e : Analytics::PendingEvents()) n += e.Name == "Sword_used_level_7";
        return n;
    };
    // The test compares with this count and not with zero, so events already waiting do not
    // disturb it.
    const int before = reported();
    Play(CardType::Sword, {0, 0, 0}, 0.5f);
    EXPECT_EQ(reported(), before + 1);
    // Released far from the ally, so nothing is held and the card is refused.
    Play(CardType::Sword, {9, 0, 9}, 0.5f);
    EXPECT_EQ(reported(), before + 1) << "a refused card is not reported";
}

TEST_F(CircleResolve, AUnitThatDiesOrLeavesWhileHeldGetsNothing) {
    PlayerBase* dying = Base(Ally(), {0, 0, 0});
    PlayerBase* living = Base(Ally(), {1.1f, 0, 0});
    PlayerBase* pooled = Base(Ally(), {-1.1f, 0, 0});
    HandCard* card = Deal(CardType::Sword);
    Press(card, {0, 0, 0}, 1.5f);
    ASSERT_EQ(circle->listHold.size(), 3u);
    // Both units were in the hold at the press and drop out before the release, one by dying and
    // one by being switched off.
    dying->Dead();
    pooled->gameObject()->SetActive(false);
    Step();
    card->OnPointerUp();
    // The remaining ally still gets its sword, so units that drop out do not spoil the card for
    // the rest.
    EXPECT_EQ(living->amountSword, 1);
    EXPECT_EQ(dying->amountSword, 0);
    EXPECT_EQ(pooled->amountSword, 0);
}

TEST_F(CircleResolve, AUnitEnteringAgainIsHeldOnce) {
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    HandCard* card = Deal(CardType::Sword);
    Press(card, {0, 0, 0}, 0.5f);
    // Switching the capsule off and on again under the circle makes the unit enter a second time
    // during one drag.
    a->capsule->SetEnabled(false);
    Step();
    a->capsule->SetEnabled(true);
    Step(2);
    // A second entry in the hold would give the unit two swords from one card, which the count
    // after the release would show.
    EXPECT_EQ(circle->listHold.size(), 1u);
    card->OnPointerUp();
    EXPECT_EQ(a->amountSword, 1);
}

TEST_F(CircleResolve, ASpellCardLeavesNoCollectEffect) {
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    PlayerBase* e = Base(Enemy(), {1.1f, 0, 0});
    Play(CardType::Tnt, {0.5f, 0, 0}, 1.2f);
    // Both sides are summed, since the two units are within reach and neither may carry the
    // effect.
    EXPECT_EQ(Collects(a) + Collects(e), 0);
    // Shows that the card was really played; without this a refusal would also leave no effects
    // and pass.
    EXPECT_TRUE(links.Has("sfx TNT"));
}

TEST_F(CircleResolve, EvolveGrowsTheUnitAndItsReach) {
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(a->capsule.get());
    ASSERT_TRUE(capsule);
    // Read before the card, as the expected values are multiples of these. The factor 1.7142857 is
    // 1.8 * 2 / 2.1, the same as the final scale checked at the end.
    const float height = capsule->height, radius = capsule->radius, range = a->attackRange;
    Play(CardType::Evolve, {0, 0, 0}, 0.5f);
    EXPECT_EQ(a->amountEvolve, 1);
    EXPECT_NEAR(capsule->height, height * 1.7142857f, 1e-4f);
    EXPECT_NEAR(capsule->radius, radius * 1.7142857f, 1e-4f);
    EXPECT_NEAR(a->attackRange, range * 1.7142857f, 1e-4f);
    EXPECT_EQ(runner->timeUseEvolve, 1);
    // Capsule and range have changed by the time the release is over, while the visible size grows
    // over time and is checked after half a second.
    Advance(0.5f);
    EXPECT_NEAR(a->transform().localScale().x, 1.8f * 2 / 2.1f, 0.02f);
}

TEST_F(CircleResolve, TheCannonJoinsTheGroupBehindAnAllyBase) {
    PlayerBase* a = Base(Ally(), {1, 0, 3});
    Play(CardType::Cannon, {1, 0, 3}, 0.5f);
    // The cannon belongs to the ally's group: it is in that ally's list, points back to it as its
    // base and is not a base itself.
    ASSERT_EQ(a->adj.size(), 1u);
    PlayerBase* cannon = a->adj[0].get();
    EXPECT_EQ(cannon->typeChar, TypeChar::Cannon);
    EXPECT_EQ(cannon->basePlayer.get(), a);
    EXPECT_FALSE(cannon->isBase);
    // The capsule stays off while the cannon moves to its place and is on again once it stands
    // there.
    EXPECT_FALSE(cannon->capsule->enabled());
    Advance(0.3f);
    const Engine::Vec3 at = cannon->transform().position();
    // The ally is at x 1, z 3, so the cannon ends one unit to the side and two behind it.
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.z, 1, 1e-4f);
    EXPECT_TRUE(cannon->capsule->enabled());
    EXPECT_TRUE(links.Has("sfx cannon"));
}

TEST_F(CircleResolve, TheBeeCardRunsItsApplyCardNumberAbility) {
    // The card data must be in the configuration before the card is played, as the number of bees
    // is taken from its special entry.
    CardData bee = Card(CardType::Bee, 5, 50);
    bee.maxLv = 20;
    SpecialAbi number;
    number.type = SpecialAbility::Number;
    number.baseStat = 2;
    // At card level 2 this gives 2 + 1 * (2 - 1) = 3, the number of bees counted below.
    number.upStatPerLevel = 1;
    number.baseSpecialAbiStat = Ability(SpecialAbiKind::NumberStat, SpecialTrigger::ApplyCard, 0);
    bee.stats.specials.push_back(number);
    config->collectionCard.push_back(bee);
    progress->levels[CardType::Bee] = 2;
    UnitTuning beeTuning = Ally(TypeChar::Bee);
    beeTuning.name = "BeeSource";
    // The bees are made from this template, so it has to be in place before the card is released.
    BattleTemplates::Get().prefabBeeP = UnitTemplateBuilder::Build(beeTuning);
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    Play(CardType::Bee, {0, 0, 0}, 0.5f);
    // 2 + one level step of growth.
    int bees = 0;
    for (PlayerBase* u : Units(battle->listPlayer)) bees += u->typeChar == TypeChar::Bee;
    EXPECT_EQ(bees, 3);
    // The unit the card was played on is no longer listed, so the three bees stand in its place
    // and are not added to it.
    EXPECT_FALSE(Listed(battle->listPlayer, a));
    EXPECT_TRUE(links.Has("sfx bee"));
}

TEST_F(CircleResolve, TheLastCardStartsCombatOneSecondLater) {
    Base(Ally(), {0, 0, 0});
    // With a unit on both sides, combat can start here just because the hand is empty, and not
    // because a side is.
    Base(Enemy(), {0, 0, 10});
    EnterStrategy();
    HandCard* card = Deal(CardType::Sword);
    Play(card, {0, 0, 0}, 0.5f);
    EXPECT_TRUE(runner->listCard.empty());
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    // Checked on both sides of the one-second mark: still Strategy after 0.9 s and Combat by 1.1
    // s.
    Advance(0.9f);
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    Advance(0.2f);
    EXPECT_EQ(battle->currentState(), GameState::Combat);
}

TEST_F(CircleResolve, ACardLeftInTheHandKeepsTheStrategyPhase) {
    Base(Ally(), {0, 0, 0});
    Base(Enemy(), {0, 0, 10});
    EnterStrategy();
    HandCard* other = Deal(CardType::Shield);
    Play(CardType::Sword, {0, 0, 0}, 0.5f);
    // Longer than the one-second delay after a last card, so a start that was wrongly scheduled
    // would have happened by now.
    Advance(1.5f);
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    EXPECT_TRUE(InHand(other));
}

TEST_F(CircleResolve, ACardThatFindsASideEmptyStartsCombatAtOnce) {
    PlayerBase* ally = Base(Ally(), {0, 0, 0});
    PlayerBase* enemy = Base(Enemy(), {0, 0, 10});
    EnterStrategy();
    HandCard* left = Deal(CardType::Shield);
    // A Sword over the ally while the enemy has just fallen (its blast came before the release).
    Press(Deal(CardType::Sword), ally->transform().position(), 0.5f);
    // The enemy falls between press and release, so the hold was made while both sides still had
    // units and the release finds one side empty.
    enemy->TakeDamage(1000, false, StatusIcon::NONE, nullptr, nullptr);
    ASSERT_TRUE(battle->listEnemy.empty());
    circle->currentCard->OnPointerUp();
    // No time passes between the release and this check, unlike the delay after a last card, and
    // the Shield still in the hand does not hold the start back.
    EXPECT_EQ(battle->currentState(), GameState::Combat);
    EXPECT_FALSE(left->gameObject()->activeSelf()) << "cards left in the hand are hidden";
    // The card still does its work on the held ally before the fight begins.
    EXPECT_EQ(ally->amountSword, 1);
}

}  // namespace
}  // namespace BattleTests
