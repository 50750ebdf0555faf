// Reads the hero, the stat labels and the second card table.
#include <set>

#include "game/data/DataReaders.h"
#include "game/data/JsonFields.h"

namespace Vexlore::DataReaders {

// The hero is built in a local object and moved to out.dataHero as the last step, so a failure
// thrown on the way leaves out.dataHero as it was.
void ReadHero(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto hero = std::make_shared<DataHero>();
    JsonFields base = top.Object("baseStat");
    hero->baseStat.atk = base.NonNegative("atk");
    hero->baseStat.hp = base.NonNegative("hp");
    hero->baseStat.critDmg = base.NonNegative("critDmg");
    hero->baseStat.critChange = base.NonNegative("critChange");
    hero->baseStat.atkSpeed = base.Float("atkSpeed");
    // NonNegative would let 0 through, so the speed is read as a plain float and checked here: 0
    // fails, 0.5 passes.
    if (hero->baseStat.atkSpeed <= 0) base.Fail("atkSpeed", "must be above 0");
    // The stat object keeps its own record of read fields and top.Finish() does not look inside
    // it, so an extra stat would go unnoticed without this call.
    base.Finish();
    std::set<std::string> names;
    top.Objects("listCardHeroConfig", [&](JsonFields& f) {
        CardHeroConfig t;
        t.cardType = f.Enum<CardHeroType>("cardType");
        t.rarity = f.Enum<CardRarity>("rarity");
        t.nameCard = f.NonEmptyString("nameCard");
        // Profile records are matched by name; a repeated name breaks the profile's name map.
        if (!names.insert(t.nameCard).second)
            f.Fail("nameCard", "repeated talent name \"" + t.nameCard + "\"");
        t.desCard = f.String("desCard");
        t.statCard = f.String("statCard");
        if (t.statCard.find('*') == std::string::npos)
            f.Fail("statCard", "the pattern needs a \"*\" where the value goes");
        t.baseStat = f.Float("baseStat");
        t.bonusStatPerLv = f.Float("bonusStatPerLv");
        t.cardNeedToUpPerLv = f.IntAtLeast("cardNeedToUpPerLv", 0);
        t.avt = f.NonEmptyString("avt");
        t.maxLv = f.IntAtLeast("maxLv", 1);
        t.typeBonus = f.Enum<TypeBonus>("typeBonus");
        t.typeUnlock = f.Enum<TypeUnlock>("typeUnlock");
        t.countUnlock = f.IntAtLeast("countUnlock", 0);
        hero->listCardHeroConfig.push_back(std::move(t));
    });
    // Objects accepts an empty list and simply does not call the visitor, so emptiness needs its
    // own check.
    if (hero->listCardHeroConfig.empty())
        top.Fail("listCardHeroConfig", "the hero needs at least one talent");
    top.Finish();
    out.dataHero = std::move(hero);
}

namespace {

// One label (`nameStat`, `avt`) for each value of the stat enum, under `key`.
template <class Config, class Stat>
void ReadLabelList(JsonFields& top, const char* key, std::vector<Config>& list) {
    // Repeats fail inside the loop and gaps fail after it, so a list that loads has exactly one
    // row for each value. Rows keep the file's order, not the enumeration's, so a position in the
    // list does not tell the stat.
    std::set<Stat> seen;
    top.Objects(key, [&](JsonFields& f) {
        Config c;
        c.cardHeroType = f.Enum<Stat>("cardHeroType");
        if (!seen.insert(c.cardHeroType).second)
            f.Fail("cardHeroType", "second label for " + ToString(c.cardHeroType));
        c.nameStat = f.NonEmptyString("nameStat");
        c.avt = f.NonEmptyString("avt");
        list.push_back(std::move(c));
    });
    // Counts on the enumeration running from 0 without gaps. With a label for Attack only,
    // CardHeroMainType fails at i = 1 because Defense has none.
    for (int i = 0; i < EnumCount<Stat>(); ++i)
        if (!seen.count(static_cast<Stat>(i)))
            top.Fail(key, "no label for " + ToString(static_cast<Stat>(i)));
}

}  // namespace

void ReadStatLabels(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto labels = std::make_shared<StatBarData>();
    // The enumeration does not occur in the function's parameters, so it cannot be deduced and is
    // spelled out here.
    ReadLabelList<StatConfig, CardHeroType>(top, "listStatConfig", labels->listStatConfig);
    ReadLabelList<MainStatConfig, CardHeroMainType>(top, "listMainStatConfig", labels->listMainStatConfig);
    top.Finish();
    out.statBarData = std::move(labels);
}

// Rows are unique by cardType, not by name as the hero's talents are. The checks are also looser:
// an empty list loads, statCard needs no "*", and a CardType without a row is not reported.
void ReadCardNew(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto table = std::make_shared<DataCardNewConfig>();
    std::set<CardType> seen;
    top.Objects("listCardConfigNews", [&](JsonFields& f) {
        CardConfigNew c;
        c.cardType = f.Enum<CardType>("cardType");
        if (!seen.insert(c.cardType).second) f.Fail("cardType", "second row for " + ToString(c.cardType));
        c.nameCard = f.NonEmptyString("nameCard");
        c.desCard = f.String("desCard");
        c.statCard = f.String("statCard");
        c.baseStat = f.Float("baseStat");
        c.bonusStatPerLv = f.Float("bonusStatPerLv");
        c.cardNeedToUpPerLv = f.IntAtLeast("cardNeedToUpPerLv", 0);
        c.avt = f.NonEmptyString("avt");
        c.maxLv = f.IntAtLeast("maxLv", 1);
        c.typeBonus = f.Enum<TypeBonus>("typeBonus");
        c.statBonusType = f.Enum<StatBonusType>("statBonusType");
        table->listCardConfigNews.push_back(std::move(c));
    });
    top.Finish();
    out.dataCardNewConfig = std::move(table);
}

}  // namespace Vexlore::DataReaders
