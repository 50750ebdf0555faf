/*
 * Checks how the hero's stats are put together from base values and talents, and how data assets
 * file their rows under a key. Talent rows hold the base and growth, while the player's progress
 * holds which talents are unlocked and at what level; the totals join the two by talent name. The
 * later tests cover the unlock texts, the copies needed for a level, and the row dictionary that
 * Init builds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/DataCardNewConfig.h"
#include "game/data/DataHero.h"
#include "game/data/StatBarData.h"

using namespace Vexlore;

namespace {

struct Record {
    CardHeroType type;
    std::string name;
    bool unlocked;
    int level;
};

class Talents : public PlayerProgress {
public:
    std::vector<Record> records;
    int TakeDataCharacter(CardType) const override { return 1; }
    // Visits the records in the order of the vector, which matters where two records share a name.
    void ForEachTalent(const std::function<void(const TalentProgress&)>& visit) const override {
        for (const Record& r : records) visit({r.type, r.name, r.unlocked, r.level});
    }
};

CardHeroConfig Talent(const char* name, CardHeroType type, float base, float bonus) {
    CardHeroConfig t;
    t.nameCard = name;
    t.cardType = type;
    t.baseStat = base;
    t.bonusStatPerLv = bonus;
    return t;
}

// Two attack talents and one hp talent, so totals by kind and values by name give different
// results. Only Fury gets its own maxLv; the others keep the default.
DataHero Hero() {
    DataHero hero;
    hero.baseStat.hp = 100;
    hero.baseStat.atk = 30;
    hero.listCardHeroConfig = {Talent("Blade", CardHeroType::Attack, 5, 1),
                               Talent("Fury", CardHeroType::Attack, 3, 2),
                               Talent("Skin", CardHeroType::Hp, 20, 10)};
    hero.listCardHeroConfig[1].maxLv = 40;
    return hero;
}

}  // namespace

TEST(DataHero, TalentTotalsAddUnlockedRecordsOfTheKind) {
    DataHero hero = Hero();
    Talents p;
    p.records = {{CardHeroType::Attack, "Blade", true, 3},
                 {CardHeroType::Attack, "Fury", true, 1},
                 {CardHeroType::Hp, "Skin", false, 9}};
    EXPECT_FLOAT_EQ(hero.GetStatBuff(CardHeroType::Attack, 0, p), (5 + 1 * 2) + (3 + 2 * 0));
    // The second argument is added to each record's level, which gives the total after an upgrade:
    // Blade at level 4 gives 5 + 3 = 8, Fury at level 2 gives 3 + 2 = 5, together 13.
    EXPECT_FLOAT_EQ(hero.GetStatBuff(CardHeroType::Attack, 1, p), 13);
    EXPECT_FLOAT_EQ(hero.GetStatBuff(CardHeroType::Hp, 0, p), 0) << "a locked talent adds nothing";
    EXPECT_FLOAT_EQ(hero.GetStatBuff("Blade", 0, p), 7);
    EXPECT_FLOAT_EQ(hero.GetStatBuff("Blade", 1, p), 8);
    EXPECT_FLOAT_EQ(hero.GetStatBuff("Skin", 0, p), 0);
    EXPECT_FLOAT_EQ(hero.GetStatBuff("Nobody", 0, p), 0);

    BaseStats buff = hero.GetStatsBuff(p);
    EXPECT_FLOAT_EQ(buff.atk, 10);
    EXPECT_FLOAT_EQ(buff.critDmg, 0) << "the record's own defaults are overwritten";
    EXPECT_FLOAT_EQ(buff.atkSpeed, 0);
    // The base attack of 30 plus the talents' 10. A kind outside the enumeration reads as 0
    // instead of failing.
    EXPECT_FLOAT_EQ(hero.GetStats(p).atk, 40);
    EXPECT_FLOAT_EQ(hero.GetStats(CardHeroType::Attack, p), 40);
    EXPECT_FLOAT_EQ(hero.GetStats(static_cast<CardHeroType>(9), p), 0);

    // The record's kind decides, and a name's first record is the one read by name.
    p.records.push_back({CardHeroType::Attack, "Skin", true, 2});
    p.records.insert(p.records.begin(), {CardHeroType::Attack, "Blade", false, 3});
    EXPECT_FLOAT_EQ(hero.GetStatBuff("Blade", 0, p), 0);
    // Skin is an hp talent in the hero's list, but its record says Attack, so its 20 + 10 x 1 = 30
    // lands in the attack total. Totals by kind skip the locked Blade and still count the unlocked
    // one, whereas the lookup by name stopped at the locked record.
    EXPECT_FLOAT_EQ(hero.GetStatBuff(CardHeroType::Attack, 0, p), 7 + 3 + 30);
}

TEST(DataHero, NoTalentsMeansBaseStatsAndTheDefaultSourceHasNone) {
    DataHero hero = Hero();
    // With no progress passed, the default source is asked. It has no talents here, so only the
    // base remains.
    EXPECT_FLOAT_EQ(hero.GetStats(CardHeroType::Hp), 100);
    EXPECT_FLOAT_EQ(hero.GetStatBuff(CardHeroType::Attack, 0), 0);
    EXPECT_EQ(hero.MaxLvCardByName("Fury"), 40);
    EXPECT_EQ(hero.MaxLvCardByName("Blade"), 100);
    EXPECT_EQ(hero.MaxLvCardByName("Nobody"), 0);
}

TEST(CardHeroConfig, UnlockTextsAndCopiesNeeded) {
    CardHeroConfig t;
    t.countUnlock = 7;
    t.cardNeedToUpPerLv = 3;
    struct Case {
        TypeUnlock type;
        const char* text;
    };
    for (auto c :
         {Case{TypeUnlock::Level, "Unlock at Level 7"}, Case{TypeUnlock::Coin, "Unlock with 7 Coins"},
          Case{TypeUnlock::Gem, "Unlock with 7 Gems"}, Case{TypeUnlock::Ads, "Unlock by watching 7 Ads"}}) {
        t.typeUnlock = c.type;
        EXPECT_EQ(t.GetUnlockCondition(), c.text);
    }
    // The first number after Ads, the last declared kind, so no text exists for it.
    t.typeUnlock = static_cast<TypeUnlock>(4);
    try {
        t.GetUnlockCondition();
        FAIL() << "an unknown unlock kind must be refused";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "typeUnlock");
    }
    // The need is level times copies per level: 4 x 3 here, and 4 x 5 in the static form, which
    // takes both numbers.
    EXPECT_EQ(t.CardNeedToUp(4), 12);
    EXPECT_EQ(CardConfigNew::GetCardNeedToUp(4, 5), 20);
}

TEST(Data, MapKeepsLastRowPerKeyAndKeysOfOtherTypesNeverMatch) {
    DataHero hero = Hero();
    hero.Init();
    // Blade and Fury share the key Attack, and the later row replaces the earlier one. The key
    // includes the enumeration's type, so an equal number from another enumeration finds nothing.
    const CardHeroConfig* attack = hero.FindItemData<CardHeroConfig>(CardHeroType::Attack);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->nameCard, "Fury");
    EXPECT_EQ(hero.FindItemData<CardHeroConfig>(CardHeroType::CritDmg), nullptr);
    // Same number (0), other enumeration.
    EXPECT_EQ(hero.FindItemData<CardHeroConfig>(CardHeroMainType::Attack), nullptr);
    EXPECT_EQ(hero.FindItemData<StatConfig>(CardHeroType::Attack), nullptr)
        << "a row of another type is none";
    hero.Init();
    EXPECT_EQ(hero.itemDictionary.size(), 2u) << "Init can run again";
    DataHero copy = hero;
    EXPECT_TRUE(copy.itemDictionary.empty()) << "a copy never points into the original's rows";
    copy.Init();
    // The dictionary points into the asset's own list, so a copy needs its own Init before lookups
    // work. Anything that moves the rows in memory likewise calls for Init again.
    EXPECT_EQ(copy.FindItemData<CardHeroConfig>(CardHeroType::Attack), &copy.listCardHeroConfig[1]);

    StatBarData labels;
    labels.listStatConfig.push_back({});
    labels.listStatConfig[0].cardHeroType = CardHeroType::Hp;
    labels.listStatConfig[0].nameStat = "Health";
    labels.Init();
    ASSERT_NE(labels.FindItemData<StatConfig>(CardHeroType::Hp), nullptr);
    EXPECT_EQ(labels.FindItemData<StatConfig>(CardHeroType::Hp)->nameStat, "Health");

    DataCardNewConfig table;
    table.listCardConfigNews.push_back({});
    table.listCardConfigNews[0].cardType = CardType::Shield;
    table.listCardConfigNews[0].maxLv = 12;
    table.Init();
    EXPECT_EQ(table.MaxLvCardByType(CardType::Shield), 12);
    EXPECT_EQ(table.MaxLvCardByType(CardType::Sword), 0);
}
