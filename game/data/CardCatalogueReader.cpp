// Reads the card catalogue, the ability assets and the card unlock list.
#include <set>

#include "game/data/CardFamily.h"
#include "game/data/DataReaders.h"
#include "game/data/JsonFields.h"

namespace Vexlore::DataReaders {
namespace {

// The asset kind an ability entry of each type must use.
SpecialAbiKind KindFor(SpecialAbility type) {
    // Poision and Fire share one asset kind, so the kind alone does not tell them apart. ReadStats
    // compares this answer with the asset an entry names.
    switch (type) {
        case SpecialAbility::Poision:
        case SpecialAbility::Fire:
            return SpecialAbiKind::EotStat;
        case SpecialAbility::Reflect:
            return SpecialAbiKind::ReflectStat;
        case SpecialAbility::Block:
            return SpecialAbiKind::BlockStat;
        case SpecialAbility::Number:
            return SpecialAbiKind::NumberStat;
    }
    return SpecialAbiKind::BlockStat;
}

// Collects the parts in order and checks their count only afterwards, so a bad part is reported
// with its own path before a wrong length is. Both ends of the range pass: 0 and 1 are accepted,
// 1.2 is refused. Indexing the four parts at the end relies on Fail not returning.
Engine::Color ReadColor(JsonFields& f, const std::string& key) {
    std::vector<float> c;
    f.Array(key, [&](const nlohmann::json& v, const std::string& path) {
        float x = JsonFields::FloatAt(f.File(), v, path);
        if (x < 0 || x > 1) throw DataLoadFailure({f.File(), path, "colour parts run from 0 to 1"});
        c.push_back(x);
    });
    if (c.size() != 4) f.Fail(key, "expected four parts (r, g, b, a), got " + std::to_string(c.size()));
    return {c[0], c[1], c[2], c[3]};
}

// Flat growth may be negative, so a stat can fall with the level, whereas base values and percent
// growth may not. ListStat takes the percent path only when that growth is above 0, so a percent
// of 0 leaves the flat growth in charge.
void ReadStats(JsonFields& s, const GameData& data, CardLevelStats& st) {
    st.hpBase = s.NonNegative("hpBase");
    st.atkBase = s.NonNegative("atkBase");
    st.critDmg = s.NonNegative("critDmg");
    st.critChange = s.NonNegative("critChange");
    st.range = s.NonNegative("range");
    st.atkSpeed = s.NonNegative("atkSpeed");
    st.upHpPerLevel = s.Float("upHpPerLevel");
    st.upAtkPerLevel = s.Float("upAtkPerLevel");
    st.upCritDmgPerLevel = s.Float("upCritDmgPerLevel");
    st.upCritChangePerLevel = s.Float("upCritChangePerLevel");
    st.upRangePerLevel = s.Float("upRangePerLevel");
    st.upAtkSpeedPerLevel = s.Float("upAtkSpeedPerLevel");
    st.upHpPercentPerLevel = s.NonNegative("upHpPercentPerLevel");
    st.upAtkPercentPerLevel = s.NonNegative("upAtkPercentPerLevel");
    st.upCritDmgPercentPerLevel = s.NonNegative("upCritDmgPercentPerLevel");
    st.upCritChangePercentPerLevel = s.NonNegative("upCritChangePercentPerLevel");
    st.upAtkSpeedPercentPerLevel = s.NonNegative("upAtkSpeedPercentPerLevel");
    s.Objects("specials", [&](JsonFields& e) {
        SpecialAbi abi;
        abi.type = e.Enum<SpecialAbility>("type");
        abi.baseStat = e.Float("baseStat");
        abi.upStatPerLevel = e.Float("upStatPerLevel");
        const std::string asset = e.NonEmptyString("baseSpecialAbiStat");
        // The name must match exactly an asset already stored by ReadAbilities.
        auto it = data.abilities.find(asset);
        if (it == data.abilities.end())
            e.Fail("baseSpecialAbiStat", "no ability asset named \"" + asset + "\" in " + kAbilities);
        // The entry's type decides which kind is accepted: a Fire entry that names a ReflectStat
        // asset is refused here.
        if (it->second->kind != KindFor(abi.type))
            e.Fail("baseSpecialAbiStat", "a " + ToString(abi.type) + " entry needs a " +
                                             ToString(KindFor(abi.type)) + " asset, \"" + asset + "\" is a " +
                                             ToString(it->second->kind));
        // Entries that name the same asset share one object instead of each holding a copy.
        abi.baseSpecialAbiStat = it->second;
        st.specials.push_back(std::move(abi));
    });
}

CardData ReadCard(JsonFields& f, const GameData& data) {
    CardData row;
    row.cardType = f.Enum<CardType>("cardType");
    row.rarity = f.Enum<CardRarity>("rarity");
    row.avatar = f.NonEmptyString("avatar");
    row.nameCard = f.NonEmptyString("nameCard");
    row.desCard = f.String("desCard");
    row.cost = f.NonNegative("cost");
    row.hpBase = f.NonNegative("hpBase");
    row.atkBase = f.NonNegative("atkBase");
    JsonFields stats = f.Object("stats");
    ReadStats(stats, data, row.stats);
    stats.Finish();
    row.maxLv = f.IntAtLeast("maxLv", 1);
    row.numCardNeedToNextLevel.clear();
    f.Array("numCardNeedToNextLevel", [&](const nlohmann::json& v, const std::string& path) {
        int n = JsonFields::IntAt(f.File(), v, path);
        if (n < 1) throw DataLoadFailure({f.File(), path, "a level-up needs at least one copy"});
        row.numCardNeedToNextLevel.push_back(n);
    });
    // One entry stands for one step between levels: maxLv 20 needs 19 entries, and maxLv 1 needs
    // an empty array. maxLv is at least 1 by now, so the difference cannot be negative when it is
    // cast to size_t.
    if (row.numCardNeedToNextLevel.size() != static_cast<size_t>(row.maxLv - 1))
        f.Fail("numCardNeedToNextLevel", "needs maxLv - 1 = " + std::to_string(row.maxLv - 1) +
                                             " entries, has " +
                                             std::to_string(row.numCardNeedToNextLevel.size()));
    // A new CardData starts with one blank entry. Left in place, it would take tier 0 and push the
    // file's entries one tier up. Once cleared, an empty list in the file makes the tier lookups
    // fall back to nameCard, desCard and avatar.
    row.info.clear();
    f.Objects("info", [&](JsonFields& t) {
        std::string name = t.NonEmptyString("name");
        std::string des = t.String("des");
        std::string avt = t.NonEmptyString("avt");
        row.info.emplace_back(std::move(name), std::move(des), std::move(avt));
    });
    row.radius = f.Float("radius");
    if (row.radius <= 0) f.Fail("radius", "must be above 0");
    row.upRadiusPerLevel = f.Float("upRadiusPerLevel");
    row.methodUnlock = f.Enum<MethodUnlock>("methodUnlock");
    row.levelRequired = f.IntAtLeast("levelRequired", 0);
    row.unlockByLevel = f.Bool("unlockByLevel");
    row.defaultUnlock = f.Bool("defaultUnlock");
    row.canUpgrade = f.Bool("canUpgrade");
    return row;
}

}  // namespace

void ReadAbilities(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    top.Objects("abilities", [&](JsonFields& f) {
        auto a = std::make_shared<SpecialAbiAsset>();
        a->name = f.NonEmptyString("name");
        a->kind = f.Enum<SpecialAbiKind>("kind");
        a->trigger = f.Enum<SpecialTrigger>("trigger");
        a->dmgType = f.Enum<StatusIcon>("dmgType");
        a->stat = f.NonNegative("stat");
        a->color = ReadColor(f, "color");
        a->frequency = f.NonNegative("frequency");
        a->duration = f.NonNegative("duration");
        // Only the over-time kind needs a frequency above 0; the other kinds may leave it at 0.
        if (a->kind == SpecialAbiKind::EotStat && a->frequency <= 0)
            f.Fail("frequency", "an effect over time needs a tick interval above 0");
        // emplace keeps an existing entry and reports false, so a repeated name fails instead of
        // replacing the first asset.
        if (!out.abilities.emplace(a->name, a).second)
            f.Fail("name", "repeated ability name \"" + a->name + "\"");
    });
    top.Finish();
}

// Builds the configuration aside and hands it to out only after the last check, so a failure
// part-way leaves an earlier dataConfig as it was. The abilities must be read before this runs,
// because each card's specials are resolved against them.
void ReadCards(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto so = std::make_shared<DataConfigSO>();
    DataConfig& cfg = so->DataConfig;
    cfg.baseAttackCoolDown = top.Float("baseAttackCoolDown");
    if (cfg.baseAttackCoolDown <= 0) top.Fail("baseAttackCoolDown", "must be above 0");
    cfg.range = top.NonNegative("range");
    cfg.lifeTime = top.NonNegative("lifeTime");
    cfg.fireRate = top.NonNegative("fireRate");
    std::set<CardType> seen;
    top.Objects("collectionCard", [&](JsonFields& f) {
        CardData row = ReadCard(f, out);
        // Lookups take the first row of a type, so a second one would never be seen.
        if (!seen.insert(row.cardType).second) f.Fail("cardType", "second row for " + ToString(row.cardType));
        cfg.collectionCard.push_back(std::move(row));
    });
    // Walks the enum from 0 to its count, so a CardType added to the enum without a row in the
    // file stops the load.
    for (int i = 0; i < EnumCount<CardType>(); ++i) {
        const CardType type = static_cast<CardType>(i);
        if (!seen.count(type)) top.Fail("collectionCard", "no row for card " + ToString(type));
    }
    top.Finish();
    out.dataConfig = std::move(so);
}

// Adds to the dataConfig that ReadCards stores and dereferences it at once, so ReadCards must have
// run first. Entries go straight into that list, so those read before a failure stay in it.
void ReadCardUnlocks(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto& list = out.dataConfig->DataConfig.cardUnlockByLevelConfig;
    std::set<CardType> granted;
    top.Objects("cardUnlockByLevelConfig", [&](JsonFields& f) {
        CardUnlockData entry;
        entry.levelUnlock = f.IntAtLeast("levelUnlock", 1);
        // Levels must rise strictly: after an entry for level 3, another 3 fails and 4 passes. The
        // empty test comes first because back() on an empty list is undefined.
        if (!list.empty() && entry.levelUnlock <= list.back().levelUnlock)
            f.Fail("levelUnlock", "entries must be in rising levelUnlock order");
        f.Objects("newCards", [&](JsonFields& c) {
            CardUnlockData::Card card;
            card.cardType = c.Enum<CardType>("cardType");
            card.avatar = c.NonEmptyString("avatar");
            card.lockAvatar = c.NonEmptyString("lockAvatar");
            card.isDisable = c.Bool("isDisable");
            // The set spans the whole list, so a card repeated within one entry fails just like
            // one granted at an earlier level.
            if (!granted.insert(card.cardType).second)
                c.Fail("cardType", ToString(card.cardType) + " is already granted by an earlier entry");
            entry.newCards.push_back(std::move(card));
        });
        if (entry.newCards.empty()) f.Fail("newCards", "an unlock entry needs at least one card");
        list.push_back(std::move(entry));
    });
    top.Finish();
}

}  // namespace Vexlore::DataReaders
