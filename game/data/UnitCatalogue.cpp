/*
 * Turns the unit tuning JSON into a complete UnitCatalogue or an error naming the bad field. Load
 * fetches the text and FromText does the rest, reading the unit kinds first and then the three
 * bosses, whose bodies pass through the same ReadUnit. The helpers report bad values by throwing,
 * and FromText converts that into a result, so a half-filled catalogue is not handed out. Each
 * JsonFields is closed with Finish once its last field has been read.
 */
#include "game/data/UnitCatalogue.h"

#include "engine/platform/TextFile.h"
#include "game/data/DataReaders.h"
#include "game/data/JsonFields.h"

namespace Vexlore {
namespace {

// The error text in ReadBoss spells these names out again, so a new action has to be added in both
// places.
constexpr const char* kActions[] = {"Normal", "Rage", "Split", "Spawn"};

Engine::Color ReadColor(JsonFields& f, const std::string& key) {
    const nlohmann::json& v = f.Field(key);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        f.Fail(key, "expected a colour of three or four numbers, got " + JsonFields::TypeName(v));
    // Alpha starts at 1, so a colour of three numbers comes out opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        c[i] = JsonFields::FloatAt(f.File(), v[i], f.PathOf(key) + "[" + std::to_string(i) + "]");
        if (c[i] < 0 || c[i] > 1) f.Fail(key, "colour parts run from 0 to 1");
    }
    return Engine::Color{c[0], c[1], c[2], c[3]};
}

float Positive(JsonFields& f, const std::string& key) {
    const float v = f.Float(key);
    // Written as a negation so that NaN fails as well; v <= 0 would let it through.
    if (!(v > 0)) f.Fail(key, "must be above 0");
    return v;
}

// With withColours the entry has a colour for each side. Without it, as for bosses and the minion,
// the single "color" goes to enemyColor and allyColor keeps its default. The caller calls Finish
// on f.
UnitKindTuning ReadUnit(JsonFields& f, bool withColours) {
    UnitKindTuning u;
    u.typeChar = f.Enum<TypeChar>("typeChar");
    u.atkBase = f.NonNegative("atkBase");
    u.hpBase = Positive(f, "hpBase");
    u.critChangeBase = f.NonNegative("critChangeBase");
    u.critDmgBase = f.NonNegative("critDmgBase");
    u.atkSpeed = Positive(f, "atkSpeed");
    u.speed = f.NonNegative("speed");
    u.attackRange = Positive(f, "attackRange");
    u.isRanged = f.Bool("isRanged");
    u.radius = Positive(f, "radius");
    u.height = Positive(f, "height");
    u.attackEvents = f.IntAtLeast("attackEvents", 0);
    u.meleeClipLength = Positive(f, "meleeClipLength");
    u.withBow = f.Bool("withBow");
    f.Array("modelLevels", [&](const nlohmann::json& v, const std::string& path) {
        const int level = JsonFields::IntAt(f.File(), v, path);
        if (level < 1) throw DataLoadFailure({f.File(), path, "card levels start at 1"});
        // Strictly rising: 1, 5, 10 passes and 1, 5, 5 fails. The first level has nothing to
        // compare with, hence the empty test before back().
        if (!u.modelLevels.empty() && level <= u.modelLevels.back())
            throw DataLoadFailure({f.File(), path, "levels must rise"});
        u.modelLevels.push_back(level);
    });
    if (withColours) {
        u.allyColor = ReadColor(f, "allyColor");
        u.enemyColor = ReadColor(f, "enemyColor");
    } else {
        u.enemyColor = ReadColor(f, "color");
    }
    return u;
}

// Reads what the bosses share and closes only the nested "unit". The boss object itself stays
// open, because the caller goes on to read that boss's own values from it before calling Finish.
void ReadBoss(JsonFields& f, BossTuning& boss) {
    JsonFields unit = f.Object("unit");
    boss.unit = ReadUnit(unit, false);
    unit.Finish();
    f.Objects("phases", [&](JsonFields& p) {
        BossPhaseData phase;
        phase.triggerHp = p.NonNegative("triggerHp");
        phase.action = p.String("action");
        bool known = false;
        for (const char* a : kActions) known |= phase.action == a;
        if (!known)
            p.Fail("action", "unknown action \"" + phase.action + "\" (Normal, Rage, Split or Spawn)");
        boss.phases.push_back(phase);
    });
}

}  // namespace

