// A unit handed out again by the pool plays like a fresh copy of its template: nothing from its
// last use (stats, tier, equipment, group, a transformation's changes, the profile it was made
// under) carries into the next one.
#include <sstream>

#include "engine/pool/TemplatePool.h"
#include "game/battle/units/CardBuffs.h"
#include "game/battle/units/Pool.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

// What a player sees of a unit, side by side for a reused and a fresh one.
std::string Numbers(const PlayerBase& u) {
    std::ostringstream s;
    const EquipmentCounts& e = u.Equipment();
    s << "kind " << static_cast<int>(u.typeChar) << " bot " << u.isBot << " ranged " << u.isRanged
      << " range " << u.attackRange << " speed " << u.speed << " | base " << u.atkBase << "/" << u.hpBase
      << " crit " << u.critChangeBase << "/" << u.critDmgBase << " | live " << u.damage << "/"
      << u.currentHealth << "/" << u.maxHP << " crit " << u.critChange << "/" << u.critDmg << " atkSpeed "
      << u.atkSpeed << " base " << u.baseAtkSpd << " cool " << u.attackCoolDown << " | multi " << u.multiAtk
      << "/" << u.multiHp << " tier " << u.numChar << " progress " << u.upgradeProgress << " | base? "
      << u.isBase << " plus? " << u.isPlusClone << " leader " << (u.basePlayer ? 1 : 0) << " group "
      << u.adj.size() << " target " << (u.target ? 1 : 0) << " | gear " << e.amountSword << e.amountShield
      << e.amountAxe << e.amountHammer << e.amountScythe << e.amountTrident << e.amountLeatherArmor
      << e.amountHpUp << e.amountEvolve << " | skills " << u.speSkills.size() << "+" << u.speEffects.size()
      << " state " << static_cast<int>(u.currentPlayerState) << " scale " << u.transform().localScale().x
      << " power " << u.GetPower();
    return s.str();
}

class UnitReuseTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        CardData dino = Card(CardType::Dino, 20, 150, 5, 150, 100);
        dino.stats.upAtkPerLevel = 4;
        dino.stats.upHpPerLevel = 20;
        dino.maxLv = 50;
        config->collectionCard = {dino, Card(CardType::Sword, 5, 10), Card(CardType::Shield, 0, 20),
                                  Card(CardType::Evolve, 1.5f, 2)};
        // Soldiers have no card of their own: their numbers are the template's plus the hero's.
        for (TypeChar kind : {TypeChar::Human, TypeChar::Dino}) {
            pool.PrefabPlayerBases[kind] = UnitTemplateBuilder::Build(Ally(kind));
            pool.PrefabEnemyBases[kind] = UnitTemplateBuilder::Build(Enemy(kind));
        }
        pool.Install();
        SetTalents(1);
    }

    // Hero talents of attack and health at `level` (each level adds 2 attack and 10 health).
    void SetTalents(int level) {
        auto hero = std::make_shared<DataHero>();
        CardHeroConfig a;
        a.cardType = CardHeroType::Attack;
        a.nameCard = "Might";
        a.baseStat = 2;
        a.bonusStatPerLv = 2;
        CardHeroConfig h;
        h.cardType = CardHeroType::Hp;
        h.nameCard = "Vigour";
        h.baseStat = 10;
        h.bonusStatPerLv = 10;
        hero->listCardHeroConfig = {a, h};
        hero->Init();
        DataContainer::Instance()->listData = {hero};
        progress->talents = {{CardHeroType::Attack, "Might", true, level},
                             {CardHeroType::Hp, "Vigour", true, level}};
    }

    // From the pool, as the card and roster code takes a unit, with its first stats given.
    PlayerBase* Take(TypeChar kind, bool isBot) {
        PlayerBase* unit = pool.GetPrefab(kind, isBot);
        EXPECT_NE(unit, nullptr);
        return unit;
    }

    Pool pool;
};

TEST_F(UnitReuseTest, AReusedUnitHasTheNumbersOfAFreshCopy) {
    // Ways a unit is used before it goes back; each leaves marks a careless reset would keep.
    struct Use {
        const char* name;
        TypeChar kind;
        bool isBot;
        void (*apply)(PlayerBase& u, PlayerBase& leader);
    };
    const Use uses[] = {
        {"an ally levelled, equipped, evolved and wounded", TypeChar::Dino, false,
         [](PlayerBase& u, PlayerBase&) {
             u.isBase = true;
             u.numChar = 2;
             u.SwordUp(true, 0);
             u.ShieldUp(true, 0);
             u.amountEvolve = 1;
             u.CalculateStats();
             u.TakeDamage(40, false, StatusIcon::NONE, nullptr, nullptr);
         }},
        {"a soldier made by a plus gate in a group", TypeChar::Human, false,
         [](PlayerBase& u, PlayerBase& leader) {
             u.isPlusClone = true;
             u.basePlayer = &leader;
             leader.adj.emplace_back(&u);
             u.adj.emplace_back(&leader);
             u.CalculateStats();
         }},
        {"a soldier a transformation turned ranged, with a chicken's numbers", TypeChar::Human, false,
         [](PlayerBase& u, PlayerBase& leader) {
             u.isRanged = true;
             u.attackRange = 9;
             u.atkBase = 10;
             u.hpBase = 1;
             u.target = &leader;
             u.currentPlayerState = PlayerState::Attacking;
         }},
        {"an enemy of a hard roster", TypeChar::Human, true,
         [](PlayerBase& u, PlayerBase&) {
             u.hpBase = 999;
             u.atkBase = 77;
             u.isBase = true;
             u.ShowStats();
         }},
        {"an enemy that grew in a leader's group", TypeChar::Dino, true,
         [](PlayerBase& u, PlayerBase& leader) {
             u.basePlayer = &leader;
             u.numChar = 3;
             u.CalculateStats();
         }},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.name);
        progress->levels[CardType::Dino] = 1;
        SetTalents(1);
        PlayerBase* leader = Spawn(use.isBot ? Enemy(use.kind) : Ally(use.kind));
        PlayerBase* first = Take(use.kind, use.isBot);
        ASSERT_NE(first, nullptr);
        Advance(1.1f);  // the first stat assignment
        use.apply(*first, *leader);
        Step();
        Engine::TemplatePool::Despawn(first->gameObject());
        Step();

        // The player levels the card and the talents before the unit is met again.
        progress->levels[CardType::Dino] = 6;
        SetTalents(4);
        PlayerBase* reused = Take(use.kind, use.isBot);
        PlayerBase* fresh = Take(use.kind, use.isBot);
        ASSERT_EQ(reused, first) << "the pool hands out the copy it kept";
        ASSERT_NE(fresh, first);
        Advance(1.1f);
        EXPECT_EQ(Numbers(*reused), Numbers(*fresh)) << "after the first stat assignment";
        reused->ShowStats();
        fresh->ShowStats();
        EXPECT_EQ(Numbers(*reused), Numbers(*fresh)) << "after the full computation";
        if (!use.isBot) {
            // The card at level 6 and the health talent at level 4 (10 + 3 x 10), not what held
            // when the unit was first made; a soldier has its template's 100 under the talent.
            const float own = use.kind == TypeChar::Human
                                  ? 100
                                  : CardBuffs::GetCardHpBuff(CardType::Dino, config->collectionCard, true);
            EXPECT_GT(own, use.kind == TypeChar::Human ? 0 : 150);
            EXPECT_FLOAT_EQ(reused->maxHP, own + 40);
        }
        for (PlayerBase* u : {reused, fresh, leader}) Engine::TemplatePool::Despawn(u->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace BattleTests
