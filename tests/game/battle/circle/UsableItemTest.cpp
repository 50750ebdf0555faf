// Spells launched from the circle: their flights, damage windows, the TNT blinks, the meteor that
// spares allies, the UFO that pulls everything in, and the card's damage-triggered abilities.
#include "engine/core/Objects.h"
#include "game/battle/circle/SpellTemplateBuilder.h"
#include "game/battle/circle/UsableItem.h"
#include "tests/game/battle/MagicCircleTestKit.h"

namespace BattleTests {
namespace {

// Puts real spell objects and their effects into the shared templates, and gives each of the four
// spell cards a record with an attack of 40, the damage that the tests below subtract.
class SpellTest : public CircleTest {
protected:
    void SetUp() override {
        CircleTest::SetUp();
        BattleTemplates& t = BattleTemplates::Get();
        t.prefabTnt = SpellTemplateBuilder::Build(TypeItem::Tnt);
        t.prefabPoison = SpellTemplateBuilder::Build(TypeItem::Poison);
        t.prefabMeteor = SpellTemplateBuilder::Build(TypeItem::Meteor);
        t.prefabUfo = SpellTemplateBuilder::Build(TypeItem::Ufo);
        t.effectTnt = SpellTemplateBuilder::BuildEffect(TypeItem::Tnt);
        t.effectPoison = SpellTemplateBuilder::BuildEffect(TypeItem::Poison);
        t.effectMeteor = SpellTemplateBuilder::BuildEffect(TypeItem::Meteor);
        t.effectUfo = SpellTemplateBuilder::BuildEffect(TypeItem::Ufo);
        // The order of this list matters: the poison ability test takes the Poison record by its
        // index, 1.
        for (CardType spell : {CardType::Tnt, CardType::Poison, CardType::Meteor, CardType::Ufo})
            config->collectionCard.push_back(Card(spell, 40, 0));
    }
    // The flag makes the search cover switched-off objects too. The UFO test needs that, as it
    // looks the spell up again after it has gone.
    UsableItem* Spell() const { return Engine::FindObjectOfType<UsableItem>(true); }
    // With 1000 base health a hit of 40 leaves the unit alive, so the damage can be read off its
    // health. The tuning is taken by value, and the caller's copy stays as it was.
    static UnitTuning Tough(UnitTuning t) {
        t.hpBase = 1000;
        return t;
    }
};

// All times count from the release of the card and must not decrease from one field to the next,
// since the test only moves forward through them.
struct Timeline {
    CardType card;
    float arrive;  // seconds from the release
    float boxOn;
    float boxOff;  // the box goes off (or the object with it)
    float gone;
};

class SpellTimeline : public SpellTest, public ::testing::WithParamInterface<Timeline> {};

TEST_P(SpellTimeline, FliesLandsHitsForItsWindowAndGoes) {
    const Timeline tl = GetParam();
    Base(Enemy(), {0, 0, 0});
    Play(tl.card, {0, 0, 0});
    UsableItem* spell = Spell();
    ASSERT_TRUE(spell);
    EXPECT_FLOAT_EQ(spell->damage, 40) << "the card's attack at the player's level";
    EXPECT_EQ(spell->curCardType, tl.card);
    float now = 0;
    // Turns a time since the release into the step still to go, so calls must come in rising
    // order. For Poison the samples fall at 0.31, 0.41, 0.51, 0.51 and 0.61 s.
    auto at = [&](float t) {
        Advance(t - now);
        now = t;
    };
    at(tl.arrive - 0.05f);
    EXPECT_FALSE(spell->box->enabled());
    at(tl.boxOn + 0.05f);
    EXPECT_TRUE(spell->box->enabled());
    EXPECT_TRUE(spell->gameObject()->activeSelf());
    at(tl.boxOff - 0.05f);
    EXPECT_TRUE(spell->box->isActive());
    at(tl.gone - 0.05f);
    EXPECT_TRUE(spell->gameObject()->activeSelf());
    at(tl.gone + 0.05f);
    EXPECT_FALSE(spell->gameObject()->activeSelf());
}

// Poison and Meteor hit on arrival for 0.2 s and vanish with their box. Tnt lies for 1.7 s before
// its box opens for 0.5 s. Ufo keeps its box for 1 s and stays another second after that.
INSTANTIATE_TEST_SUITE_P(Spells, SpellTimeline,
                         ::testing::Values(Timeline{CardType::Poison, 0.36f, 0.36f, 0.56f, 0.56f},
                                           Timeline{CardType::Meteor, 0.68f, 0.68f, 0.88f, 0.88f},
                                           Timeline{CardType::Tnt, 0.3f, 2.0f, 2.5f, 2.5f},
                                           Timeline{CardType::Ufo, 0.68f, 0.68f, 1.68f, 2.68f}));

TEST_F(SpellTest, TheSpellsFlyFromTheirStartPoints) {
    PlayerBase* first = Base(Enemy(), {2, 0, 1});
    Play(CardType::Meteor, {2, 0, 1.5f});
    UsableItem* meteor = Spell();
    ASSERT_TRUE(meteor);
    // The start is 20 up and 10 back in z from the held enemy at z = 1.
    EXPECT_NEAR(meteor->transform().position().y, 20, 0.5f);
    EXPECT_NEAR(meteor->transform().position().z, 1 - 10, 0.5f);
    const Engine::Vec3 h = first->transform().position();
    Advance(0.7f);
    const Engine::Vec3 p = meteor->transform().position();
    // The meteor lands on the unit itself and not on the pressed point, which is 0.5 further along
    // z.
    EXPECT_NEAR(glm::distance(p, h), 0, 1e-3f)
        << p.x << " " << p.y << " " << p.z << " / " << h.x << " " << h.y << " " << h.z;
}

TEST_F(SpellTest, TheTntBlinksThreeTimesAndExplodesWithTheThird) {
    Base(Enemy(), {0, 0, 0});
    Play(CardType::Tnt, {0, 0, 0});
    UsableItem* tnt = Spell();
    ASSERT_TRUE(tnt);
    const Engine::Color hold = tnt->matHold.color, normal = tnt->matDefault.color;
    // Reads the renderer afresh at each call, so every sample sees the colour of that moment.
    auto look = [&] { return tnt->renderer->material.color; };
    Advance(0.2f);
    EXPECT_EQ(look(), normal) << "not landed yet";
    const float landed = 0.3f;
    float now = 0.2f;
    // Here t counts from the landing at 0.3 s. The first call, with t = 0.1, steps 0.3 + 0.1 - 0.2
    // = 0.2 s.
    auto at = [&](float t) {
        Advance(landed + t - now);
        now = landed + t;
    };
    // The last sample is 2.05 s after the release, just past the opening of the box at 2.0 s, so
    // the third blink and the blast are seen together.
    const struct {
        float t;
        bool lit;
    } samples[] = {{0.1f, true}, {0.6f, false}, {1.1f, true}, {1.6f, false}, {1.75f, true}};
    for (const auto& s : samples) {
        at(s.t);
        EXPECT_EQ(look(), s.lit ? hold : normal) << s.t << " s after landing";
    }
    EXPECT_TRUE(tnt->box->enabled());
    EXPECT_EQ(links.Count("sfx TNT bomb"), 1);
}

TEST_F(SpellTest, AMeteorOverAMixedCrowdHurtsOnlyTheEnemies) {
    PlayerBase* enemy = Base(Tough(Enemy()), {0, 0, 0});
    PlayerBase* ally = Base(Tough(Ally()), {1.2f, 0, 0});
    Advance(1.1f);
    const float allyHp = ally->currentHealth, enemyHp = enemy->currentHealth;
    Play(CardType::Meteor, {0, 0, 0}, 0.5f);
    // The meteor is gone 0.88 s after the release, so its whole damage window has passed.
    Advance(1.f);
    EXPECT_FLOAT_EQ(ally->currentHealth, allyHp);
    EXPECT_FLOAT_EQ(enemy->currentHealth, enemyHp - 40);
}

TEST_F(SpellTest, TntAndPoisonHurtAlliesInTheirBoxToo) {
    for (CardType card : {CardType::Tnt, CardType::Poison}) {
        PlayerBase* enemy = Base(Tough(Enemy()), {0, 0, 0});
        PlayerBase* ally = Base(Tough(Ally()), {1.2f, 0, 0});
        Advance(1.1f);
        const float allyHp = ally->currentHealth, enemyHp = enemy->currentHealth;
        Play(card, {0, 0, 0}, 0.5f);
        // Covers the slower of the two, Tnt, which ends at 2.5 s. The loss must be exactly 40, so
        // an open box hits a unit once and not once per frame.
        Advance(3.f);
        EXPECT_FLOAT_EQ(ally->currentHealth, allyHp - 40) << ToString(card);
        EXPECT_FLOAT_EQ(enemy->currentHealth, enemyHp - 40) << ToString(card);
        // Empties the scene for the second card. Units left over from the first round would stand
        // on the same spots as the new ones.
        enemy->gameObject()->SetActive(false);
        ally->gameObject()->SetActive(false);
        battle->listPlayer.clear();
        battle->listEnemy.clear();
    }
}

TEST_F(SpellTest, EveryUnitInTheUfoBoxIsPulledInAndDies) {
    PlayerBase* e1 = Base(Tough(Enemy()), {0, 0, 0});
    PlayerBase* e2 = Base(Tough(Enemy()), {1, 0, 0.5f});
    PlayerBase* a = Base(Tough(Ally()), {-1, 0, -0.5f});
    PlayerBase* far = Base(Tough(Enemy()), {0, 0, 8});
    Play(CardType::Ufo, {0, 0, 0}, 0.5f);
    // Falls between the end of the UFO's box at 1.68 s and its own end at 2.68 s. The units have
    // far more health than the card's 40 damage, so their death comes from being pulled in.
    Advance(2.f);
    for (PlayerBase* u : {e1, e2, a}) {
        EXPECT_TRUE(u->isDead());
        EXPECT_NEAR(u->transform().localScale().x, 0, 1e-3f);
    }
    EXPECT_FALSE(far->isDead());
    EXPECT_FALSE(Listed(battle->listEnemy, e1));
    EXPECT_FALSE(Listed(battle->listPlayer, a));
    Advance(1.f);
    EXPECT_FALSE(Spell()->gameObject()->activeSelf());
}

TEST_F(SpellTest, APoisonCardWithADamageAbilityPoisonsEveryUnitItTouches) {
    // A reference, so the ability added below goes into the config's own record, and it must be
    // there before the card is played.
    CardData& poison = config->collectionCard[1];
    ASSERT_EQ(poison.cardType, CardType::Poison);
    SpecialAbi tick;
    tick.type = SpecialAbility::Poision;
    tick.baseStat = 50;
    tick.baseSpecialAbiStat = Ability(SpecialAbiKind::EotStat, SpecialTrigger::TakeDmg, 50, 0.5f, 3);
    poison.stats.specials.push_back(tick);
    PlayerBase* e1 = Base(Tough(Enemy()), {0, 0, 0});
    PlayerBase* e2 = Base(Tough(Enemy()), {1, 0, 0});
    Advance(1.1f);
    const float hp = e1->currentHealth;
    Play(CardType::Poison, {0.5f, 0, 0}, 0.5f);
    // Poison lands at 0.36 s, so at this point only the direct hit of 40 has counted. Anything
    // lost beyond that in the next two seconds comes from the ability.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(e1->currentHealth, hp - 40);
    Advance(2.f);
    EXPECT_LT(e1->currentHealth, hp - 40);
    EXPECT_LT(e2->currentHealth, hp - 40);
}

TEST_F(SpellTest, ASpellThatKillsTheLastEnemyStartsCombatAtOnce) {
    UnitTuning weak = Enemy();
    // Less than the 40 of a single hit, so the meteor kills outright.
    weak.hpBase = 10;
    PlayerBase* enemy = Base(weak, {0, 0, 0});
    Base(Ally(), {0, 0, -10});
    Advance(1.1f);
    EnterStrategy();
    HandCard* left = Deal(CardType::Sword);
    Play(CardType::Meteor, {0, 0, 0}, 0.5f);
    // The meteor lands at 0.68 s: at 0.6 s the battle must still be in Strategy, and at 0.8 s it
    // must have been decided.
    Advance(0.6f);
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    Advance(0.2f);
    EXPECT_TRUE(enemy->isDead());
    // The hit's own check turns the battle to Combat, and the next frame declares the win, all
    // before the card's 1 s check.
    EXPECT_NE(battle->currentState(), GameState::Strategy);
    EXPECT_EQ(gameplay->state(), Gameplay::State::Win);
    // The unplayed card is put away when the strategy phase ends.
    EXPECT_FALSE(left->gameObject()->activeSelf());
}

TEST_F(SpellTest, WithoutACardRecordTheTemplateDamageStaysAndNoAbilityRuns) {
    config->collectionCard.clear();
    // Set on the template before the card is played, so the launched spell starts out with 7. With
    // no record to supply an attack, nothing replaces it.
    BattleTemplates::Get().prefabPoison->damage = 7;
    PlayerBase* e = Base(Tough(Enemy()), {0, 0, 0});
    Advance(1.1f);
    const float hp = e->currentHealth;
    Play(CardType::Poison, {0, 0, 0}, 0.5f);
    EXPECT_FALSE(Spell()->data);
    Advance(1.f);
    EXPECT_FLOAT_EQ(e->currentHealth, hp - 7);
}

}  // namespace
}  // namespace BattleTests