UnitCatalogueResult UnitCatalogueLoader::FromText(const std::string& text) {
    const std::string file = UnitCatalogue::kFile;
    try {
        const nlohmann::json root = DataReaders::ParseJson(file, text);
        JsonFields top(file, root, "");
        auto out = std::make_shared<UnitCatalogue>();
        // Sized for every kind up front, so entries can come in any order and each lands at the
        // index that Of() reads.
        out->units.resize(static_cast<size_t>(EnumCount<TypeChar>()));
        // An unread slot holds a default UnitKindTuning that looks like a real one, so the kinds
        // actually read are tracked separately.
        std::vector<bool> seen(out->units.size(), false);
        top.Objects("units", [&](JsonFields& f) {
            UnitKindTuning u = ReadUnit(f, true);
            const size_t i = static_cast<size_t>(u.typeChar);
            if (seen[i]) f.Fail("typeChar", "second entry for " + ToString(u.typeChar));
            seen[i] = true;
            out->units[i] = std::move(u);
        });
        // Of() indexes without asking whether a kind was read, so a missing one has to fail here
        // and not show up later as default numbers.
        for (size_t i = 0; i < seen.size(); ++i)
            if (!seen[i])
                top.Fail("units", "no entry for the unit kind " + ToString(static_cast<TypeChar>(i)));

        JsonFields bosses = top.Object("bosses");
        {
            JsonFields z = bosses.Object("MuntantZombie");
            ReadBoss(z, out->muntantZombie);
            out->muntantZombie.rageTexture = ReadColor(z, "rageTexture");
            z.Finish();
        }
        {
            JsonFields n = bosses.Object("NecromancerBoss");
            NecromancerBossTuning& b = out->necromancer;
            ReadBoss(n, b);
            JsonFields minion = n.Object("minion");
            b.minion = ReadUnit(minion, false);
            minion.Finish();
            b.NecroMiniSpawnMax = n.IntAtLeast("NecroMiniSpawnMax", 0);
            b.childRndPos = n.NonNegative("childRndPos");
            b.attackMax = n.IntAtLeast("attackMax", 0);
            b.boxDmgSize = n.Vec3("boxDmgSize");
            b.boxDmgOffset = n.Vec3("boxDmgOffset");
            b.knockbackForce = n.NonNegative("knockbackForce");
            b.knockbackDuration = n.NonNegative("knockbackDuration");
            b.AttackCoolDown = Positive(n, "AttackCoolDown");
            n.Finish();
        }
        {
            JsonFields s = bosses.Object("SlimeKing");
            SlimeKingTuning& b = out->slimeKing;
            ReadBoss(s, b);
            b.numPerSplit = s.IntAtLeast("numPerSplit", 1);
            b.numSplitCount = s.IntAtLeast("numSplitCount", 0);
            b.boxDmgSize = s.Vec3("boxDmgSize");
            b.boxDmgOffset = s.Vec3("boxDmgOffset");
            b.childRndPos = s.NonNegative("childRndPos");
            s.Finish();
        }
        bosses.Finish();
        top.Finish();
        return {std::move(out), {}};
    } catch (const DataLoadFailure& failure) {
        // A DataLoadFailure keeps the field it was raised for, which is why it is caught ahead of
        // the general exception.
        return {nullptr, failure.error};
    } catch (const std::exception& e) {
        // Other exceptions, such as one from the JSON library, bring only a message, so the field
        // stays empty.
        return {nullptr, {file, "", e.what()}};
    }
}

UnitCatalogueResult UnitCatalogueLoader::Load(const std::string& assetsDir) {
    const std::string file = UnitCatalogue::kFile;
    Engine::TextFile read = Engine::ReadTextFile(assetsDir + "/" + file);
    // Kept apart from other read failures so that the message can name the directory searched.
    if (read.status == Engine::TextFile::Status::Missing)
        return {nullptr, {file, "", "file not found in " + assetsDir}};
    if (!read.ok()) return {nullptr, {file, "", "could not be read"}};
    return FromText(read.text);
}

}  // namespace Vexlore
