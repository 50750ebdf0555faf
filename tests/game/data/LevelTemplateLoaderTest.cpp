// Level templates: the shipped files load, and a bad file is one error naming the file and field.
#include <gtest/gtest.h>

#include "game/data/DataLoader.h"
#include "game/data/LevelTemplate.h"
#include "game/data/LevelTemplateLoader.h"
#include "vex/SourceDir.h"

namespace Vexlore {
namespace {

// The smallest complete level the other tests build on. Bad files are made by swapping one snippet
// of this text, so its spelling and spacing must match the snippets used below exactly, and a
// snippet meant for one place must occur there first.
const char* kGood = R"({
  "skyBox": "Desert", "castle": "RedCastle", "PerDifficulty": 0.5,
  "endObj": [0, 0, 60], "castlePosition": [0, 0, 88],
  "roster": [
    {"hp": 200, "atk": 0, "isBot": true, "position": [1, 0, 70], "scale": [1, 1, 1], "rotate": [0, 0, 0],
     "model": "prefabDinoE", "IsRotate": false, "sword": 0, "shield": 0, "helmet": 2, "hammer": 0, "axe": 0,
     "modelTier": 0}
  ],
  "trackObjects": [{"kind": "Gate", "position": [0, 0, 20], "params": {"gateType": "PlusCard"}},
                   {"kind": "Coin", "position": [1, 0, 10]}]
})";

// Beyond the plain values, this pins two conversions: skyBox and castle arrive as text and come
// out as enum values, and a track object without "params", like the Coin, loads with an empty set
// instead of failing.
TEST(LevelTemplateLoaderTest, ReadsEveryField) {
    LevelTemplateResult r = LevelTemplateLoader::FromText("data/levels/T.json", "T", kGood);
    ASSERT_TRUE(r.Ok()) << r.error.Describe();
    const LevelTemplateData& l = *r.level;
    EXPECT_EQ(l.name, "T");
    EXPECT_EQ(l.skyBox, SkyBox::Desert);
    EXPECT_EQ(l.castle, Castle::RedCastle);
    EXPECT_EQ(l.endObj, Engine::Vec3(0, 0, 60));
    ASSERT_EQ(l.roster.size(), 1u);
    EXPECT_EQ(l.roster[0].model, "prefabDinoE");
    EXPECT_EQ(l.roster[0].helmet, 2);
    EXPECT_FLOAT_EQ(l.roster[0].hp, 200);
    EXPECT_TRUE(l.roster[0].isBot);
    ASSERT_EQ(l.trackObjects.size(), 2u);
    EXPECT_EQ(l.trackObjects[0].params["gateType"], "PlusCard");
    EXPECT_TRUE(l.trackObjects[1].params.empty());
}

TEST(LevelTemplateLoaderTest, BadFilesNameTheFileAndTheField) {
    // Replaces the first occurrence of a snippet in a fresh copy of kGood. If the snippet is gone,
    // find returns npos and replace throws std::out_of_range, so a stale case fails loudly instead
    // of feeding the loader a good file.
    auto with = [](const std::string& from, const std::string& to) {
        std::string text = kGood;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text, field, words;
    };
    // Each case holds one fault, because the loader reports a single error. Removing "castle"
    // takes its comma along so the text stays valid JSON, and the misspelt tier stands beside the
    // correct one so that nothing counts as missing. Fields are full paths with zero-based
    // indexes, such as roster[0].hp; text that does not parse has no field to name, so its path is
    // empty.
    const std::vector<Case> cases = {
        {with(R"("hp": 200)", R"("hp": "lots")"), "roster[0].hp", "expected a number"},
        {with(R"("skyBox": "Desert")", R"("skyBox": "Mars")"), "skyBox", "unknown value"},
        {with(R"("castle": "RedCastle", )", ""), "castle", "missing"},
        {with(R"("scale": [1, 1, 1])", R"("scale": [1, 0, 1])"), "roster[0].scale", "above 0"},
        {with(R"("position": [1, 0, 70])", R"("position": [1, 0])"), "roster[0].position", "three numbers"},
        {with(R"("modelTier": 0)", R"("modelTier": 0, "mdoelTier": 1)"), "roster[0].mdoelTier",
         "unknown field"},
        {with(R"("model": "prefabDinoE")", R"("model": "")"), "roster[0].model", "must not be empty"},
        {with(R"("kind": "Gate")", R"("kind": 3)"), "trackObjects[0].kind", "expected a text"},
        {with(R"("PerDifficulty": 0.5)", R"("PerDifficulty": -1)"), "PerDifficulty", "negative"},
        {"{ nope", "", "not valid JSON"},
    };
    for (const Case& c : cases) {
        LevelTemplateResult r = LevelTemplateLoader::FromText("data/levels/Level4.json", "Level4", c.text);
        // Stops at the first accepted case, since the error checks below need a failed result. The
        // field path tells which case it was.
        ASSERT_FALSE(r.Ok()) << c.field;
        EXPECT_EQ(r.error.file, "data/levels/Level4.json");
        EXPECT_EQ(r.error.field, c.field);
        EXPECT_NE(r.error.message.find(c.words), std::string::npos) << r.error.Describe();
    }
}

