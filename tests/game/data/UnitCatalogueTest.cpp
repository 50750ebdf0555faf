// Unit tuning: the shipped file covers every kind and boss; a bad value names its field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/data/UnitCatalogue.h"
#include "vex/SourceDir.h"

namespace Vexlore {
namespace {

// Reads the whole file through the source directory, so the result does not depend on where the
// test is run from.
std::string ShippedText() {
    std::ifstream in(VEX_SOURCE_DIR "/assets/data/units.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(UnitCatalogueTest, ShippedTuningCoversEveryKindAndTheBosses) {
    UnitCatalogueResult r = UnitCatalogueLoader::Load(VEX_SOURCE_DIR "/assets");
    ASSERT_TRUE(r.Ok()) << r.error.Describe();
    const UnitCatalogue& c = *r.catalogue;
    // The unit list is indexed by the enum value, so it must have one entry per kind in enum
    // order. Adding a kind to TypeChar means adding its entry at the matching place in units.json.
    ASSERT_EQ(static_cast<int>(c.units.size()), EnumCount<TypeChar>());
    for (int i = 0; i < EnumCount<TypeChar>(); ++i)
        EXPECT_EQ(c.units[static_cast<size_t>(i)].typeChar, static_cast<TypeChar>(i));
    // Ranged kinds shoot; their hits come from bullets, not from clip events.
    for (TypeChar k :
         {TypeChar::Rifle, TypeChar::Pistol, TypeChar::Cannon, TypeChar::Dragon, TypeChar::Archer}) {
        EXPECT_TRUE(c.Of(k).isRanged) << ToString(k);
        EXPECT_EQ(c.Of(k).attackEvents, 0) << ToString(k);
    }
    EXPECT_TRUE(c.Of(TypeChar::Archer).withBow);
    EXPECT_FALSE(c.muntantZombie.phases.empty());
    EXPECT_EQ(c.necromancer.unit.typeChar, TypeChar::Necromancer);
    EXPECT_GT(c.slimeKing.numSplitCount, 0);
}

TEST(UnitCatalogueTest, BadValuesNameTheirField) {
    const std::string good = ShippedText();
    // Edits the first occurrence in the shipped text. A snippet that is no longer there is
    // reported and the text returned unchanged, which avoids the exception replace would throw for
    // npos.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        std::string text, field, words;
    };
    // These snippets are copied from units.json, so retuning one of those values means updating
    // its case here. As the first match is edited, the index in the expected path depends on the
    // order of units in the file: the first hpBase belongs to units[0]. Model levels must strictly
    // rise, so in 1, 6, 6, 16 the error names index 2, the repeated 6.
    const std::vector<Case> cases = {
        {with(R"("typeChar": "Dino")", R"("typeChar": "Human")"), "units[1].typeChar", "second entry"},
        {with(R"("hpBase": 100,)", R"("hpBase": 0,)"), "units[0].hpBase", "above 0"},
        {with(R"("action": "Rage")", R"("action": "Dance")"), "bosses.MuntantZombie.phases[1].action",
         "unknown action"},
        {with(R"("numPerSplit": 2)", R"("numPerSplit": 0)"), "bosses.SlimeKing.numPerSplit", "at least 1"},
        {with(R"("modelLevels": [1, 6, 11, 16])", R"("modelLevels": [1, 6, 6, 16])"),
         "units[1].modelLevels[2]", "rise"},
    };
    for (const Case& c : cases) {
        UnitCatalogueResult r = UnitCatalogueLoader::FromText(c.text);
        ASSERT_FALSE(r.Ok()) << c.field;
        // FromText gets no path, yet its errors still name the shipped file.
        EXPECT_EQ(r.error.file, "data/units.json");
        EXPECT_EQ(r.error.field, c.field);
        EXPECT_NE(r.error.message.find(c.words), std::string::npos) << r.error.Describe();
    }
}

}  // namespace
}  // namespace Vexlore
