// Transformation cards: the new unit's kind, side, tier, group role, gear and list membership, and
// the Chicken and Fox variants.
#include "game/battle/units/UnitTransformation.h"
#include "tests/game/battle/MagicCircleTestKit.h"

namespace BattleTests {
namespace {

class TransformTest : public CircleTest {
protected:
    // Plays the card on the unit's spot and returns the unit of the same side now standing there,
    // or null. The position is taken before the card is played, as the old unit leaves the field.
    // If nothing was transformed, the old unit itself is still found, so callers check the kind or
    // the list as well.
    PlayerBase* TurnAt(CardType card, PlayerBase* u) {
        const Engine::Vec3 at = u->transform().position();
        Play(card, at, 0.3f);
        PlayerBase* found = nullptr;
        // The old unit may be back in the pool by now. It is deactivated rather than destroyed, so
        // its side can still be read.
        const UnitList& side = u->isBot ? battle->listEnemy : battle->listPlayer;
        // The match is within a thousandth of a unit, so a test must keep other units of that side
        // off the spot; with several matches the last in the list wins.
        for (const auto& r : side)
            if (r && glm::distance(r->transform().position(), at) < 1e-3f) found = r.get();
        return found;
    }
};

// Uses no fixture: the parameters are static and need neither a world nor a battle.
TEST(UnitTransformationParams, EveryTransformationCardHasItsKindAndLook) {
    struct Row {
        CardType card;
        TypeChar kind;
        const char* sound;
        bool idle;
        float pop, settle;
    } rows[] = {
        {CardType::Dino, TypeChar::Dino, "dino", false, 1.1f, 1},
        {CardType::Turtle, TypeChar::Turtle, "Turtle", true, 1.1f, 1},
        {CardType::Zombie, TypeChar::Zombie, "zombie", false, 1.6f, 1.5f},
        {CardType::ArcherWood, TypeChar::ArcherWood, "Bow", false, 1, 1},
        {CardType::Archer, TypeChar::Archer, "Bow", false, 1.6f, 1.5f},
        {CardType::SpiderGwen, TypeChar::SpiderGwen, "gun", false, 1.6f, 1.5f},
        {CardType::KnightHorse, TypeChar::KnightHorse, nullptr, true, 1.1f, 1},
        {CardType::Fox, TypeChar::Fox, "fox", true, 0, 0},
    };
    for (const Row& r : rows) {
        const TransformCardParams* p = UnitTransformation::Params(r.card);
        // Fatal, since the row is dereferenced below; a card without parameters yields null.
        ASSERT_TRUE(p) << ToString(r.card);
        EXPECT_EQ(p->kind, r.kind);
        // One row has no sound. Both sides must agree on that before the strings are compared.
        EXPECT_EQ(p->sound == nullptr, r.sound == nullptr);
        if (p->sound && r.sound) {
            EXPECT_STREQ(p->sound, r.sound);
        }
        EXPECT_EQ(p->idleTrigger, r.idle);
        EXPECT_FLOAT_EQ(p->popIn, r.pop);
        EXPECT_FLOAT_EQ(p->settle, r.settle);
    }
    int count = 0;
    // Each true adds 1, so this counts the transformation cards among the values 0 to 58. A card
    // added to or dropped from the set changes the total, and a value above 58 would go uncounted
    // until the bound is raised.
    for (int v = 0; v <= 58; ++v) count += UnitTransformation::IsTransformCard(static_cast<CardType>(v));
    EXPECT_EQ(count, 20);
    EXPECT_FALSE(UnitTransformation::IsTransformCard(CardType::Skeleton));
    EXPECT_FALSE(UnitTransformation::IsTransformCard(CardType::Sword));
}

// The tier goes up by one when the card matches the unit's kind, 2 + 1 = 3, and starts again at 0
// when the kind changes, however high it was.
TEST_F(TransformTest, ADinoOnATierTwoDinoGivesTierThreeAndOnAHumanTierZero) {
    PlayerBase* dino = Base(Ally(TypeChar::Dino), {0, 0, 0});
    dino->numChar = 2;
    // Far enough from the dino to be out of reach of the first card. Had that card turned the
    // human too, the second would find a Dino and raise its tier above 0.
    PlayerBase* human = Base(Ally(), {4, 0, 0});
    human->numChar = 2;
    PlayerBase* d = TurnAt(CardType::Dino, dino);
    PlayerBase* h = TurnAt(CardType::Dino, human);
    ASSERT_TRUE(d && h);
    EXPECT_EQ(d->typeChar, TypeChar::Dino);
    EXPECT_EQ(d->numChar, 3);
    EXPECT_EQ(h->typeChar, TypeChar::Dino);
    EXPECT_EQ(h->numChar, 0);
}

TEST_F(TransformTest, TheNewUnitTakesThePlaceGearProgressAndListOfTheOld) {
    PlayerBase* u = Base(Ally(), {1, 0, 2});
    // An angle other than the default, so that a rotation that was not copied would show.
    u->transform().SetEulerAngles({0, 30, 0});
    u->SwordUp(true, 0);
    u->ShieldUp(true, 0);
    u->amountHpUp = 2;
    u->amountEvolve = 1;
    // Progress and the counts are set to different values where possible, so a field copied into
    // the wrong place is noticed.
    u->upgradeProgress = 4;
    PlayerBase* n = TurnAt(CardType::Turtle, u);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->typeChar, TypeChar::Turtle);
    EXPECT_NEAR(n->transform().eulerAngles().y, 30, 1e-3f);
    EXPECT_EQ(n->amountSword, 1);
    EXPECT_EQ(n->amountShield, 1);
    EXPECT_EQ(n->amountHpUp, 2);
    EXPECT_EQ(n->amountEvolve, 1);
    EXPECT_EQ(n->upgradeProgress, 4);
    EXPECT_TRUE(n->isBase);
    EXPECT_TRUE(Listed(battle->listPlayer, n));
    // Old and new are swapped in one go: leaving the old unit listed would keep a pooled, inactive
    // unit in the battle.
    EXPECT_FALSE(Listed(battle->listPlayer, u));
    EXPECT_FALSE(u->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_TRUE(links.Has("sfx Turtle"));
    // Pops in from nothing to 1.1, then settles at 1.
    EXPECT_NEAR(n->transform().localScale().x, 0, 1e-3f);
    // Sampled near the top of the pop, hence the wider tolerance. At 0.82 seconds in total the
    // scale has settled and is checked tightly.
    Advance(0.52f);
    EXPECT_NEAR(n->transform().localScale().x, 1.1f, 0.02f);
    Advance(0.3f);
    EXPECT_NEAR(n->transform().localScale().x, 1, 1e-3f);
}

TEST_F(TransformTest, ADragonOnAnEnemyBaseWithThreeClonesBecomesTheirBase) {
    PlayerBase* base = Base(Enemy(), {0, 0, 0});
    std::vector<PlayerBase*> clones;
    for (int i = 0; i < 3; ++i) {
        PlayerBase* c = Spawn(Enemy(), {3.f + 1.2f * i, 0, 0});
        c->basePlayer = base;
        // The group is linked from both ends, the clone's basePlayer and the base's adj, because
        // the new base has to take over the members.
        base->adj.emplace_back(c);
        clones.push_back(c);
    }
    // Called directly rather than through TurnAt, so just the base is changed; the dragon is then
    // looked up by kind.
    UnitTransformation::Transform(base, CardType::Dragon);
    PlayerBase* dragon = nullptr;
    for (PlayerBase* u : Units(battle->listEnemy))
        if (u->typeChar == TypeChar::Dragon) dragon = u;
    ASSERT_TRUE(dragon);
    EXPECT_TRUE(dragon->isBot);
    EXPECT_TRUE(dragon->isBase);
    // The clones must be pointed at the dragon, or they would go on following a unit that is back
    // in the pool.
    for (PlayerBase* c : clones) EXPECT_EQ(c->basePlayer.get(), dragon);
    // Three clones and the dragon: the old base left the list as the new one came in.
    EXPECT_EQ(battle->listEnemy.size(), 4u);
}

TEST_F(TransformTest, AChickenOnAnEquippedEnemyCarriesNothing) {
    PlayerBase* e = Base(Enemy(), {0, 0, 0});
    // Three different kinds of gear, so that dropping one kind and keeping another would fail the
    // sum below.
    e->SwordUp(true, 0);
    e->AxeUp(true, 0);
    e->EquipArmor(0, true);
    PlayerBase* chicken = TurnAt(CardType::Chicken, e);
    ASSERT_TRUE(chicken);
    EXPECT_EQ(chicken->typeChar, TypeChar::Chicken);
    EXPECT_TRUE(chicken->isBot);
    // Fixed numbers for the chicken, not derived from the enemy or its equipment.
    EXPECT_FLOAT_EQ(chicken->atkBase, 10);
    EXPECT_FLOAT_EQ(chicken->hpBase, 1);
    EXPECT_EQ(chicken->amountSword + chicken->amountAxe + chicken->amountLeatherArmor, 0);
    EXPECT_TRUE(Listed(battle->listEnemy, chicken));
    EXPECT_FALSE(Listed(battle->listPlayer, chicken));
    EXPECT_FALSE(Listed(battle->listEnemy, e));
    // The new unit is appended at the end of the list, not put in the old one's slot.
    EXPECT_EQ(battle->listEnemy.back().get(), chicken);
    // listEnemy is the list of a unit's opponents. It has to match the side, or a transformed
    // enemy would attack its own.
    EXPECT_EQ(chicken->listEnemy.get(), &battle->listPlayer);
    // Read straight after the card: a unit that pops in would still be near scale 0 here.
    EXPECT_FLOAT_EQ(chicken->transform().localScale().x, 1) << "no pop-in";
}

TEST_F(TransformTest, AFoxKeepsItsSideAndItsCapsule) {
    PlayerBase* a = Base(Ally(), {0, 0, 0});
    // Unlike the chicken, the fox keeps the gear, so one hammer must carry over.
    a->HammerUp(true, 0);
    PlayerBase* fox = TurnAt(CardType::Fox, a);
    ASSERT_TRUE(fox);
    EXPECT_EQ(fox->typeChar, TypeChar::Fox);
    EXPECT_EQ(fox->amountHammer, 1);
    EXPECT_TRUE(fox->capsule->enabled());
    EXPECT_TRUE(Listed(battle->listPlayer, fox));
    EXPECT_FALSE(Listed(battle->listPlayer, a));
    EXPECT_EQ(fox->listEnemy.get(), &battle->listEnemy);
}

TEST_F(TransformTest, AnArcherOnAMeleeUnitIsRangedWithTheArchersReach) {
    PlayerBase* melee = Base(Ally(), {0, 0, 0});
    melee->attackRange = 1;
    PlayerBase* archer = TurnAt(CardType::Archer, melee);
    ASSERT_TRUE(archer);
    EXPECT_TRUE(archer->isRanged);
    // The archer's own reach of 6 replaces the melee unit's 1; keeping the old reach would leave a
    // shooter that has to walk up to its target.
    EXPECT_FLOAT_EQ(archer->attackRange, 6);

    UnitTuning gunner = Ally();
    gunner.isRanged = true;
    gunner.attackRange = 9;
    PlayerBase* ranged = Base(gunner, {5, 0, 0});
    PlayerBase* dino = TurnAt(CardType::Dino, ranged);
    ASSERT_TRUE(dino);
    // The reverse case: a kind that brings no reach of its own here keeps the ranged flag and the
    // 9 of the unit it came from.
    EXPECT_TRUE(dino->isRanged);
    EXPECT_FLOAT_EQ(dino->attackRange, 9);
}

TEST_F(TransformTest, WithoutAPoolUnitOfTheKindTheUnitStaysAsItIs) {
    PlayerBase* u = Base(Ally(), {0, 0, 0});
    // The pool has no Squid, so the call returns null. The new unit must be obtained before the
    // old one is removed, otherwise a failed card would delete the unit.
    EXPECT_EQ(UnitTransformation::Transform(u, CardType::Squid), nullptr);
    EXPECT_TRUE(u->gameObject()->activeSelf());
    EXPECT_TRUE(Listed(battle->listPlayer, u));
}

}  // namespace
}  // namespace BattleTests
