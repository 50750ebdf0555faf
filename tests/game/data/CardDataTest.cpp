/*
 * Checks what a card row answers for a level, and what the table of rows answers for a card type.
 * A row picks its texts by tier and its radius and stats by the level that the installed player
 * progress reports. The table finds rows by type and tells how many copies the next level costs.
 * The last test runs the table's maintenance operations one after another on the same two rows, so
 * each step sees what the earlier ones left.
 */
#include <gtest/gtest.h>

#include "game/data/DataConfig.h"
#include "game/data/PlayerProgress.h"

using namespace Vexlore;

namespace {

CardData TieredCard() {
    CardData row;
    row.cardType = CardType::Dino;
    row.nameCard = "own";
    row.desCard = "own des";
    row.avatar = "own.png";
    row.info = {{"Dino", "d0", "a0"}, {"Elite Dino", "d1", "a1"}, {"Champion Dino", "d2", "a2"}};
    return row;
}

// Reports one level for whichever card is asked, so a test can choose the player's level without a
// profile.
class FixedLevels : public PlayerProgress {
public:
    explicit FixedLevels(int level) : level_(level) {}
    int TakeDataCharacter(CardType) const override { return level_; }
    void ForEachTalent(const std::function<void(const TalentProgress&)>&) const override {}

private:
    int level_;
};

}  // namespace

TEST(CardData, TierLookupsByLevel) {
    CardData row = TieredCard();
    struct Case {
        int level;
        const char* name;
    };
    // Five levels share an entry, found by (level - 1) / 5: level 10 gives 9 / 5 = 1 and level 11
    // gives 2. Level 16 gives 3, outside the three entries, and falls back to the first, as do
    // levels below 1.
    for (auto c : {Case{0, "Dino"}, Case{1, "Dino"}, Case{5, "Dino"}, Case{6, "Elite Dino"},
                   Case{10, "Elite Dino"}, Case{11, "Champion Dino"}, Case{16, "Dino"}, Case{-20, "Dino"}}) {
        EXPECT_EQ(row.GetName(c.level), c.name) << "level " << c.level;
    }
    EXPECT_EQ(row.GetDes(6), "d1");
    EXPECT_EQ(row.GetAvt(11), "a2");
    EXPECT_EQ(row.GetAvt(99), "a0") << "past the table: the first entry, not the last";

    row.info.clear();
    EXPECT_EQ(row.GetName(7), "own");
    EXPECT_EQ(row.GetDes(1), "own des");
    EXPECT_EQ(row.GetAvt(1), "own.png");
}

TEST(CardData, RadiusAndStatsFollowThePlayersLevel) {
    CardData row = TieredCard();
    row.radius = 0.6f;
    row.upRadiusPerLevel = 0.01f;
    row.stats.atkBase = 35;
    row.stats.upAtkPerLevel = 2;
    EXPECT_FLOAT_EQ(row.GetRadius(), 0.6f) << "without a profile every card is at level 1";
    PlayerProgress::Install(std::make_shared<FixedLevels>(7));
    // Radius grows on the same doubling curve as the stats: level 7 is 5 plain steps and one
    // double step, so 7 x 0.01 here and 7 x 2 for attack.
    EXPECT_FLOAT_EQ(row.GetRadius(), 0.6f + 0.07f);
    EXPECT_FLOAT_EQ(row.GetCardStats().atk, 35 + 14);
    // The installed source is shared state that outlives this test's row, so it is taken out again
    // before other tests run.
    PlayerProgress::Install(nullptr);
    EXPECT_FLOAT_EQ(row.GetCardStats().atk, 35);
}

TEST(DataConfig, FirstRowWinsAndCopiesNeededStopAtMaxLevel) {
    DataConfig cfg;
    CardData a;
    a.cardType = CardType::Sword;
    a.maxLv = 5;
    a.numCardNeedToNextLevel = {2, 4, 8, 16};
    CardData shadow = a;
    shadow.maxLv = 9;
    cfg.collectionCard = {a, shadow};

    EXPECT_EQ(cfg.MaxLv(CardType::Sword), 5);
    EXPECT_EQ(cfg.FindCard(CardType::Sword), &cfg.collectionCard[0]);
    EXPECT_EQ(cfg.FindCard(CardType::Axe), nullptr);
    struct Case {
        int level, need;
    };
    // The cost of leaving level n is entry n - 1, so level 4 reads 16. From maxLv on there is
    // nothing to buy, and level 0 has no entry; both give 0.
    for (auto c : {Case{1, 2}, Case{4, 16}, Case{5, 0}, Case{6, 0}, Case{0, 0}})
        EXPECT_EQ(cfg.GetNumCardNeedToUpLevel(CardType::Sword, c.level), c.need) << "level " << c.level;
    EXPECT_EQ(cfg.GetNumCardNeedToUpLevel(CardType::Axe, 1), 0);

    // A list the designers have not sized yet is never read past its end.
    cfg.collectionCard[0].numCardNeedToNextLevel = {2};
    EXPECT_EQ(cfg.GetNumCardNeedToUpLevel(CardType::Sword, 3), 0);
}

TEST(DataConfigSO, MaintenanceOperations) {
    DataConfigSO so;
    CardData row = TieredCard();
    row.maxLv = 4;
    row.numCardNeedToNextLevel = {1};
    row.atkBase = 9;
    row.hpBase = 90;
    row.stats.hpBase = 50;
    row.stats.atkSpeed = 1;
    CardData longList = row;
    longList.cardType = CardType::Fox;
    longList.numCardNeedToNextLevel = {1, 2, 3, 4, 5, 6};
    so.DataConfig.collectionCard = {row, longList};

    so.AutoFixMaxLevel();
    // With maxLv 4 the list needs 3 entries: missing ones are filled with 5, and surplus ones are
    // cut from the end.
    EXPECT_EQ(so.DataConfig.collectionCard[0].numCardNeedToNextLevel, (std::vector<int>{1, 5, 5}));
    EXPECT_EQ(so.DataConfig.collectionCard[1].numCardNeedToNextLevel, (std::vector<int>{1, 2, 3}));
    so.AutoFixStats();
    EXPECT_FLOAT_EQ(so.DataConfig.collectionCard[0].stats.atkBase, 9);
    EXPECT_FLOAT_EQ(so.DataConfig.collectionCard[0].stats.hpBase, 50) << "only zero members are filled";
    so.SetValueCollectionCard();
    EXPECT_FLOAT_EQ(so.DataConfig.collectionCard[0].stats.atkSpeed, 80);
    so.AutoSetFirstInfo();
    // The three tier entries are replaced by a single one built from the row's own texts.
    ASSERT_EQ(so.DataConfig.collectionCard[0].info.size(), 1u);
    EXPECT_EQ(so.DataConfig.collectionCard[0].info[0].name, "own");
    so.DataConfig.cardTypeToFind = CardType::Fox;
    EXPECT_EQ(so.FindCardIndexInCardData(), 1);
}