TEST(LevelTemplateLoaderTest, UnknownUnitTemplateAndMissingFileAreErrors) {
    // The optional last argument decides which unit models exist. kGood uses prefabDinoE and this
    // predicate knows prefabDinoP alone, so text that loads without the check now fails at the
    // model, and the message has to quote the unknown name.
    auto known = [](const std::string& model) { return model == "prefabDinoP"; };
    LevelTemplateResult r = LevelTemplateLoader::FromText("data/levels/T.json", "T", kGood, known);
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.error.field, "roster[0].model");
    EXPECT_NE(r.error.message.find("prefabDinoE"), std::string::npos);

    LevelTemplateResult missing = LevelTemplateLoader::Load(VEX_SOURCE_DIR "/assets", "NoSuchLevel");
    ASSERT_FALSE(missing.Ok());
    // The reported path is relative to the asset root, although Load was given the full root
    // directory.
    EXPECT_EQ(missing.error.file, "data/levels/NoSuchLevel.json");
    EXPECT_NE(missing.error.message.find("not found"), std::string::npos);
    // A name that steps out of the levels folder has to fail; which error it gives is left open.
    LevelTemplateResult climbing = LevelTemplateLoader::Load(VEX_SOURCE_DIR "/assets", "../cards");
    EXPECT_FALSE(climbing.Ok());
}

TEST(LevelTemplateLoaderTest, EveryShippedLevelLoads) {
    // The level names come from the game data, so that has to load before the levels can be looked
    // up.
    LoadResult data = DataLoader::LoadAll(VEX_SOURCE_DIR "/assets");
    ASSERT_TRUE(data.Ok()) << data.error.Describe();
    LevelCatalogueResult all = LevelTemplateLoader::LoadAll(VEX_SOURCE_DIR "/assets", data.data->levelNames);
    ASSERT_TRUE(all.Ok()) << all.error.Describe();
    EXPECT_EQ(all.levels.size(), data.data->levelNames.size());
    int withBoss = 0;
    for (const auto& [name, level] : all.levels) {
        // Tracked per level: each needs at least one roster entry on either side, where isBot
        // marks an enemy.
        bool allies = false, enemies = false, boss = false;
        for (const RosterEntryData& e : level->roster) {
            (e.isBot ? enemies : allies) = true;
            boss |= e.model == "MuntantZombie" || e.model == "NecromancerBoss" || e.model == "SlimeKing";
        }
        EXPECT_TRUE(allies) << name;
        EXPECT_TRUE(enemies) << name;
        // Adds 0 or 1, so a level with several boss entries still counts once toward the three
        // required.
        withBoss += boss;
    }
    EXPECT_GE(withBoss, 3);
}

}  // namespace
}  // namespace Vexlore
